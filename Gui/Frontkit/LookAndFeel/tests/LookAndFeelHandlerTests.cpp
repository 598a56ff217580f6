/*
 * Drives a LookAndFeelHandler over two real menus and a real manager, and reads the outcome from
 * the menus' entries and the handler's signals. The fixture puts a resources folder, a manager on
 * it and the engine's language names in place; a test then fills the menus, selects ids, triggers
 * entries and compares. Signals count from the call of Record on, so its place in a test matters.
 * PopulateMenu is tested apart, without the fixture.
 */
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>

#include "Gui/Frontkit/LookAndFeel/LookAndFeelHandler.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/LookAndFeel/ThemeAction.h"
#include "Gui/Frontkit/LookAndFeel/tests/ResourcesFolder.h"
#include "Sdk/Polyglot/LocalizationManager.h"
#include "Sdk/Polyglot/MessageDomains.h"

using Ordane::Gui::LookAndFeelHandler;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::ResourcesFolder;

namespace {

// The order matters: the menu keeps it, and tests pick entries by index, such as 0 for English and
// 2 for Russian.
const std::list<std::string> kLocales = {"en_US", "de_DE", "ru_RU"};
const std::list<std::string> kThemes = {"One", "Two"};

// One line per menu entry: its text, "[x]" or "[ ]" for a checkable one, "---" for a separator.
std::vector<std::string> Entries(const QMenu& menu)
{
    std::vector<std::string> entries;
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator())
            entries.push_back("---");
        else if (action->isCheckable())
            entries.push_back((action->isChecked() ? "[x] " : "[ ] ") + action->text().toStdString());
        else
            entries.push_back(action->text().toStdString());
    }
    return entries;
}

QAction* EntryNamed(const QMenu& menu, const QString& text)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// A manager over locales whose Frontkit catalogues are the shipped ones, themes One (with titles) and Two, and the
// engine's language names from its "core" message domain.
class LookAndFeelHandlerTests : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const std::string& locale : kLocales) {
            const QString id = QString::fromStdString(locale);
            // QFile::copy creates no folders, so the locale's folder has to exist first.
            m_resources.AddFolder("locales/" + id);
            const QString catalogue = "Frontkit_" + id + ".qm";
            ASSERT_TRUE(QFile::copy(FRONTKIT_LOCALES_DIR "/" + id + "/" + catalogue,
                                    m_resources.Path("locales/" + id + "/" + catalogue)));
        }
        m_resources.AddFolder("themes/One");
        m_resources.AddFolder("themes/Two");
        // Titles exist for English and German alone: with the manager in ru_RU a theme entry would
        // show its id.
        m_resources.Write("themes/One/themeName", R"({"": {"en_US": "Plain", "de_DE": "Schlicht"}})");
        m_resources.Write("themes/Two/themeName", R"({"": {"en_US": "Second", "de_DE": "Zweites"}})");
        Ordane::Core::LocalizationManager& localization = Ordane::Core::GetLocalizationManager();
        localization.SetLocalizationPath(FRONTKIT_LOCALES_DIR);
        localization.LoadDomain(Ordane::Core::CORE_MESSAGE_DOMAIN);
        // The constructor looks for the folders and reads the titles, so everything must be on
        // disk by now.
        m_manager = boost::make_shared<LookAndFeelManager>(m_resources.Base(), std::list<std::string>{"Frontkit"});
        // Theme titles are looked up in the current locale, which is empty until this call.
        m_manager->SetLocale("en_US");
    }

    // Records the handler's signals in order.
    void Record(LookAndFeelHandler& handler)
    {
        // Without a receiver object the connections last as long as the handler. The lambdas use
        // the fixture, which outlives a handler local to a test body.
        ASSERT_TRUE(QObject::connect(&handler, &LookAndFeelHandler::LocaleChanged,
                                     [this](std::string locale) { m_signals.push_back("locale " + locale); }));
        ASSERT_TRUE(QObject::connect(&handler, &LookAndFeelHandler::ThemeChanged,
                                     [this](std::string theme) { m_signals.push_back("theme " + theme); }));
        ASSERT_TRUE(QObject::connect(&handler, &LookAndFeelHandler::MoreLanguagesClicked,
                                     [this] { m_signals.push_back("more languages"); }));
    }

    std::vector<std::string> TakeSignals()
    {
        std::vector<std::string> taken;
        taken.swap(m_signals);
        return taken;
    }

    // Members are destroyed in reverse order: the menus go before the fixture's hold on the
    // manager, and the folder the manager reads from goes last.
    ResourcesFolder m_resources;
    boost::shared_ptr<LookAndFeelManager> m_manager;
    QMenu m_localeMenu;
    QMenu m_themeMenu;
    std::vector<std::string> m_signals;
};

