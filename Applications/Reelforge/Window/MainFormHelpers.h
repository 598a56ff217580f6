#pragma once

// What several of the main window's topic files share. Internal to the window: included only by
// Window/MainForm*.cpp, never installed.

#include <QCoreApplication>

#include "Gui/Frontkit/Application.h"

namespace MainFormHelpers {

inline Ordane::Gui::Application& App()
{
    return *static_cast<Ordane::Gui::Application*>(QCoreApplication::instance());
}

} // namespace MainFormHelpers
