#include "Gui/Frontkit/Desktop/Dock.h"

namespace Ordane {
namespace Gui {

Dock::Dock() = default;

} // namespace Gui
} // namespace Ordane
