#include "Gui/Frontkit/Dialogs/StyledDialog.h"

namespace Ordane {
namespace Gui {

StyledDialog::StyledDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
}

} // namespace Gui
} // namespace Ordane
