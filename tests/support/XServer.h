#pragma once

#include <xcb/xcb.h>

namespace Ordane {
namespace Testing {

// Connects to the X server of DISPLAY, trying again for a few seconds while it turns the connection away, as a
// server busy with a loaded machine's other tests may. Throws std::runtime_error saying that the server of that
// display could not be reached when no try succeeded; the caller disconnects the connection it got.
xcb_connection_t* ConnectToXServer();

// Whether Qt is to take its xcb platform (QT_QPA_PLATFORM "xcb" or "xcb:..."), so that the cases need the server.
bool UsesXServer();

// For a main whose cases draw on the X server (Qt's xcb platform), before Qt's own connection, which would abort
// at its first refusal: whether the server can be reached, tried as ConnectToXServer does; when not, the reason is
// on stderr.
bool XServerReachable();

} // namespace Testing
} // namespace Ordane
