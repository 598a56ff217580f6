/*
 * Samples one pixel at the middle of an X window over a private connection, which the constructor
 * opens and the destructor closes.
 */
#include "Proc/Pictorium/tests/support/WindowCentre.h"

#include <cstdint>
#include <cstdlib>

#include "tests/support/XServer.h"

namespace Ordane {
namespace Testing {

WindowCentre::WindowCentre(xcb_window_t window, int width, int height)
    : m_connection(ConnectToXServer()), m_window(window), m_x(width / 2), m_y(height / 2)
{
}

WindowCentre::~WindowCentre()
{
    xcb_disconnect(m_connection);
}

void WindowCentre::Raise() const
{
    const std::uint32_t above = XCB_STACK_MODE_ABOVE;
    xcb_configure_window(m_connection, m_window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    // Configuring only queues a request; the server handles one connection's requests in order, so
    // this reply, itself unused, shows that the raise was processed.
    std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
}

int WindowCentre::Grey() const
{
    xcb_get_image_reply_t* reply = xcb_get_image_reply(
        m_connection,
        xcb_get_image(m_connection, XCB_IMAGE_FORMAT_Z_PIXMAP, m_window, static_cast<std::int16_t>(m_x),
                      static_cast<std::int16_t>(m_y), 1, 1, ~0u),
        nullptr);
    int grey = -1;
    // One 32-bit pixel takes four bytes; a shorter answer leaves -1.
    if (reply != nullptr && xcb_get_image_data_length(reply) >= 4)
        grey = xcb_get_image_data(reply)[1];
    std::free(reply);
    return grey;
}

} // namespace Testing
} // namespace Ordane
