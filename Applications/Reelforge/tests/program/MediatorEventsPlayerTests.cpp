/*
 * Drives the mediator through window signals, menu entries and slots invoked by name, then checks
 * what reaches the preview player and the effects, and which titles, settings and style sheets
 * result. Once InstallFakes has run, requests to the player and the effects are recorded in calls
 * as strings; without it the mediator has only its own state to move. The item tests are tables:
 * Run turns steps into signals, and Named swaps the uids in the recorded calls for short names so
 * that a table can state them. The comparisons are on whole lists, so a changed order fails just
 * as a lost call does.
 */
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <boost/pointer_cast.hpp>
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/program/MediatorEventsFixture.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LocaleAction.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/LookAndFeel/ThemeAction.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::Calls;
using Ordane::Testing::MediatorEventsTest;
using Ordane::Testing::UserSettings;

namespace {

// Loading an item into the player, paused.
Calls Load(const std::string& item)
{
    // The trailing space with nothing after it is the call made with an empty uid. The playing
    // item is therefore cleared before the new file is set and named only after it, so Load("a")
    // ends with "SetFileForPlayback a", "ChangePlayingItem a".
    return {"PausePlayback", "ChangePlayingItem ", "SetFileForPlayback " + item, "ChangePlayingItem " + item};
}

// Shares its first two calls with Load; "Clear" in place of a new file is what tells the two
// apart.
Calls Unload()
{
    return {"PausePlayback", "ChangePlayingItem ", "Clear"};
}

// Appends the parts in the order given and keeps duplicates, so Join({Load("a"), Load("a")}) is
// eight calls long and demands a real second load.
Calls Join(std::initializer_list<Calls> parts)
{
    Calls joined;
    for (const Calls& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// One value for each signal Run can emit, except that Blocked and Unblocked are the two arguments
// of the same signal.
enum class Signal { Clicked, Current, DoubleClicked, PlayPause, Changed, Removed, Blocked, Unblocked, Selected };

struct Step {
    // Run also looks up the item for signals that carry none, so a step must name a key of m_uids
    // even where the name has no effect.
    Signal signal;
    // "a" and "b" are playable, "bad" failed its analysis, "unknown" is no item at all; empty means all.
    const char* item;
};

// Two playable items, one that cannot be played and a uid the model never gave; every window signal that reaches
// the item slots.
class MediatorEventsItemTest : public MediatorEventsTest {
protected:
    MediatorEventsItemTest()
    {
        // The uids come back in the order of the paths, and the next line relies on that to pair
        // them with their names.
        const std::vector<std::string> uids = Add({"/m/a.mkv", "/m/b.mkv", "/m/open_failed.mkv"});
        // "unknown" maps to itself because the model never issued it, and the empty name maps to
        // the empty uid that a removal of all items carries.
        m_uids = {{"a", uids[0]}, {"b", uids[1]}, {"bad", uids[2]}, {"unknown", "unknown"}, {"", ""}};
    }

    // Emits the signals one after another in the test's own thread, without running the event loop
    // in between. State left by one step, such as the loaded item, is what the next step meets.
    void Run(const std::vector<Step>& steps)
    {
        for (const Step& step : steps) {
            // A misspelt name in a table makes at() throw instead of sending an empty uid, which
            // would mean all items.
            const std::string uid = m_uids.at(step.item);
            switch (step.signal) {
            case Signal::Clicked:
                emit m_window.ItemClicked(uid);
                break;
            case Signal::Current:
                emit m_window.CurrentItemChanged(uid);
                break;
            case Signal::DoubleClicked:
                emit m_window.ItemDoubleClicked(uid);
                break;
            case Signal::PlayPause:
                emit m_window.ItemPlayPauseAction(uid);
                break;
            case Signal::Changed:
                emit m_window.WidgetModelItemChanged(uid);
                break;
            case Signal::Removed:
                emit m_window.WidgetModelItemRemoved(uid);
                break;
            case Signal::Blocked:
            case Signal::Unblocked:
                emit m_window.BlockInterfaceSignal(step.signal == Signal::Blocked);
                break;
            case Signal::Selected:
                // The step's own item is ignored. The playable items stand first and last with the
                // two others between them, so the expected "ChangeSelectedItems a b" shows both
                // the filtering and the kept order.
                emit m_window.SelectedItemsChanged(
                    {m_uids.at("a"), m_uids.at("bad"), m_uids.at("unknown"), m_uids.at("b")});
                break;
            }
        }
    }

    // The calls with the items' names in place of their uids.
    Calls Named() const
    {
        Calls named;
        // Taken by value because the replacements below edit the string, while calls itself must
        // stay as recorded.
        for (std::string call : calls) {
            for (const auto& item : m_uids) {
                // An empty uid would be found at position 0 of any string, so it is turned into
                // "not found". One call can hold several uids, as "ChangeSelectedItems a b" does,
                // which is why the loop goes on after a match.
                const std::size_t at = item.second.empty() ? std::string::npos : call.find(item.second);
                if (at != std::string::npos)
                    call.replace(at, item.second.size(), item.first);
            }
            named.push_back(call);
        }
        return named;
    }

    // Short name to uid: Run reads it forwards and Named backwards.
    std::map<std::string, std::string> m_uids;
};

// One case: the state the fake player reports, the signals sent to it and the complete list of
// calls they must cause.
struct ItemRow {
    const char* label;
    PlayerController::ControllerState status;
    std::vector<Step> steps;
    Calls expected;
};

// GoogleTest finds this overload by its name and prints the label instead of the raw bytes of the
// row; the other row types have one for the same reason.
void PrintTo(const ItemRow& row, std::ostream* out)
{
    *out << row.label;
}

class MediatorEventsItemRowTest : public MediatorEventsItemTest, public ::testing::WithParamInterface<ItemRow> {};

TEST_P(MediatorEventsItemRowTest, ThePlayerAndTheEffectsFollowTheList)
{
    InstallFakes();
    // Must follow InstallFakes, which provides the player. The state stays as set while the steps
    // run, since a recorded StartPlayback does not turn the fake into a playing one.
    player->status = GetParam().status;
    Run(GetParam().steps);
    EXPECT_EQ(Named(), GetParam().expected);
}

const PlayerController::ControllerState kNoFile = PlayerController::csNoFile;

// An item already loaded causes no calls when clicked again, so a repeated click serves as a probe
// of what the mediator remembers. In RemovingAnotherItemLeavesThePlayer the click after removing b
// adds nothing, which shows that a is still held; in RemovingAllUnloadsAndForgetsTheItem the same
// click loads a anew. In the stopped PlayPause row the second action adds only "StartPlayback",
// because the item is loaded and the fake still reports no file.
const ItemRow kItemRows[] = {
    {"TheLoadedItemClickedAgainIsNotReloaded", kNoFile, {{Signal::Clicked, "a"}, {Signal::Clicked, "a"}}, Load("a")},
    {"TheCurrentItemReplacesTheLoadedOne",
     kNoFile,
     {{Signal::Current, "a"}, {Signal::Current, "b"}, {Signal::Current, "b"}},
     Join({Load("a"), Load("b")})},
    {"ADoubleClickReloadsAndPlays",
     kNoFile,
     {{Signal::Clicked, "a"}, {Signal::DoubleClicked, "a"}},
     Join({Load("a"), Load("a"), {"StartPlayback"}})},
    {"ItemsThatCannotBePlayedAreIgnored",
     kNoFile,
     {{Signal::Clicked, "bad"},
      {Signal::DoubleClicked, "bad"},
      {Signal::PlayPause, "bad"},
      {Signal::Current, "unknown"},
      {Signal::DoubleClicked, "unknown"}},
     {}},
    {"RemovingAllUnloadsAndForgetsTheItem",
     kNoFile,
     {{Signal::Clicked, "a"}, {Signal::Removed, ""}, {Signal::Clicked, "a"}},
     Join({Load("a"), Unload(), Load("a")})},
    {"RemovingAnotherItemLeavesThePlayer",
     kNoFile,
     {{Signal::Clicked, "a"}, {Signal::Removed, "b"}, {Signal::Clicked, "a"}, {Signal::Removed, "a"}},
     Join({Load("a"), Unload()})},
    {"RemovingWithNothingLoadedDoesNothing", kNoFile, {{Signal::Removed, ""}, {Signal::Removed, "a"}}, {}},
    {"BlockingUnloads",
     kNoFile,
     {{Signal::Clicked, "a"}, {Signal::Unblocked, "a"}, {Signal::Blocked, "a"}, {Signal::Clicked, "a"}},
     Join({Load("a"), Unload(), Load("a")})},
    {"AChangeRefreshesTheLoadedItemAndEveryItemsEffects",
     kNoFile,
     {{Signal::Clicked, "a"}, {Signal::Changed, "a"}, {Signal::Changed, "b"}},
     Join({Load("a"),
           {"UpdateFileForPlayback a", "UpdateAvailableEffectsForItem a", "UpdateAvailableEffectsForItem b"}})},
    {"PlayPauseLoadsAndPlaysAStoppedPlayer",
     kNoFile,
     {{Signal::PlayPause, "a"}, {Signal::PlayPause, "a"}},
     Join({Load("a"), {"StartPlayback", "StartPlayback"}})},
    {"PlayPausePausesAPlayingPlayer",
     PlayerController::csPlaying,
     {{Signal::PlayPause, "a"}},
     Join({Load("a"), {"PausePlayback"}})},
    {"OnlyPlayableSelectedItemsReachTheEffects", kNoFile, {{Signal::Selected, ""}}, {"ChangeSelectedItems a b"}},
};

// The label becomes part of the test's name, so labels must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Rows, MediatorEventsItemRowTest, ::testing::ValuesIn(kItemRows),
                         [](const ::testing::TestParamInfo<ItemRow>& info) { return info.param.label; });

// Until the preview player, the effects and the statistics exist, every slot does its own bookkeeping alone.
TEST_F(MediatorEventsItemTest, WithoutPlayerEffectsOrStatisticsEverySlotKeepsItsOwnBookkeeping)
{
    // The rows run one after another on the same mediator here, so each begins with whatever item
    // the one before it left. Their expected calls do not apply, as no fake is there to record
    // them.
    for (const ItemRow& row : kItemRows)
        Run(row.steps);
    // Fixes the remembered item as b, whatever the rows left behind. The check after InstallFakes
    // depends on it.
    Run({{Signal::Clicked, "b"}});
    emit m_window.ShowPlayer(false);
    emit m_window.ShowPlayer(true);
    emit m_window.SettingsChanged();
    emit m_window.ConvertStopClicked();
    emit m_window.CurrentPresetChanged("mp4_h264_aac_720p");
    emit m_mediator.GetExportManager().Exported("module", true, {});
    emit Ordane::Testing::App().ApplicationStarted();
    // The slots are called by name through Qt's meta-object system. invokeMethod returns false
    // when no slot matches, so the assertion also catches a renamed slot or a changed argument
    // type.
    for (const char* slot : {"OnGoFullscreen", "OnGoWindowed"})
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_mediator, slot));
    ASSERT_TRUE(QMetaObject::invokeMethod(&m_mediator, "OnPlayingFileChanged", Q_ARG(std::string, "clip")));

