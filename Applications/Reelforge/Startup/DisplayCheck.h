#pragma once

#include <string>

// Qt aborts the process when its windowing platform cannot reach a display, so the start-up asks first. Answers
// why no display can be opened for the platform that Qt would choose from the arguments (-platform, -display) and
// the environment (QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE), or an empty text when one can:
// an X server is tried with a connection of its own; a platform that needs no display (offscreen) always can.
// Main thread, before the application object exists.
std::string FindDisplayProblem(int argc, char** argv);
