#pragma once

#include <string>

#include <QAction>

namespace Ordane {
namespace Gui {

class LookAndFeelManager;

// A theme menu entry: shows the theme's title in the manager's current locale (the id without a manager or a
// title) and keeps the id for the handler. Uses QAction's meta-object: find it with dynamic_cast.
class ThemeAction : public QAction {
public:
    ThemeAction(const std::string& theme, QObject* parent, LookAndFeelManager* manager);

    const std::string& GetTheme() const;

private:
    std::string m_theme;
};

// A new ThemeAction owned by the parent.
QAction* CreateThemeAction(const std::string& theme, QObject* parent, LookAndFeelManager* manager);

} // namespace Gui
} // namespace Ordane
