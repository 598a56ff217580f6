/*
 * Checks the text FindDisplayProblem answers for combinations of environment variables and
 * command-line arguments. For each case a DisplayEnvironment first puts the process's display
 * variables into the case's state, then ProblemOf builds an argv and asks, and the variables
 * return to their earlier state when the case's scope ends. An empty answer means that no problem
 * was found.
 */
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Applications/Reelforge/Startup/DisplayCheck.h"

namespace {

// Both loops of DisplayEnvironment walk this list, so a variable that a case sets but that is
// missing here would never reach the environment.
const char* const kVariables[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"};

// The display variables as the case sets them, and as they were again afterwards.
class DisplayEnvironment {
public:
    // A variable that the case leaves out is unset rather than left alone, so the display of the
    // machine running the test cannot change the answer.
    explicit DisplayEnvironment(const std::map<std::string, std::string>& values)
    {
        for (const char* name : kVariables) {
            // Copied into a string before the setenv below, which may invalidate getenv's pointer.
            // A variable that was unset gets no entry, which keeps it apart from one set to an
            // empty value.
            if (const char* value = std::getenv(name))
                m_saved[name] = value;
            const auto given = values.find(name);
            if (given != values.end())
                ::setenv(name, given->second.c_str(), 1);
            else
                ::unsetenv(name);
        }
    }
    // Without an entry in m_saved the variable did not exist before, so it is removed again.
    ~DisplayEnvironment()
    {
        for (const char* name : kVariables) {
            const auto saved = m_saved.find(name);
            if (saved != m_saved.end())
                ::setenv(name, saved->second.c_str(), 1);
            else
                ::unsetenv(name);
        }
    }

private:
    std::map<std::string, std::string> m_saved;
};

std::string ProblemOf(std::vector<std::string> arguments)
{
    // Goes in before the pointers are taken, since the insertion moves the strings.
    arguments.insert(arguments.begin(), "Reelforge");
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return FindDisplayProblem(static_cast<int>(arguments.size()), argv.data());
}

// Displays 9998 and 9999 stand for X servers that are not there (xvfb-run takes free numbers from 99).
TEST(DisplayCheck, AnswersWhyThePlatformQtWouldChooseCannotOpenADisplay)
{
    // With "wayland;xcb" and nothing else set, both platforms fail and their reasons come in list
    // order, joined by "; "; with "wayland;offscreen" the second one works and the first one's
    // reason is dropped.
    const struct {
        const char* label;
        std::map<std::string, std::string> environment;
        std::vector<std::string> arguments;
        std::string problem;
    } cases[] = {
        {"X11 by default, DISPLAY unset", {}, {"clip.mp4"}, "xcb: DISPLAY is not set"},
        {"an X server that is not there", {{"DISPLAY", ":9999"}}, {}, "xcb: cannot connect to the X server \":9999\""},
        {"-display names the server", {{"DISPLAY", ":9999"}}, {"-display", ":9998"},
         "xcb: cannot connect to the X server \":9998\""},
        {"the offscreen platform needs none", {{"QT_QPA_PLATFORM", "offscreen"}}, {}, ""},
        {"-platform beats the variable", {{"QT_QPA_PLATFORM", "xcb"}}, {"-platform", "offscreen"}, ""},
        {"--platform as Qt takes it too", {}, {"--platform", "offscreen:fontengine=freetype"}, ""},
        {"Wayland without a compositor", {{"QT_QPA_PLATFORM", "wayland"}}, {}, "wayland: WAYLAND_DISPLAY is not set"},
        {"Wayland with one", {{"QT_QPA_PLATFORM", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
        {"the next platform of the list", {{"QT_QPA_PLATFORM", "wayland;offscreen"}}, {}, ""},
        {"every platform of the list", {{"QT_QPA_PLATFORM", "wayland;xcb"}}, {},
         "wayland: WAYLAND_DISPLAY is not set; xcb: DISPLAY is not set"},
        {"a Wayland session first", {{"XDG_SESSION_TYPE", "wayland"}, {"WAYLAND_DISPLAY", "wayland-0"}}, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Named so that it lives until the end of the iteration; a temporary would restore the
        // variables before ProblemOf runs.
        const DisplayEnvironment environment(c.environment);
        EXPECT_EQ(ProblemOf(c.arguments), c.problem);
    }
}

} // namespace
