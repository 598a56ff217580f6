#pragma once

namespace Ordane {
namespace Gui {

// Stands for the handler of clicks on the program's icon in a dock. Linux desktops send a program no such event
// (starting it again starts a second process), so there is nothing to install.
class Dock {
public:
    Dock();
};

} // namespace Gui
} // namespace Ordane
