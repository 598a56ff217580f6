/*
 * Checks which keys the program's hotkeys take when its Mediator is built over different hotkey
 * tables, and that the tables shipped with the themes repeat the defaults set on the forms. The
 * tables are read from Qt resources, so a case first swaps the registered resources, then builds
 * the Mediator and only then presses keys on the window. Two probes tell the outcome: a spy that
 * sees the presses no hotkey took, and a signal count on the select-all action. A last test checks
 * that the text for leaving full screen is translated in every locale.
 */
#include <fstream>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QResource>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Mediator.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Io/DataInputString.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Mintworks/tests/FakeCodecFactory.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::LogRecorder;

namespace {

// Qt finds a registered resource file again by the name it was registered under, so registering
// and unregistering must both use the path as it is built here.
std::string ThemeResources(const std::string& theme)
{
    return QFileInfo(QString::fromStdString(Ordane::Gui::GetPathToResources() + "/resources/themes/" + theme +
                                            "/Reelforge.rcc"))
        .absoluteFilePath()
        .toStdString();
}

std::string CurrentTheme()
{
    return Ordane::Testing::App().GetLookAndFeelManager()->GetCurrentTheme();
}

// Puts other program resources in place of the current theme's for its lifetime: another theme's, one holding
// only the given hotkey table, or none at all.
class ThemeResourcesScope {
public:
    // The three factories differ only in the file they hand to the private constructor: a shipped
    // theme's, one compiled on the spot, or an empty path for none.
    static ThemeResourcesScope Theme(const std::string& theme) { return ThemeResourcesScope(ThemeResources(theme)); }

    static ThemeResourcesScope Table(const char* table)
    {
        // Gives every call its own folder, hotkeys-1, hotkeys-2 and so on, so that a later table
        // does not overwrite the file of an earlier one.
        static int made = 0;
        const std::string folder = Ordane::Testing::TemporaryDirectory() + "/hotkeys-" + std::to_string(++made);
        boost::filesystem::create_directories(folder);
        // The stream is a temporary, closed at the end of the statement, so the file is completely
        // written before the resource compiler reads it. The same holds for the next one.
        std::ofstream(folder + "/Hotkeys.json") << table;
        // The alias makes the table appear as :/Reelforge/Hotkeys.json wherever the folder lies,
        // which is the path of the shipped tables.
        std::ofstream(folder + "/table.qrc") << "<RCC><qresource prefix=\"/\"><file alias=\"Reelforge/Hotkeys.json\">"
                                             << folder << "/Hotkeys.json</file></qresource></RCC>";
        const std::string rcc = folder + "/table.rcc";
        EXPECT_EQ(Ordane::Testing::RunProgram(REELFORGE_RCC, {"--binary", folder + "/table.qrc", "-o", rcc}), 0);
        return ThemeResourcesScope(rcc);
    }

    static ThemeResourcesScope Nothing() { return ThemeResourcesScope(std::string()); }

    ThemeResourcesScope(ThemeResourcesScope&& other) noexcept : m_registered(std::move(other.m_registered))
    {
        // The destructor of the moved-from object must do nothing, or it would register the
        // theme's resources while the new owner still needs them out of the way.
        other.m_moved = true;
    }

    ~ThemeResourcesScope()
    {
        if (m_moved)
            return;
        // The replacement goes before the theme's file comes back, so that the two do not offer
        // the same path at once. After Nothing() there is no replacement to remove.
        if (!m_registered.empty())
            QResource::unregisterResource(QString::fromStdString(m_registered));
        QResource::registerResource(QString::fromStdString(ThemeResources(CurrentTheme())));
    }

private:
    explicit ThemeResourcesScope(const std::string& rcc) : m_registered(rcc)
    {
        // The expectation matters: if the theme's file stayed registered, its own table could
        // still be found and the case would test the wrong one.
        EXPECT_TRUE(QResource::unregisterResource(QString::fromStdString(ThemeResources(CurrentTheme()))));
        if (!m_registered.empty()) {
            EXPECT_TRUE(QResource::registerResource(QString::fromStdString(m_registered)));
        }
    }

    std::string m_registered;
    bool m_moved = false;
};

// Records the key presses that reach the window past the hotkeys (it is installed before them, so it runs after).
class KeySpy : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // A hotkey that takes a press ends its delivery before this filter runs, so an empty list
        // after a press means that it was taken.
        if (event->type() == QEvent::KeyPress)
            keys.push_back(QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()).toString().toStdString());
        // The spy only listens; returning true would keep the press from the window.
        return false;
    }
    std::vector<std::string> keys;
};

