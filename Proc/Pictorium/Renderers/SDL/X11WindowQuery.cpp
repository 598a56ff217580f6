#include "Proc/Pictorium/Renderers/SDL/X11WindowQuery.h"

#include <cstdlib>

namespace Ordane {
namespace Proc {

X11WindowQuery::X11WindowQuery() : m_connection(xcb_connect(nullptr, nullptr))
{
}

X11WindowQuery::~X11WindowQuery()
{
    // xcb_connect always answers a connection object, in an error state when it failed.
    xcb_disconnect(m_connection);
}

bool X11WindowQuery::GetWindowSize(xcb_window_t window, int* width, int* height) const
{
    if (window == XCB_NONE || xcb_connection_has_error(m_connection) != 0)
        return false;
    xcb_generic_error_t* error = nullptr;
    xcb_get_geometry_reply_t* reply =
        xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, window), &error);
    std::free(error);
    if (reply == nullptr)
        return false;
    *width = reply->width;
    *height = reply->height;
    std::free(reply);
    return true;
}

} // namespace Proc
} // namespace Ordane
