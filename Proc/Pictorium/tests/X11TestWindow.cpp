/*
 * Opens a window on the default X server and keeps the server in step with the caller. Creating,
 * resizing and destroying each end in Sync, so the change is in force when the call returns.
 * Destroy may come early, because the destructor calls it again before disconnecting.
 */
#include "Proc/Pictorium/tests/X11TestWindow.h"

#include <cstdint>
#include <cstdlib>

#include "tests/support/XServer.h"

namespace Ordane {
namespace Testing {

// m_connection must be initialised before m_window, since the id is generated from that
// connection.
X11TestWindow::X11TestWindow(int width, int height)
    : m_connection(Ordane::Testing::ConnectToXServer()), m_window(xcb_generate_id(m_connection))
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
    xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0,
                      static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(m_connection, m_window);
    Sync();
}

X11TestWindow::~X11TestWindow()
{
    Destroy();
    xcb_disconnect(m_connection);
}

void* X11TestWindow::Handle() const
{
    return reinterpret_cast<void*>(static_cast<std::uintptr_t>(m_window));
}

void X11TestWindow::Resize(int width, int height)
{
    const std::uint32_t size[] = {static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height)};
    // X reads the values in ascending order of their mask bits, so width comes before height.
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    Sync();
}

void X11TestWindow::Destroy()
{
    // A second call does nothing. After the first, Handle returns null, as XCB_NONE is 0.
    if (m_window == XCB_NONE)
        return;
    xcb_destroy_window(m_connection, m_window);
    m_window = XCB_NONE;
    Sync();
}

void X11TestWindow::Sync()
{
    // A round trip: every request before it has been handled.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

} // namespace Testing
} // namespace Ordane
