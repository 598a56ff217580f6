#include "tests/support/XServer.h"

#include <dlfcn.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

namespace Ordane {
namespace Testing {

namespace {

constexpr std::chrono::seconds kPatience(10);
constexpr std::chrono::milliseconds kPause(100);

// A server that is there but busy: its listening queue full, or the connection dropped while being set up.
bool TurnedAway(int error)
{
    return error == EAGAIN || error == ECONNRESET || error == EPIPE;
}

template <typename Function>
Function* NextDefinition(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

template <typename Connect>
xcb_connection_t* ConnectPatiently(Connect connect)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        xcb_connection_t* connection = connect();
        if (xcb_connection_has_error(connection) == 0 || !TurnedAway(errno) ||
            std::chrono::steady_clock::now() >= deadline)
            return connection;
        xcb_disconnect(connection);
        std::this_thread::sleep_for(kPause);
    }
}

} // namespace

xcb_connection_t* ConnectToXServer()
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int error = 0;
    for (;;) {
        xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
        error = xcb_connection_has_error(connection);
        if (error == 0)
            return connection;
        xcb_disconnect(connection);
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kPause);
    }
    const char* display = std::getenv("DISPLAY");
    throw std::runtime_error("The X server of DISPLAY=" + std::string(display ? display : "(unset)") +
                             " could not be reached in " + std::to_string(kPatience.count()) +
                             " s (xcb error " + std::to_string(error) + ")");
}

bool UsesXServer()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string name = platform ? platform : "";
    return name == "xcb" || name.rfind("xcb:", 0) == 0;
}

bool XServerReachable()
{
    try {
        xcb_disconnect(ConnectToXServer());
        return true;
    } catch (const std::runtime_error& failure) {
        std::cerr << failure.what() << std::endl;
        return false;
    }
}

} // namespace Testing
} // namespace Ordane

// Qt's platform plugin and SDL connect through Xlib, which asks libxcb once: Qt aborts and SDL fails at the first
// refusal, and a busy server turns connections away when many tests connect at once. Exported from each test
// executable, these take the place of libxcb's two entries in the whole process and try again while the server is
// busy; a display that is not there fails at once as before.
extern "C" {

xcb_connection_t* xcb_connect(const char* display, int* screen)
{
    static auto* const next = Ordane::Testing::NextDefinition<xcb_connection_t*(const char*, int*)>("xcb_connect");
    return Ordane::Testing::ConnectPatiently([&] { return next(display, screen); });
}

xcb_connection_t* xcb_connect_to_display_with_auth_info(const char* display, xcb_auth_info_t* auth, int* screen)
{
    static auto* const next = Ordane::Testing::NextDefinition<xcb_connection_t*(const char*, xcb_auth_info_t*, int*)>(
        "xcb_connect_to_display_with_auth_info");
    return Ordane::Testing::ConnectPatiently([&] { return next(display, auth, screen); });
}

} // extern "C"