    // The item the player would hold is still b: clicking it loads nothing, removing it unloads.
    InstallFakes();
    // Had b been forgotten, the click would add the four calls of Load("b") and the removal would
    // follow them. Unload() alone shows that the bookkeeping was right before the player existed.
    Run({{Signal::Clicked, "b"}, {Signal::Removed, "b"}});
    EXPECT_EQ(Named(), Unload());
    // The export and the application start were signalled before the fakes were installed, and
    // they are not reported late.
    EXPECT_TRUE(statistics.empty());
}

// The members that nothing in the program calls go to the player as their names say.
TEST_F(MediatorEventsItemTest, TheUncalledPlayerMembersReachThePlayer)
{
    InstallFakes();
    struct Row {
        const char* title;
        std::function<void()> act;
        Calls expected;
    };
    // The order of the rows matters, since they share one mediator. The first update comes before
    // anything is loaded and must do nothing; after a is loaded, an update of b is still ignored
    // and one of a refreshes the file. Unlike the window's change signal, that update does not
    // refresh the effects.
    const Row rows[] = {
        {"update with no item in the player", [this] { m_mediator.PlayerUpdateDataItem(m_uids.at("a")); }, {}},
        {"load a", [this] { Run({{Signal::Clicked, "a"}}); }, Load("a")},
        {"play", [this] { m_mediator.PlayerPlay(); }, {"StartPlayback"}},
        {"pause", [this] { m_mediator.PlayerPause(); }, {"PausePlayback"}},
        {"stop", [this] { m_mediator.PlayerStop(); }, {"PausePlayback"}},
        {"update another item", [this] { m_mediator.PlayerUpdateDataItem(m_uids.at("b")); }, {}},
        {"update the player's item", [this] { m_mediator.PlayerUpdateDataItem(m_uids.at("a")); },
         {"UpdateFileForPlayback a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        // Drops the calls of the previous row, so each expectation covers its own action while the
        // loaded item carries over.
        calls.clear();
        row.act();
        EXPECT_EQ(Named(), row.expected);
    }
}

// Reads the title from the dock widget itself, which is found by its object name; renaming
// "playerContainer" in the form breaks the title checks.
QString PlayerTitle(const MainForm& window)
{
    return window.findChild<QDockWidget*>("playerContainer")->windowTitle();
}

// Mode 0 goes with the input title and mode 1 with the output title. The two flags choose the
// panel that sends the signal and whether a player is there to be told.
struct ModeRow {
    const char* label;
    int mode;
    bool fullScreenPanel;
    bool withPlayer;
    const char* title;
};

void PrintTo(const ModeRow& row, std::ostream* out)
{
    *out << row.label;
}

class MediatorEventsModeTest : public MediatorEventsTest, public ::testing::WithParamInterface<ModeRow> {};

TEST_P(MediatorEventsModeTest, TheReportedModeTitlesThePlayerAndIsStored)
{
    const ModeRow& row = GetParam();
    if (row.withPlayer)
        InstallFakes();
    PlayerControlPanel* panel = row.fullScreenPanel ? m_window.GetPlayerFullscreenPlaybackControlPanel()
                                                    : m_window.GetPlayerPlaybackControlPanel();
    // 7 is neither of the modes in the table, and "stale" neither of the titles, so the checks
    // below pass only if the signal really wrote both.
    UserSettings().SetInt(Settings::screenboxMode, 7);
    m_window.SetPlayerTitle("stale");

    emit panel->screenboxModeChanged(row.mode);

    EXPECT_EQ(PlayerTitle(m_window), row.title);
    // The fallback of -1 keeps a missing entry from passing for the stored mode 0.
    EXPECT_EQ(UserSettings().GetInt(Settings::screenboxMode, -1), row.mode);
    EXPECT_EQ(calls, row.withPlayer ? Calls{"SetScreenboxMode " + std::to_string(row.mode)} : Calls());

    // The file name is appended to the title of the current mode, giving "Input Preview - Fête à
    // l'été.mkv" for mode 0. The accents would come out garbled if the UTF-8 bytes were read in
    // another encoding.
    ASSERT_TRUE(
        QMetaObject::invokeMethod(&m_mediator, "OnPlayingFileChanged", Q_ARG(std::string, "Fête à l'été.mkv")));
    EXPECT_EQ(PlayerTitle(m_window), QString(row.title) + QString::fromUtf8(" - Fête à l'été.mkv"));
}

const ModeRow kModeRows[] = {
    {"InputWithoutPlayer", 0, false, false, "Input Preview"},
    {"OutputWithoutPlayer", 1, false, false, "Output Preview"},
    {"InputFromTheFullScreenPanel", 0, true, true, "Input Preview"},
    {"OutputWithPlayer", 1, false, true, "Output Preview"},
};

INSTANTIATE_TEST_SUITE_P(Rows, MediatorEventsModeTest, ::testing::ValuesIn(kModeRows),
                         [](const ::testing::TestParamInfo<ModeRow>& info) { return info.param.label; });

// The cast gives access to the concrete manager's united style sheet; it yields null if the
// application holds another kind of manager.
boost::shared_ptr<LookAndFeelManager> LookAndFeel()
{
    return boost::dynamic_pointer_cast<LookAndFeelManager>(Ordane::Testing::App().GetLookAndFeelManager());
}

// The menu's entry that the look-and-feel handler made for the locale or theme.
template <class Action>
Action* MenuEntry(QMenu* menu, const std::function<bool(const Action&)>& matches)
{
    for (QAction* action : menu->actions()) {
        // A menu can also hold actions of other classes, for which the cast gives null and the
        // search moves on.
        if (auto* entry = dynamic_cast<Action*>(action)) {
            if (matches(*entry))
                return entry;
        }
    }
    // Reached when no entry matches, so a caller that cannot rule this out must check before it
    // triggers the entry.
    return nullptr;
}

// The language and the theme switched as the user does it, back to English and the default theme afterwards; the
// first capabilities report has reached the preset popup before a case begins.
class MediatorEventsLookTest : public MediatorEventsTest {
protected:
    // Fixes the starting count at one report, which the theme test relies on when it passes 1 as
    // the count before the switch.
    MediatorEventsLookTest() { EXPECT_TRUE(WaitUntil([this] { return capabilityReports.size() == 1; })); }
    // Done in the destructor so that it also happens after a test that stopped at a failed
    // assertion.
    ~MediatorEventsLookTest() override
    {
        emit m_window.LocaleChanged(LookAndFeelManager::English);
        Theme(LookAndFeelManager::themeDefault)->trigger();
    }

    Ordane::Gui::LocaleAction* Locale(const std::string& locale)
    {
        return MenuEntry<Ordane::Gui::LocaleAction>(
            m_window.GetLocaleMenu(),
            [&](const Ordane::Gui::LocaleAction& entry) { return entry.GetLocale() == locale; });
    }
    Ordane::Gui::ThemeAction* Theme(const std::string& theme)
    {
        return MenuEntry<Ordane::Gui::ThemeAction>(
            m_window.GetThemeMenu(), [&](const Ordane::Gui::ThemeAction& entry) { return entry.GetTheme() == theme; });
    }

    // The switch posted one capabilities computation, whose report reaches the popup once the event loop runs.
    void ExpectOneMoreCapabilitiesReport(int before)
    {
        // The wait ends at the first new report, even if more are to come. The further pass of the
        // event loop gives a second one the chance to arrive, and the exact count then exposes it.
        EXPECT_TRUE(WaitUntil([&] { return capabilityReports.size() > before; }));
        QCoreApplication::processEvents();
        EXPECT_EQ(capabilityReports.size(), before + 1);
    }
};

TEST_F(MediatorEventsLookTest, ALanguageFromTheMenuOrTheWindowRetitlesThePlayerAndRefillsTheFolders)
{
    const struct {
        const char* route;
        std::function<void()> choose;
    } routes[] = {
        {"menu", [this] { Locale(LookAndFeelManager::German)->trigger(); }},
        {"window", [this] { emit m_window.LocaleChanged(LookAndFeelManager::German); }},
    };
    // The second round begins with the German left by the first, so every round goes to English
    // first and waits for the report of that switch. Otherwise that report could be counted as the
    // one the German choice must cause.
    for (const auto& route : routes) {
        SCOPED_TRACE(route.route);
        const int english = capabilityReports.size();
        emit m_window.LocaleChanged(LookAndFeelManager::English);
        ASSERT_TRUE(WaitUntil([&] { return capabilityReports.size() > english; }));
        QCoreApplication::processEvents();
        QComboBox* folders = m_window.GetDestinationComboBox();
        // Overwrites the first entry, so finding the German text there proves that the box was
        // filled again.
        folders->setItemText(0, "stale");
        const int reports = capabilityReports.size();

        route.choose();

        EXPECT_EQ(folders->itemText(0), QString::fromUtf8("Der Ausgabeordner ist derselbe wie der Eingabeordner"));
        EXPECT_EQ(UserSettings().GetString(LookAndFeelManager::locale, ""), LookAndFeelManager::German);
        // This also runs the event loop, so the title check after it sees the window after its own
        // handling of the language change.
        ExpectOneMoreCapabilitiesReport(reports);
        // Also once the window has taken the new language in.
        EXPECT_EQ(PlayerTitle(m_window), QString::fromUtf8("Ausgabevorschau"));
    }
}

TEST_F(MediatorEventsLookTest, AThemeFromTheMenuRestylesTheApplicationAndIsStored)
{
    // Kept to show that the style sheet really changed; equality with the manager's sheet alone
    // would also hold if the theme had stayed the same.
    const QString light = qApp->styleSheet();
    ASSERT_NE(Theme(LookAndFeelManager::themeDark), nullptr);

    Theme(LookAndFeelManager::themeDark)->trigger();

    EXPECT_EQ(qApp->styleSheet(), Ordane::Gui::Utf8ToQString(LookAndFeel()->GetUnitedStylesheet()));
    EXPECT_NE(qApp->styleSheet(), light);
    EXPECT_EQ(UserSettings().GetString(LookAndFeelManager::theme, ""), LookAndFeelManager::themeDark);
    ExpectOneMoreCapabilitiesReport(1);
}

// The player resumes only if it was playing when hidden and comes back within the limit, which the
// rows place at 100 ms inclusive.
struct ReshowRow {
    const char* label;
    PlayerController::ControllerState statusAtHide;
    qint64 hiddenFor;
    bool resumes;
};

void PrintTo(const ReshowRow& row, std::ostream* out)
{
    *out << row.label;
}

class MediatorEventsReshowTest : public MediatorEventsTest, public ::testing::WithParamInterface<ReshowRow> {};

TEST_P(MediatorEventsReshowTest, APlayingPlayerShownAgainQuicklyResumes)
{
    const ReshowRow& row = GetParam();
    InstallFakes();
    player->status = row.statusAtHide;
    // Starts as shown, so that the false expected after hiding is a change the mediator made.
    player->playerShown = true;

    emit m_window.ShowPlayer(false);
    EXPECT_EQ(calls, Calls{"PausePlayback"});
    EXPECT_FALSE(player->playerShown);

    // The fake does not pause by itself, so the test sets the state a paused player would report.
    // Resuming must therefore rest on the state seen at hiding, not on the one at showing.
    player->status = PlayerController::csPaused;
    // Sets the elapsed time directly, which makes the limit testable to the millisecond without
    // waiting.
    m_mediator.millisecondsSinceHidden = row.hiddenFor;
    emit m_window.ShowPlayer(true);

    EXPECT_TRUE(player->playerShown);
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_EQ(calls, row.resumes ? (Calls{"PausePlayback", "StartPlayback"}) : Calls{"PausePlayback"});
}

// 100 and 101 sit on either side of the limit. The paused row returns after 0 ms and still must
// not start, so a short time alone is not enough.
const ReshowRow kReshowRows[] = {
    {"PlayingFor100ms", PlayerController::csPlaying, 100, true},
    {"PlayingFor101ms", PlayerController::csPlaying, 101, false},
    {"PausedForNoTime", PlayerController::csPaused, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Rows, MediatorEventsReshowTest, ::testing::ValuesIn(kReshowRows),
                         [](const ::testing::TestParamInfo<ReshowRow>& info) { return info.param.label; });

class MediatorEventsFullScreenTest : public MediatorEventsTest {
protected:
    // The assertion leaves only this helper; a failed invocation is reported, but the test goes
    // on.
    void Invoke(const char* slot) { ASSERT_TRUE(QMetaObject::invokeMethod(&m_mediator, slot)); }
    void Toggle(bool state)
    {
        ASSERT_TRUE(QMetaObject::invokeMethod(&m_mediator, "OnToggleFullScreenMode", Q_ARG(bool, state)));
    }
    // The hotkey of leaving full screen, pressed on the player.
    void PressEsc() { QTest::keyClick(m_window.GetPlayerStackedWidget(), Qt::Key_Escape); }
    // The widget counts as full screen while it is a top-level window of its own, and as windowed
    // while it is embedded in the form.
    bool FullScreen() const { return m_window.GetFullScreenWidget()->isWindow(); }
    // Showing and hiding the window pauses the player too; only the full-screen calls count here.
    Calls Toggles() const
    {
        Calls toggles;
        for (const std::string& call : calls) {
            // With a start position of 0, rfind can match only at the beginning, which makes this
            // a test for the prefix.
            if (call.rfind("ToggleFullScreen", 0) == 0)
                toggles.push_back(call);
        }
        return toggles;
    }
};

TEST_F(MediatorEventsFullScreenTest, EachStateIsEnteredOnceAndEscLeavesOnlyFullScreen)
{
    InstallFakes();
    m_window.show();

    PressEsc();
    EXPECT_TRUE(Toggles().empty());

    // Two slot calls and a toggle ask for the same state, yet only the first may reach the player.
    Invoke("OnGoFullscreen");
    Invoke("OnGoFullscreen");
    Toggle(true);
    EXPECT_EQ(Toggles(), Calls{"ToggleFullScreen on"});
    EXPECT_TRUE(FullScreen());

    // The first Esc leaves full screen; the second Esc, the toggle and the slot then find the
    // window already restored and must add nothing.
    PressEsc();
    PressEsc();
    Toggle(false);
    Invoke("OnGoWindowed");
    EXPECT_EQ(Toggles(), (Calls{"ToggleFullScreen on", "ToggleFullScreen off"}));
    EXPECT_FALSE(FullScreen());

    // Another round trip shows that the guard against repeats does not block later changes. The
    // list has four entries because calls is not cleared in between.
    Toggle(true);
    Toggle(false);
    EXPECT_EQ(Toggles(), (Calls{"ToggleFullScreen on", "ToggleFullScreen off", "ToggleFullScreen on",
                            "ToggleFullScreen off"}));
}

TEST_F(MediatorEventsFullScreenTest, WithoutAPlayerTheWindowStillGoesFullScreenAndBack)
{
    m_window.show();
    Invoke("OnGoFullscreen");
    EXPECT_TRUE(FullScreen());
    PressEsc();
    EXPECT_FALSE(FullScreen());
}

} // namespace
