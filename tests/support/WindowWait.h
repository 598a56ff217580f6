#pragma once

#include "tests/support/WindowWait.h"
#include <QTest>

namespace Ordane {
namespace Testing {

// Qt's own window waits give up after 5 s, which a window manager on a loaded machine can take to map a window;
// these give up only where a hang would.
inline constexpr int kWindowPatienceMs = 60000;

template <class Window>
bool WaitForWindowExposed(Window* window)
{
    return Ordane::Testing::WaitForWindowExposed(window, kWindowPatienceMs);
}

template <class Window>
bool WaitForWindowActive(Window* window)
{
    return Ordane::Testing::WaitForWindowActive(window, kWindowPatienceMs);
}

} // namespace Testing
} // namespace Ordane