// The window with a key spy, under engine codecs of its own, and the window's select-all action as the probe of
// the table's form hotkeys (it does nothing else while it is watched).
class DefaultHotkeysTest : public ::testing::Test {
protected:
    DefaultHotkeysTest() : m_selectAll(m_window.findChild<QAction*>("actionSelect_All"))
    {
        m_window.installEventFilter(&m_spy);
        // Removes every receiver of the signal, so a trigger selects nothing. It has to happen
        // before a QSignalSpy is connected, as it would cut that off too.
        QObject::disconnect(m_selectAll, &QAction::triggered, nullptr, nullptr);
    }

    // The key pressed on the window: was it taken by a hotkey, and how often did select-all trigger?
    struct Press {
        bool taken;
        int selectAll;
    };
    // The signal spy lives for one press and the key list is cleared first, so both answers
    // concern this press alone.
    Press PressOnWindow(const QKeySequence& key)
    {
        QSignalSpy triggered(m_selectAll, &QAction::triggered);
        m_spy.keys.clear();
        QTest::keySequence(&m_window, key);
        return {m_spy.keys.empty(), static_cast<int>(triggered.size())};
    }

    // Members are built in this order whatever the initializer list says: the codecs are in place
    // before the window, and the window exists when its action is looked up. They go in reverse,
    // so the spy is destroyed before the window it filters.
    Ordane::Testing::CoreCodecsScope m_codecs{{}};
    MainForm m_window;
    KeySpy m_spy;
    QAction* const m_selectAll;
};

TEST_F(DefaultHotkeysTest, WithoutATableEscAndTheFormsHotkeysStay)
{
    // Declared before the Mediator, which must find the swapped resources when it is built; being
    // destroyed in reverse order, the Mediator is also gone before the theme's resources return.
    const ThemeResourcesScope resources = ThemeResourcesScope::Nothing();
    const Mediator mediator(m_window);

    EXPECT_TRUE(PressOnWindow(QKeySequence("Esc")).taken);
    EXPECT_EQ(PressOnWindow(QKeySequence("Ctrl+A")).selectAll, 1);
}

// One table and what is expected of the keys under it. An empty list means that nothing is checked
// for that outcome.
struct TableRow {
    const char* label;
    const char* table;
    // Keys that a hotkey takes, and keys that go on to the window.
    std::vector<const char*> taken;
    std::vector<const char*> passed;
    // Keys that trigger select-all.
    std::vector<const char*> selectAll;
};

// gtest looks this function up by the parameter's type and prints the label with it; otherwise it
// would dump the bytes of the struct.
void PrintTo(const TableRow& row, std::ostream* out)
{
    *out << row.label;
}

// Adds the parameter to the existing fixture, so that the cases with and without a table share the
// same window and probes.
class DefaultHotkeysTableTest : public DefaultHotkeysTest, public ::testing::WithParamInterface<TableRow> {};

TEST_P(DefaultHotkeysTableTest, AppliesTheTableOverTheForms)
{
    const TableRow& row = GetParam();
    const ThemeResourcesScope resources = ThemeResourcesScope::Table(row.table);
    // Recording starts before the Mediator is built so as to catch errors from loading the table;
    // every table of the rows has to load without one.
    LogRecorder errors(google::GLOG_ERROR);
    const Mediator mediator(m_window);
    EXPECT_EQ(errors.Messages(), std::vector<std::string>());

    for (const char* key : row.taken) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(PressOnWindow(QKeySequence(key)).taken);
    }
    for (const char* key : row.passed) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(PressOnWindow(QKeySequence(key)).taken);
    }
    for (const char* key : row.selectAll) {
        SCOPED_TRACE(key);
        EXPECT_EQ(PressOnWindow(QKeySequence(key)).selectAll, 1);
    }
}

