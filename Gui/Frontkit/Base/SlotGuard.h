#pragma once

#include <functional>

namespace Ordane {
namespace Gui {

// The net of a Qt slot or event handler, which no exception may cross: runs step and, when it throws anything, logs
// at ERROR "<owner> could not <what> [<full diagnostic text>]." and goes on. Answers whether the step ran to its end,
// so that a caller where the user acted can show an error box. owner is the failing part as the sentence begins
// ("The main window"); what continues it ("add a folder").
bool GuardSlot(const char* owner, const char* what, const std::function<void()>& step);

} // namespace Gui
} // namespace Ordane