TEST_F(LookAndFeelHandlerTests, LanguageMenuHoldsTheLocalesThenMoreLanguages)
{
    // The form's placeholder entry leaves the menu but is not deleted.
    QAction placeholder("English");
    // addAction does not take ownership, and a deletion by the handler would hit a stack object.
    m_localeMenu.addAction(&placeholder);
    LookAndFeelHandler handler(m_manager, &m_localeMenu, &m_themeMenu);
    EXPECT_EQ(std::vector<std::string>({"English"}), Entries(m_localeMenu)) << "nothing changes before the fill";

    // The second fill must replace the first: five entries again, not ten.
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        handler.SetLocaleList(kLocales);
        EXPECT_EQ(std::vector<std::string>(
                      {"[ ] English", "[ ] Deutsch", "[ ] Русский", "---", "More Languages..."}),
                  Entries(m_localeMenu));
    }
    EXPECT_EQ("English", placeholder.text());

    handler.SetThemeList(kThemes);
    EXPECT_EQ(std::vector<std::string>({"[ ] Plain", "[ ] Second"}), Entries(m_themeMenu));
}

TEST_F(LookAndFeelHandlerTests, SelectingMovesTheCheckMark)
{
    LookAndFeelHandler handler(m_manager, &m_localeMenu, &m_themeMenu);
    handler.SetLocaleList(kLocales);
    handler.SetThemeList(kThemes);
    Record(handler);

    handler.SelectLocale("de_DE");
    handler.SelectLocale("ru_RU");
    EXPECT_EQ(std::vector<std::string>({"[ ] English", "[ ] Deutsch", "[x] Русский", "---", "More Languages..."}),
              Entries(m_localeMenu));
    handler.SelectLocale("fr_FR");
    EXPECT_EQ("[x] Русский", Entries(m_localeMenu)[2]) << "an id without an entry changes nothing";

    handler.SelectTheme("Two");
    EXPECT_EQ(std::vector<std::string>({"[ ] Plain", "[x] Second"}), Entries(m_themeMenu));
    EXPECT_TRUE(TakeSignals().empty()) << "selecting is not choosing";
}

TEST_F(LookAndFeelHandlerTests, TriggeredEntriesReportTheChoice)
{
    LookAndFeelHandler handler(m_manager, &m_localeMenu, &m_themeMenu);
    handler.SetLocaleList(kLocales);
    handler.SelectLocale("en_US");
    handler.SetThemeList(kThemes);
    handler.SelectTheme("One");
    Record(handler);

    EntryNamed(m_localeMenu, "More Languages...")->trigger();
    EXPECT_EQ(std::vector<std::string>({"more languages"}), TakeSignals());
    EXPECT_EQ("[x] English", Entries(m_localeMenu)[0]) << "the check mark stays";

    // English is checked already, so triggering it moves no check mark, yet the choice has to be
    // reported; the expected list therefore starts with locale en_US.
    EntryNamed(m_localeMenu, "English")->trigger();
    EntryNamed(m_localeMenu, "Deutsch")->trigger();
    EntryNamed(m_themeMenu, "Second")->trigger();
    EXPECT_EQ(std::vector<std::string>({"locale en_US", "locale de_DE", "theme Two"}), TakeSignals())
        << "the checked entry reports again";
}

