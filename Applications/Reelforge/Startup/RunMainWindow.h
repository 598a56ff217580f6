#pragma once

#include <QStringList>

#include "Applications/Reelforge/Startup/StartupHooks.h"

// The window block of the start-up: builds the main window and its wiring, hands it the files of the command line,
// shows it and runs the event loop; answers the event loop's result. Exceptions reach the caller.
int RunMainWindow(const QStringList& files, const StartupHooks& hooks);
