#include "Applications/Reelforge/Startup/DisplayCheck.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <xcb/xcb.h>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of a Qt option given as "-name value" or "--name value"; the last one counts, as in Qt.
std::string OptionValue(int argc, char** argv, const char* name)
{
    std::string value;
    for (int i = 1; i + 1 < argc; ++i) {
        const char* argument = argv[i];
        if (argument[0] == '-' && argument[1] == '-')
            ++argument;
        if (argument[0] == '-' && std::strcmp(argument + 1, name) == 0)
            value = argv[++i];
    }
    return value;
}

// The platform names Qt tries in order, without their ":options".
std::vector<std::string> PlatformNames(int argc, char** argv)
{
    std::string listed = OptionValue(argc, argv, "platform");
    if (listed.empty())
        listed = Environment("QT_QPA_PLATFORM");
    std::vector<std::string> names;
    std::string::size_type start = 0;
    while (start <= listed.size()) {
        const std::string::size_type end = std::min(listed.find(';', start), listed.size());
        const std::string entry = listed.substr(start, end - start);
        const std::string name = entry.substr(0, entry.find(':'));
        if (!name.empty())
            names.push_back(name);
        start = end + 1;
    }
    if (names.empty()) {
        // Qt 6 prefers Wayland in a Wayland session, X11 otherwise.
        if (Environment("XDG_SESSION_TYPE") == "wayland")
            names.push_back("wayland");
        names.push_back("xcb");
    }
    return names;
}

std::string XServerProblem(const std::string& display)
{
    if (display.empty())
        return "DISPLAY is not set";
    xcb_connection_t* const connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect always answers a connection object, in an error state when it failed.
    const bool failed = xcb_connection_has_error(connection) != 0;
    xcb_disconnect(connection);
    return failed ? "cannot connect to the X server \"" + display + "\"" : "";
}

std::string PlatformProblem(const std::string& platform, int argc, char** argv)
{
    if (platform == "xcb") {
        const std::string display = OptionValue(argc, argv, "display");
        return XServerProblem(display.empty() ? Environment("DISPLAY") : display);
    }
    if (platform.rfind("wayland", 0) == 0)
        return Environment("WAYLAND_DISPLAY").empty() ? "WAYLAND_DISPLAY is not set" : "";
    return "";
}

} // namespace

std::string FindDisplayProblem(int argc, char** argv)
{
    std::string problems;
    for (const std::string& platform : PlatformNames(argc, argv)) {
        const std::string problem = PlatformProblem(platform, argc, argv);
        if (problem.empty())
            return "";
        problems += (problems.empty() ? "" : "; ") + platform + ": " + problem;
    }
    return problems;
}
