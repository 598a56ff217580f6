#pragma once

#include <xcb/xcb.h>

namespace Ordane {
namespace Testing {

// A plain mapped top-level X window on a connection of its own, as a native window to draw into.
class X11TestWindow {
public:
    X11TestWindow(int width, int height);
    ~X11TestWindow();
    X11TestWindow(const X11TestWindow&) = delete;
    X11TestWindow& operator=(const X11TestWindow&) = delete;

    // The id as a native window handle.
    void* Handle() const;
    // Returns once the server has done it.
    void Resize(int width, int height);
    void Destroy();

private:
    void Sync();

    xcb_connection_t* m_connection;
    xcb_window_t m_window;
};

} // namespace Testing
} // namespace Ordane
