/*
 * Turns lists of ids into menus of exclusive entries, and a click on an entry back into a signal
 * carrying its id. Both menus take the same path: the list is stored, PopulateMenu builds the
 * actions and an id-to-action map, and SelectMenuItem finds the entry to check through that map. A
 * fill leaves no entry checked, so a selection has to follow it, as in Refresh.
 */
#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"

#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>

#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/LookAndFeel/LocaleAction.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/LookAndFeel/ThemeAction.h"
#include "Sdk/Paneline/ILinksManager.h"

namespace Ordane {
namespace Gui {

LookAndFeelHandler::LookAndFeelHandler(boost::shared_ptr<LookAndFeelManager> manager, QMenu* localeMenu,
                                       QMenu* themeMenu)
    : m_manager(std::move(manager)), m_localeMenu(localeMenu), m_themeMenu(themeMenu)
{
}

LookAndFeelHandler::~LookAndFeelHandler() = default;

void LookAndFeelHandler::SetLocaleList(const std::list<std::string>& locales)
{
    m_locales = locales;
    if (m_localeMenu)
        FillLocaleMenu();
}

void LookAndFeelHandler::SelectLocale(const std::string& locale)
{
    m_selectedLocale = locale;
    if (m_localeMenu)
        SelectMenuItem(locale, m_localeActions);
}

void LookAndFeelHandler::SetThemeList(const std::list<std::string>& themes)
{
    m_themes = themes;
    // Needs no null check here: PopulateMenu returns at once for a null menu, whereas
    // FillLocaleMenu goes on to use its menu after that call.
    FillThemeMenu();
}

void LookAndFeelHandler::SelectTheme(const std::string& theme)
{
    m_selectedTheme = theme;
    if (m_themeMenu)
        SelectMenuItem(theme, m_themeActions);
}

void LookAndFeelHandler::Refresh()
{
    if (m_localeMenu && !m_selectedLocale.empty()) {
        FillLocaleMenu();
        // The rebuilt entries start unchecked. Passing the member back to its own setter is a
        // self-assignment, which std::string allows.
        SelectLocale(m_selectedLocale);
    }
    if (m_themeMenu && !m_selectedTheme.empty()) {
        FillThemeMenu();
        SelectTheme(m_selectedTheme);
    }
}

void LookAndFeelHandler::OnLocaleChanged(QAction* action)
{
    // Exceptions must not pass through Qt's event handling, so what a directly connected receiver
    // throws ends here in the log.
    try {
        // The null test comes first because the member is null until the first fill and would
        // equal a null action.
        if (action && action == m_moreLanguagesAction) {
            emit MoreLanguagesClicked();
        } else if (const auto* localeAction = dynamic_cast<const LocaleAction*>(action)) {
            const std::string locale = localeAction->GetLocale();
            emit LocaleChanged(locale);
        }
    } catch (...) {
        LOG(ERROR) << "The language could not be changed [" << boost::current_exception_diagnostic_information()
                   << "].";
    }
}

void LookAndFeelHandler::OnThemeChanged(QAction* action)
{
    try {
        if (const auto* themeAction = dynamic_cast<const ThemeAction*>(action)) {
            const std::string theme = themeAction->GetTheme();
            emit ThemeChanged(theme);
        }
    } catch (...) {
        LOG(ERROR) << "The theme could not be changed [" << boost::current_exception_diagnostic_information()
                   << "].";
    }
}

// Needs a non-null menu; both callers check it.
void LookAndFeelHandler::FillLocaleMenu()
{
    PopulateMenu(m_localeMenu, m_locales, m_localeGroup, m_localeActions, this, &CreateLocaleAction,
                 SLOT(OnLocaleChanged(QAction*)), m_manager.get());
    QAction* separator = m_localeMenu->addSeparator();
    // PopulateMenu has only taken the previous entry out of the menu, so it is deleted here. On
    // the first fill the pointer is null and nothing happens.
    delete m_moreLanguagesAction;
    // Not checkable: the entry only opens a link and never takes the check mark.
    m_moreLanguagesAction = new QAction(tr("More Languages..."), this);
    m_localeMenu->addAction(m_moreLanguagesAction);
    // Joining the group sends its clicks through the group's existing connection to
    // OnLocaleChanged.
    m_localeGroup->addAction(m_moreLanguagesAction);
    // Without the customization's link the entry would lead nowhere.
    const auto* application = qobject_cast<const Application*>(QCoreApplication::instance());
    const bool linked = application && !application->GetUrl(ILinksManager::URL_MORE_LANGUAGES, std::string()).empty();
    separator->setVisible(linked);
    m_moreLanguagesAction->setVisible(linked);
}

void LookAndFeelHandler::FillThemeMenu()
{
    PopulateMenu(m_themeMenu, m_themes, m_themeGroup, m_themeActions, this, &CreateThemeAction,
                 SLOT(OnThemeChanged(QAction*)), m_manager.get());
}

void PopulateMenu(QMenu* menu, const std::list<std::string>& ids, QActionGroup*& group,
                  std::map<std::string, QAction*>& actions, QObject* receiver,
                  boost::function<QAction*(const std::string&, QObject*, LookAndFeelManager*)> factory,
                  const char* slot, LookAndFeelManager* manager)
{
    if (!menu)
        return;
    if (group) {
        QObject::disconnect(group, SIGNAL(triggered(QAction*)), receiver, slot);
        // The old actions survive this, since their parent is the receiver and not the group.
        delete group;
    }
    group = new QActionGroup(receiver);
    // Cleared so that no id still leads to an entry that has left the menu.
    actions.clear();
    // QMenu::clear() would delete the form's placeholder entries; they only leave the menu.
    while (!menu->actions().isEmpty())
        menu->removeAction(menu->actions().constFirst());
    for (const std::string& id : ids) {
        // An empty factory throws boost::bad_function_call here.
        QAction* action = factory(id, receiver, manager);
        // Without this, setChecked in SelectMenuItem would have no effect.
        action->setCheckable(true);
        group->addAction(action);
        menu->addAction(action);
        // A repeated id gives two menu entries, but the map keeps the later one, which
        // SelectMenuItem then checks.
        actions[id] = action;
    }
    // A signature that names no slot of the receiver makes connect return false at run time; the
    // menu is already filled when this throws.
    if (!QObject::connect(group, SIGNAL(triggered(QAction*)), receiver, slot))
        BOOST_THROW_EXCEPTION(
            AddStack(std::logic_error(std::string("Cannot connect a menu's actions to [") + slot + "]")));
}

void SelectMenuItem(const std::string& id, std::map<std::string, QAction*>& actions)
{
    // Looked up with find, because operator[] would add a null action for an unknown id.
    const auto found = actions.find(id);
    if (found != actions.end() && !found->second->isChecked())
        found->second->setChecked(true);
}

} // namespace Gui
} // namespace Ordane
