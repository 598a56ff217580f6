#include "tests/support/XServer.h"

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
