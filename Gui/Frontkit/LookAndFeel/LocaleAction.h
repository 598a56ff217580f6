#pragma once

#include <string>

#include <QAction>

namespace Ordane {
namespace Gui {

class LookAndFeelManager;

// A language menu entry: shows the language's own name, which the engine's "core" message domain holds under the
// locale id, and keeps the id for the handler. Uses QAction's meta-object: find it with dynamic_cast.
class LocaleAction : public QAction {
public:
    // The manager is not needed: the language names come from the message domain.
    LocaleAction(const std::string& locale, QObject* parent, LookAndFeelManager* manager);

    const std::string& GetLocale() const;

private:
    std::string m_locale;
};

// A new LocaleAction owned by the parent.
QAction* CreateLocaleAction(const std::string& locale, QObject* parent, LookAndFeelManager* manager);

} // namespace Gui
} // namespace Ordane
