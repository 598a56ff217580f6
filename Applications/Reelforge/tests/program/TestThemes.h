#pragma once

#include <string>

#include <QApplication>

#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"

namespace Ordane {
namespace Testing {

inline Gui::LookAndFeelManager& LookAndFeel()
{
    return dynamic_cast<Gui::LookAndFeelManager&>(*App().GetLookAndFeelManager());
}

// The theme's resources and style sheet in place, as the start-up puts them.
inline void ApplyTheme(const std::string& theme)
{
    LookAndFeel().SetTheme(theme);
    qApp->setStyleSheet(Gui::Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
}

// Puts the default theme back when the test ends.
struct DefaultTheme {
    ~DefaultTheme() { ApplyTheme(Gui::LookAndFeelManager::themeDefault); }
};

} // namespace Testing
} // namespace Ordane
