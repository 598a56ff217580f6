#pragma once

#include <QStringList>

#include "Applications/Reelforge/Startup/StartupHooks.h"

// The window block of the start-up: builds the main window and its wiring, hands it the files of the command line,
// shows it and runs the event loop; answers the event loop's result. SIGTERM, SIGINT and SIGHUP, from the window's
// construction to its destruction, end the program as a close answered with Yes does (the run stopped, its partial
// files removed, the settings written); the answer is then 128 plus the first one's number. Exceptions reach the
// caller.
int RunMainWindow(const QStringList& files, const StartupHooks& hooks);
