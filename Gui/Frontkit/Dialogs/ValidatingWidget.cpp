/*
 * Holds the widget's constructor and out-of-line destructor; the check itself is left to
 * subclasses.
 */
#include "Gui/Frontkit/Dialogs/ValidatingWidget.h"

namespace Ordane {
namespace Gui {

ValidatingWidget::ValidatingWidget(QWidget* parent)
    : QWidget(parent)
{
}

ValidatingWidget::~ValidatingWidget() = default;

} // namespace Gui
} // namespace Ordane