// In the first row the table names only ExitFullscreen, so F11 is taken and Esc reaches the
// window, while Ctrl+A, which the table does not mention, still selects all. In the second the
// entry without a name is passed over without an error, and SelectAll from the same table moves to
// Ctrl+K.
const TableRow kTables[] = {
    {"ExitFullscreenOnAnotherKey", R"({"Hotkeys": {"ExitFullscreen": "F11"}})", {"F11"}, {"Esc"}, {"Ctrl+A"}},
    {"EmptyNameSkipped", R"({"Hotkeys": {"": "Ctrl+J", "SelectAll": "Ctrl+K"}})", {"Esc"}, {"Ctrl+J"}, {"Ctrl+K"}},
    {"ReplacesTheFormsHotkey", R"({"Hotkeys": {"SelectAll": "Ctrl+K"}})", {}, {"Ctrl+A"}, {"Ctrl+K"}},
    // The table takes Space from the window's play action; the full-screen panel's button gives it back after.
    {"FullScreenPanelAfterTheTable", R"({"Hotkeys": {"PlayPause": "P"}})", {"P", "Space"}, {}, {}},
};

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Tables, DefaultHotkeysTableTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableRow>& info) { return info.param.label; });

TEST_F(DefaultHotkeysTest, AnUnreadableTableIsLoggedAndTheFormsHotkeysStay)
{
    // The text breaks off after the key, so it cannot be parsed as JSON.
    const ThemeResourcesScope resources = ThemeResourcesScope::Table(R"({"Hotkeys": {"SelectAll": )");
    LogRecorder errors(google::GLOG_ERROR);
    const Mediator mediator(m_window);

    ASSERT_EQ(errors.Messages().size(), 1u);
    // rfind() with position 0 can match only at the start, so this compares the beginning of the
    // message and leaves the parser's own reason open.
    EXPECT_EQ(errors.Messages().front().rfind("Failed to load hotkeys from the Hotkeys.json file, reason: ", 0), 0u)
        << errors.Messages().front();
    EXPECT_EQ(PressOnWindow(QKeySequence("Ctrl+A")).selectAll, 1);
    EXPECT_TRUE(PressOnWindow(QKeySequence("Esc")).taken);
}

// Every action id of the window and of the full-screen panel that has a default key, and leaving full screen,
// with those keys, in both themes.
TEST_F(DefaultHotkeysTest, ShipsTheFormsDefaultsInBothThemes)
{
    // Keyed by action id, so an action and a button that share an id count once, and the holder
    // visited last decides the key.
    std::map<std::string, std::string> defaults = {{"ExitFullscreen", "Esc"}};
    QList<QObject*> holders;
    for (QAction* action : m_window.findChildren<QAction*>())
        holders.push_back(action);
    for (QAbstractButton* button : m_window.findChildren<QAbstractButton*>())
        holders.push_back(button);
    // The panel is asked for its buttons separately; should one turn up twice, the map absorbs it.
    for (QAbstractButton* button : m_window.GetPlayerFullscreenPlaybackControlPanel()->findChildren<QAbstractButton*>())
        holders.push_back(button);
    for (QObject* holder : holders) {
        // An object without the property gives an empty string, so the test below drops holders
        // that lack an id or a default key.
        const std::string id = holder->property("actionId").toString().toStdString();
        const std::string hotkey = holder->property("hotkey").toString().toStdString();
        if (!id.empty() && !hotkey.empty())
            defaults[id] = hotkey;
    }
    // Guards against comparing nearly empty maps: besides the entry set by hand, at least five
    // more must have been found on the forms.
    ASSERT_GT(defaults.size(), 5u);

    for (const char* theme : {"Light", "Dark"}) {
        SCOPED_TRACE(theme);
        // Lives for one pass of the loop, so the start-up theme's resources are back before the
        // next theme's are put in place.
        const ThemeResourcesScope resources = ThemeResourcesScope::Theme(theme);
        QFile file(":/Reelforge/Hotkeys.json");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        Ordane::Core::Property table;
        Ordane::Core::PropertySerializer::Deserialize(
            table, Ordane::Core::DataInputString::Create(file.readAll().toStdString()), true);
        std::map<std::string, std::string> shipped;
        for (std::size_t i = 0; i < table.Count(); ++i)
            shipped[table[i].GetName()] = table[i].GetString();
        // Comparing whole maps fails on a missing entry, an extra one and a differing key alike.
        // The keys are compared as text, so the spelling has to agree as well.
        EXPECT_EQ(shipped, defaults);
    }
}

// Needs neither window nor Mediator, hence no fixture. Each locale gets a fresh translator, and
// one whose catalogue does not load ends the test, as there would be nothing to look the text up
// in.
TEST(DefaultHotkeysCatalogueTest, TranslatesLeavingFullScreenInEveryLocale)
{
    for (const char* locale : Ordane::Testing::kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(Ordane::Testing::LoadReelforgeCatalogue(catalogue, locale));
        Ordane::Testing::ExpectTranslated(catalogue, locale, "Mediator", "Exit fullscreen");
    }
}

} // namespace
