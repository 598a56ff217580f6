#pragma once

#include <list>
#include <map>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace Ordane {
namespace Gui {

class LookAndFeelManager;

// Fills the language and theme menus with one checkable, mutually exclusive entry per locale and per theme (the
// language menu ends with a separator and "More Languages..."), keeps the check mark on the selected ids and
// rebuilds both menus after a language change. A choice is only reported: the receiver switches the language or
// theme through the manager and then selects the id here. Either menu may be null, which leaves only the lists and
// selected ids to keep. GUI thread only.
class LookAndFeelHandler : public QObject {
    Q_OBJECT

public:
    // No Qt parent; the menus are not owned and stay untouched until the first fill.
    LookAndFeelHandler(boost::shared_ptr<LookAndFeelManager> manager, QMenu* localeMenu, QMenu* themeMenu);
    ~LookAndFeelHandler() override;

    // Replaces the language menu's entries; nothing is checked until SelectLocale.
    void SetLocaleList(const std::list<std::string>& locales);
    // Checks the id's entry; an id without one changes no check mark. The id is kept for Refresh either way.
    void SelectLocale(const std::string& locale);
    void SetThemeList(const std::list<std::string>& themes);
    void SelectTheme(const std::string& theme);
    // After a language change: each menu whose id has been selected is built again in the new language, with its
    // check mark back in place.
    void Refresh();

signals:
    void LocaleChanged(std::string locale);
    void ThemeChanged(std::string theme);
    void MoreLanguagesClicked();

private slots:
    void OnLocaleChanged(QAction* action);
    void OnThemeChanged(QAction* action);

private:
    // The locale entries, a separator and a new "More Languages..." entry.
    void FillLocaleMenu();
    void FillThemeMenu();

    boost::shared_ptr<LookAndFeelManager> m_manager;
    QMenu* m_localeMenu;
    QActionGroup* m_localeGroup = nullptr;
    std::list<std::string> m_locales;
    std::map<std::string, QAction*> m_localeActions;
    std::string m_selectedLocale;
    QMenu* m_themeMenu;
    QActionGroup* m_themeGroup = nullptr;
    std::list<std::string> m_themes;
    std::map<std::string, QAction*> m_themeActions;
    std::string m_selectedTheme;
    QAction* m_moreLanguagesAction = nullptr;
};

// Replaces the menu's entries by one checkable action per id made by the factory (with the receiver as parent),
// in a new exclusive group whose triggered(QAction*) reaches the receiver's slot (a SLOT() signature). The previous
// group is deleted; the previous entries leave the menu but are not deleted. A null menu does nothing; an empty
// factory throws boost::bad_function_call; a failed connection throws std::logic_error.
void PopulateMenu(QMenu* menu, const std::list<std::string>& ids, QActionGroup*& group,
                  std::map<std::string, QAction*>& actions, QObject* receiver,
                  boost::function<QAction*(const std::string&, QObject*, LookAndFeelManager*)> factory,
                  const char* slot, LookAndFeelManager* manager);

// Checks the id's action, which unchecks the rest of its group without a triggered signal.
void SelectMenuItem(const std::string& id, std::map<std::string, QAction*>& actions);

} // namespace Gui
} // namespace Ordane