TEST_F(LookAndFeelHandlerTests, RefreshRebuildsTheSelectedMenusInTheNewLanguage)
{
    LookAndFeelHandler handler(m_manager, &m_localeMenu, &m_themeMenu);
    handler.SetLocaleList(kLocales);
    handler.SetThemeList(kThemes);
    // The pointers are kept, not the texts, so that a rebuild with equal entries would show as a
    // difference.
    const QList<QAction*> localeEntries = m_localeMenu.actions();
    const QList<QAction*> themeEntries = m_themeMenu.actions();

    handler.Refresh();
    EXPECT_EQ(localeEntries, m_localeMenu.actions()) << "nothing selected yet: the menus stay";
    EXPECT_EQ(themeEntries, m_themeMenu.actions());

    handler.SelectLocale("en_US");
    handler.SelectTheme("Two");
    // Only the manager changes language here. The handler's selection stays en_US, so the check
    // mark remains on English while the last entry and the theme titles turn German; the language
    // names each stay in their own language.
    m_manager->SetLocale("de_DE");
    handler.Refresh();

    EXPECT_EQ(std::vector<std::string>({"[x] English", "[ ] Deutsch", "[ ] Русский", "---", "Weitere Sprachen..."}),
              Entries(m_localeMenu));
    EXPECT_EQ(std::vector<std::string>({"[ ] Schlicht", "[x] Zweites"}), Entries(m_themeMenu));
    EXPECT_NE(localeEntries.first(), m_localeMenu.actions().first()) << "new entries";

    // The rebuilt entries must be connected once each: a lost or doubled connection would change
    // the list of three signals.
    Record(handler);
    EntryNamed(m_localeMenu, "Weitere Sprachen...")->trigger();
    EntryNamed(m_localeMenu, "Deutsch")->trigger();
    EntryNamed(m_themeMenu, "Schlicht")->trigger();
    EXPECT_EQ(std::vector<std::string>({"more languages", "locale de_DE", "theme One"}), TakeSignals());
}

TEST_F(LookAndFeelHandlerTests, HandlerWithoutThemeMenuServesTheLanguageMenu)
{
    // Without a theme menu the theme calls below have to pass without effect, and Refresh must
    // keep Deutsch checked. The last entry stays English because SelectLocale moves the mark and
    // leaves the manager's locale alone.
    LookAndFeelHandler handler(m_manager, &m_localeMenu, nullptr);
    Record(handler);
    handler.SetLocaleList(kLocales);
    handler.SelectLocale("de_DE");
    handler.SetThemeList(kThemes);
    handler.SelectTheme("One");
    handler.Refresh();

    EXPECT_EQ(std::vector<std::string>({"[ ] English", "[x] Deutsch", "[ ] Русский", "---", "More Languages..."}),
              Entries(m_localeMenu));
    EntryNamed(m_localeMenu, "Русский")->trigger();
    EXPECT_EQ(std::vector<std::string>({"locale ru_RU"}), TakeSignals());
}

TEST(PopulateMenuTests, FailuresLeaveTheMenuCallerInformed)
{
    QMenu menu;
    // A plain QObject has the slot deleteLater, so the first two calls name a valid slot and their
    // outcome has another cause.
    QObject receiver;
    QActionGroup* group = nullptr;
    std::map<std::string, QAction*> actions;

    Ordane::Gui::PopulateMenu(nullptr, {"a"}, group, actions, &receiver, &Ordane::Gui::CreateThemeAction,
                              SLOT(deleteLater()), nullptr);
    EXPECT_EQ(nullptr, group) << "no menu, nothing to do";

    // The {} is an empty boost::function, which throws bad_function_call when it is called to
    // create the entry.
    EXPECT_THROW(Ordane::Gui::PopulateMenu(&menu, {"a"}, group, actions, &receiver, {}, SLOT(deleteLater()), nullptr),
                 boost::bad_function_call);

    // SLOT makes a string that is looked up at run time, so an unknown name compiles and the
    // connection fails only here.
    EXPECT_THROW(Ordane::Gui::PopulateMenu(&menu, {"a"}, group, actions, &receiver, &Ordane::Gui::CreateThemeAction,
                                           SLOT(NoSuchSlot(QAction*)), nullptr),
                 std::logic_error);
    // The entry is in the map in spite of the exception, so a caller that catches it finds the map
    // already filled.
    ASSERT_EQ(1u, actions.size());
    EXPECT_EQ("a", actions["a"]->text()) << "without a manager a theme shows its id";
}

} // namespace
