#pragma once

#include <xcb/xcb.h>

namespace Ordane {
namespace Testing {

// The centre pixel of a window of that size, read from the X server on a connection of its own.
class WindowCentre {
public:
    WindowCentre(xcb_window_t window, int width, int height);
    ~WindowCentre();
    WindowCentre(const WindowCentre&) = delete;
    WindowCentre& operator=(const WindowCentre&) = delete;

    // Puts the window above the others and waits until the server did: what covers an X window is not kept, and
    // other tests' windows come and go on the same screen.
    void Raise() const;
    // The green of the pixel (BGRX), the grey of a grey picture; -1 when the server gives none.
    int Grey() const;

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    int m_x;
    int m_y;
};

} // namespace Testing
} // namespace Ordane
