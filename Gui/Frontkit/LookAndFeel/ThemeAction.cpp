/*
 * Builds a theme's menu entry: the id serves as its text until a manager, if given, supplies the
 * title. The title is read once, at construction, so a locale change needs a new entry.
 */
#include "Gui/Frontkit/LookAndFeel/ThemeAction.h"

#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"

namespace Ordane {
namespace Gui {

ThemeAction::ThemeAction(const std::string& theme, QObject* parent, LookAndFeelManager* manager)
    : QAction(Utf8ToQString(theme), parent), m_theme(theme)
{
    if (manager)
        setText(Utf8ToQString(manager->GetLocalizedThemeName(theme)));
}

const std::string& ThemeAction::GetTheme() const
{
    return m_theme;
}

QAction* CreateThemeAction(const std::string& theme, QObject* parent, LookAndFeelManager* manager)
{
    return new ThemeAction(theme, parent, manager);
}

} // namespace Gui
} // namespace Ordane
