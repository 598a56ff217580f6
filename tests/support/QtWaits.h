#pragma once

#include <QTest>

namespace Ordane {
namespace Testing {

// Qt's own waits give up after 5 s: a window manager on a loaded machine can take that long to map a window, or a
// busy event loop to deliver a signal. These give up only where a hang would.
inline constexpr int kQtPatienceMs = 60000;

template <class Window>
bool WaitForWindowExposed(Window* window)
{
    return QTest::qWaitForWindowExposed(window, kQtPatienceMs);
}

template <class Window>
bool WaitForWindowActive(Window* window)
{
    return QTest::qWaitForWindowActive(window, kQtPatienceMs);
}

} // namespace Testing
} // namespace Ordane
