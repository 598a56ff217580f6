#pragma once

#include <exception>
#include <list>
#include <string>

#include <QStringList>

#include "Applications/Reelforge/Startup/StartupHooks.h"

// The program's whole run: builds the services in their fixed order, runs the window block and shuts down; the
// last catch site of the program. Answers the exit code: 1 at once, with a line on stderr, when no display can be
// opened (FindDisplayProblem); -1 for a configuration error (an Ordane::Exception while
// the services are built), 1 for any other failure before the event loop has returned, 128 plus the signal's number
// when an ending signal closed the window (RunMainWindow), the event loop's result (1 instead of 0 when the shutdown
// of the core fails after it) otherwise. SIGPIPE is ignored. Main thread, which becomes the GUI thread; Qt takes its
// own options out of argc and argv.
int RunReelforge(int& argc, char** argv, const StartupHooks& hooks);

// The arguments after the program's name, in their order, decoded from UTF-8; nothing is filtered or made absolute.
QStringList GetAddFileListFromCommandLine(int argc, char** argv);

// Shuts the usage tracker down, when there is one.
void DeinitializeApplicationTracker();
// Asks for the usage tracker and lets it go at once.
void InitializeApplicationTracker();

// Reports an exception that reached the top of the program to the usage tracker, when there is one, and logs it at
// ERROR with its full diagnostic text: "MAIN_ORDANE_EXCEPTION", "MAIN_STD_EXCEPTION" or "MAIN_UNKNOWN_EXCEPTION".
void ReportUnhandledException(std::exception_ptr exception);

// The interface components whose catalogues and theme resources the look and feel loads, in loading order.
const std::list<std::string>& LookAndFeelComponents();
