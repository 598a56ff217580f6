#pragma once

#include <xcb/xcb.h>

namespace Ordane {
namespace Proc {

// Asks the X server about a window on a connection of its own, so that a window that does not exist (or was
// destroyed meanwhile) is an answer rather than an X error, which would end the process under Xlib's handler.
// Any thread: xcb serialises its requests.
class X11WindowQuery {
public:
    X11WindowQuery();
    ~X11WindowQuery();
    X11WindowQuery(const X11WindowQuery&) = delete;
    X11WindowQuery& operator=(const X11WindowQuery&) = delete;

    // The window's size; false when it does not exist or the server cannot be reached.
    bool GetWindowSize(xcb_window_t window, int* width, int* height) const;

private:
    xcb_connection_t* m_connection;
};

} // namespace Proc
} // namespace Ordane
