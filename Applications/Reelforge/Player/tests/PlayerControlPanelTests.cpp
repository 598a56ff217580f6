/*
 * Checks the player's control panel from the outside: its named buttons, view-mode reports, trim
 * range, states handed to a second panel, placement of the time edits and translations. Many tests
 * are tables, where a row struct holds an input with the expected outcome and one test body runs
 * each row. Small cases build a bare PlayerControlPanel, while those that need a source use
 * PlayerControlPanelFixture and load a duration before moving markers or the position. Times enter
 * as microseconds, thumbs hold ticks of a thousandth of a second, and the edits count whole
 * seconds, so most expected numbers are conversions between these three units.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include <QEvent>
#include <QFont>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QWidget>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/tests/PlayerControlPanelFixture.h"
#include "Applications/Reelforge/tests/CatalogueChecks.h"
#include "Sdk/Rewindo/StateWidget.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::AdvancedSliderThumb;
using Ordane::Gui::TimeEdit;
using Ordane::Testing::ExpectTranslated;
using Ordane::Testing::IsEnglish;
using Ordane::Testing::LoadReelforgeCatalogue;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RecordingTranslator;
using Ordane::Testing::kReelforgeLocales;
using namespace Ordane::Testing;

namespace {

// What one button must offer to code that looks it up by object name. The strings are the
// untranslated source texts, so the rows hold only while no translator is installed.
struct PanelButton
{
    const char* name;
    // True expects a QPushButton and false a QToolButton; the test checks both casts, so a button
    // of the other kind fails twice.
    bool pushButton;
    const char* actionId;
    // An empty string still requires the property to exist on the button.
    const char* hotkey;
    const char* displayName;
    const char* toolTip;
};

// The object name and the action id are separate keys: the Fullscreen button carries the action
// GoFullscreen. The display name and the tool tip may differ too, as in "Play/Pause" against "Play
// / Pause", and each spelling is a translation key of its own.
const PanelButton kPanelButtons[] = {
    {"PrevFrame", true, "PrevFrame", "", "Previous frame", "Previous frame"},
    {"PlayPause", true, "PlayPause", "Space", "Play/Pause", "Play / Pause"},
    {"NextFrame", true, "NextFrame", "", "Next frame", "Next frame"},
    {"Fullscreen", false, "GoFullscreen", "Alt+Enter", "Go FullScreen", "Fullscreen"},
};

TEST(PlayerControlPanelTest, OffersTheButtonsOthersFindByName)
{
    QWidget window;
    auto* panel = new PlayerControlPanel(&window);
    // The full-screen switcher holds both panels by their common base.
    EXPECT_NE(qobject_cast<Ordane::Gui::StateWidget*>(panel), nullptr);
    // The states are a QMap, whose keys come out sorted, so the expected list is alphabetical and
    // does not show the order in which the panel filled it.
    EXPECT_EQ(panel->GetControlStates().keys(),
              QStringList({"CurrentValue", "LeftEdgeValue", "RightEdgeValue"}));
    for (const PanelButton& row : kPanelButtons) {
        SCOPED_TRACE(row.name);
        QAbstractButton* button = NamedChild<QAbstractButton>(panel, row.name);
        // A fatal check, because the lines below dereference the button.
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(qobject_cast<QPushButton*>(button) != nullptr, row.pushButton);
        EXPECT_EQ(qobject_cast<QToolButton*>(button) != nullptr, !row.pushButton);
        EXPECT_EQ(button->property("actionId").toString(), QString::fromUtf8(row.actionId));
        const QVariant hotkey = button->property("hotkey");
        // A missing property would also convert to an empty string, so for the rows without a
        // hotkey only this check tells "none set" from "set to empty".
        EXPECT_TRUE(hotkey.isValid());
        EXPECT_EQ(hotkey.toString(), QString::fromUtf8(row.hotkey));
        EXPECT_EQ(button->property("name").toString(), QString::fromUtf8(row.displayName));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(row.toolTip));
        EXPECT_TRUE(button->text().isEmpty());
    }
    EXPECT_EQ(NamedChild<QPushButton>(panel, "PlayPause")->property("isPlay"), QVariant(true));
    for (const char* name : {"inputViewMode", "outputViewMode", "Fullscreen"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(NamedChild<QToolButton>(panel, name)->isHidden());
    }
    EXPECT_TRUE(NamedChild<QToolButton>(panel, "inputViewMode")->isCheckable());
    EXPECT_TRUE(NamedChild<QToolButton>(panel, "outputViewMode")->isChecked());
}

// One mode number and the view it must show. Only 0 stands for the input view in these rows; 1 and
// the otherwise meaningless 7 both show the output.
struct ModeRow
{
    int mode;
    bool inputShown;
};

class PlayerControlPanelModeTest : public ::testing::TestWithParam<ModeRow>
{
};

// The shown mode's button is checked and cannot be pressed again; the other one offers the switch.
void ExpectModeButtons(PlayerControlPanel& panel, bool inputShown)
{
    const QToolButton* input = NamedChild<QToolButton>(&panel, "inputViewMode");
    const QToolButton* output = NamedChild<QToolButton>(&panel, "outputViewMode");
    EXPECT_EQ(input->isChecked(), inputShown);
    // Checked and enabled are opposites on each button, so a user can't uncheck the current mode
    // by pressing its button a second time.
    EXPECT_EQ(input->isEnabled(), !inputShown);
    EXPECT_EQ(output->isChecked(), !inputShown);
    EXPECT_EQ(output->isEnabled(), inputShown);
}

// Row 7 starts from mode 0, must switch the buttons to the output view and must report 7 itself:
// the number is passed on as given and not reduced to 1.
TEST_P(PlayerControlPanelModeTest, SetsTheViewButtonsAndReportsTheModeOnce)
{
    PlayerControlPanel panel(nullptr);
    // Start from the opposite mode, so that every button really changes.
    panel.SetScreenboxMode(GetParam().inputShown ? 1 : 0);
    // Created after the first SetScreenboxMode, so the report of the starting mode is not counted.
    QSignalSpy changed(&panel, &PlayerControlPanel::screenboxModeChanged);
    panel.SetScreenboxMode(GetParam().mode);
    ExpectModeButtons(panel, GetParam().inputShown);
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), GetParam().mode);
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayerControlPanelModeTest,
                         ::testing::Values(ModeRow{0, true}, ModeRow{1, false}, ModeRow{7, false}),
                         [](const ::testing::TestParamInfo<ModeRow>& info) {
                             // GoogleTest needs a distinct name for each row, made of letters,
                             // digits and underscores; two rows with the same mode would collide
                             // here.
                             return "Mode" + std::to_string(info.param.mode);
                         });

// One way to change the mode, with the report it must cause.
struct ModeAction
{
    const char* name;
    std::function<void(PlayerControlPanel&)> act;
    // -1: nothing is reported and the buttons stay as they were (input shown).
    int reported;
};

TEST(PlayerControlPanelTest, ModeActionsReportTheModeTheyShow)
{
    // The bool given to the click handlers is the button's new checked state. Only true switches
    // the mode; false is the other button being released and must stay silent, or one switch would
    // be reported twice. The last row goes through a real click and so also covers the connection
    // from button to handler.
    const ModeAction actions[] = {
        {"switchToOutputMode", [](PlayerControlPanel& p) { p.switchToOutputMode(); }, 1},
        {"output clicked", [](PlayerControlPanel& p) { p.onScreenboxModeOutputClicked(true); }, 1},
        {"output unchecked", [](PlayerControlPanel& p) { p.onScreenboxModeOutputClicked(false); }, -1},
        {"input clicked", [](PlayerControlPanel& p) { p.onScreenboxModeInputClicked(true); }, 0},
        {"input unchecked", [](PlayerControlPanel& p) { p.onScreenboxModeInputClicked(false); }, -1},
        {"output button", [](PlayerControlPanel& p) { NamedChild<QToolButton>(&p, "outputViewMode")->click(); }, 1},
    };
    for (const ModeAction& action : actions) {
        SCOPED_TRACE(action.name);
        // A new panel for each action, so that no row starts from the mode the row before it left.
        PlayerControlPanel panel(nullptr);
        // Every row starts with the input shown. "input clicked" therefore asks for the mode
        // already set and still expects one report of 0.
        panel.SetScreenboxMode(0);
        QSignalSpy changed(&panel, &PlayerControlPanel::screenboxModeChanged);
        action.act(panel);
        if (action.reported < 0) {
            EXPECT_EQ(changed.size(), 0);
            ExpectModeButtons(panel, true);
            continue;
        }
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), action.reported);
        ExpectModeButtons(panel, action.reported == 0);
    }
}

// Qt ignores click() on a disabled button, and clickPlayPause must keep to the same rule: both
// calls after the disabling leave the count at 1.
TEST(PlayerControlPanelTest, ClickPlayPauseClicksOnlyAnEnabledButton)
{
    PlayerControlPanel panel(nullptr);
    auto* playPause = NamedChild<QPushButton>(&panel, "PlayPause");
    QSignalSpy clicked(playPause, &QPushButton::clicked);
    panel.clickPlayPause();
    EXPECT_EQ(clicked.size(), 1);
    // The player disables the button while nothing can play.
    playPause->setEnabled(false);
    panel.clickPlayPause();
    playPause->click();
    EXPECT_EQ(clicked.size(), 1);
}

TEST(PlayerControlPanelTest, TrimRangeConnectsByNameAndIsNotEchoed)
{
    PlayerControlPanel first(nullptr);
    PlayerControlPanel second(nullptr);
    // The string form looks the signal up by its written signature, so the argument types must be
    // spelled exactly as in the panel's declaration. A mismatch compiles and shows only at run
    // time, which is why the spy's validity is asserted first.
    QSignalSpy echoed(&second, SIGNAL(transcodingRangeChanged(Ordane::avTime, Ordane::avTime)));
    ASSERT_TRUE(echoed.isValid());
    for (Qt::ConnectionType type : {Qt::DirectConnection, Qt::QueuedConnection}) {
        SCOPED_TRACE(type);
        // A queued connection by name also needs avTime known to Qt's meta-type system, since the
        // arguments are stored until delivery; without that, connect fails while the direct one
        // succeeds.
        EXPECT_TRUE(QObject::connect(&first, SIGNAL(transcodingRangeChanged(Ordane::avTime, Ordane::avTime)),
                                     &second, SLOT(changeTranscodingRange(Ordane::avTime, Ordane::avTime)), type));
    }
    second.changeTranscodingRange(1000000, 5000000);
    // A range set from outside must not be announced again, otherwise two panels connected to each
    // other could keep passing it back and forth.
    EXPECT_EQ(echoed.size(), 0);
}

// Works in two steps: a recording translator first collects the texts a panel asks for while it is
// built, then each locale's catalogue is checked against that list. A text added to the panel is
// thus looked for in every catalogue without being listed here.
TEST(PlayerControlPanelTest, EveryLocaleTranslatesThePanelAndALanguageChangeReachesIt)
{
    RecordingTranslator recorder;
    ASSERT_TRUE(QCoreApplication::installTranslator(&recorder));
    // Installing asks for the application's own texts.
    recorder.asked.clear();
    { PlayerControlPanel panel(nullptr); }
    QCoreApplication::removeTranslator(&recorder);
    // The volume button asks for its own texts in its library's context.
    std::set<std::pair<std::string, std::string>> asked;
    // The set drops repeats: "Previous frame" serves as both name and tool tip and counts once.
    for (const auto& text : recorder.asked) {
        if (text.first == "PlayerControlPanel")
            asked.insert(text);
    }
    // The number of distinct texts in the panel's own context. Adding or removing a translated
    // text on the panel means changing it.
    ASSERT_EQ(asked.size(), 12u);
    EXPECT_EQ(asked.count({"PlayerControlPanel", "WindowedControlPanel"}), 1u);
    EXPECT_EQ(asked.count({"PlayerControlPanel", "Volume level"}), 1u);

    for (const char* locale : kReelforgeLocales) {
        SCOPED_TRACE(locale);
        QTranslator catalogue;
        ASSERT_TRUE(LoadReelforgeCatalogue(catalogue, locale));
        for (const auto& [context, source] : asked) {
            const QString translated = ExpectTranslated(catalogue, locale, context.c_str(), source.c_str());
            // In an English catalogue the translation may equal its source, so only the other
            // locales must differ.
            if (!IsEnglish(locale)) {
                EXPECT_NE(translated, QString::fromStdString(source)) << source;
            }
        }

        // Built before the catalogue is installed, so it starts with the source texts and can gain
        // the translations only by handling the language change.
        PlayerControlPanel panel(nullptr);
        ASSERT_TRUE(QCoreApplication::installTranslator(&catalogue));
        // Installing a translator makes QApplication post the change to the top-level widgets;
        // without sending the posted events here the panel would still show its old texts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        const QPushButton* playPause = NamedChild<QPushButton>(&panel, "PlayPause");
        EXPECT_EQ(playPause->toolTip(), catalogue.translate("PlayerControlPanel", "Play / Pause"));
        EXPECT_EQ(playPause->property("name").toString(), catalogue.translate("PlayerControlPanel", "Play/Pause"));
        EXPECT_EQ(NamedChild<QWidget>(&panel, "volumeControl")->toolTip(),
                  catalogue.translate("PlayerControlPanel", "Volume level"));
        EXPECT_EQ(panel.windowTitle(), catalogue.translate("PlayerControlPanel", "WindowedControlPanel"));
        QCoreApplication::removeTranslator(&catalogue);
        // Removing the translator posts a second change, which must bring the source texts back.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        EXPECT_EQ(playPause->toolTip(), "Play / Pause");
    }
}

// A left marker position in its three forms: microseconds given, ticks held and text shown, with
// the microseconds reported afterwards.
struct UnitsRow
{
    const char* name;
    Ordane::avTime microseconds;
    // Microseconds divided by 1000, rounded down.
    int ticks;
    // The ticks in microseconds again, truncated.
    Ordane::avTime back;
    const char* shown;
};

class PlayerControlPanelUnitsTest : public PlayerControlPanelFixture,
                                    public ::testing::WithParamInterface<UnitsRow>
{
};

TEST_P(PlayerControlPanelUnitsTest, MicrosecondsBecomeTicksAndComeBackAsTheMarkersWholeSeconds)
{
    const UnitsRow& row = GetParam();
    // The rows' ticks assume 1000 per second, so another scale must stop the test here rather than
    // fail on every number.
    ASSERT_EQ(Visible(panel)->ticksPerSecond(), 1000);
    // Longer than the largest row, so that 25 hours still lies left of the right marker at 26
    // hours.
    Load(26 * kHour);
    panel.changeTranscodingRange(row.microseconds, 26 * kHour);
    EXPECT_EQ(panel.GetControlStates().value(PlayerControlPanel::leftEdgeKey).toInt(), row.ticks);
    EXPECT_EQ(LeftEdit(panel)->text(), QString::fromLatin1(row.shown));
    EXPECT_TRUE(ranges.isEmpty()) << "a range shown is not sent back";

    // A marker edit sends its thumb's ticks as microseconds; the move away and back lands on the same ticks.
    AdvancedSliderThumb* left = LeftThumb(panel);
    left->setChecked(true);
    // Setting the same value again would be no change, hence the step away. The first report must
    // already hold the final ticks, so the value in between must not have been sent by itself.
    left->setValue(row.ticks + 1);
    left->setValue(row.ticks);
    ASSERT_TRUE(ranges.wait(kPatienceMs));
    // For 999999 microseconds the thumb holds 999 ticks and reports 999000: the part below a
    // millisecond is lost, the milliseconds are kept although the edit shows 0:00:00.
    EXPECT_EQ(ranges.at(0).at(0).value<Ordane::avTime>(), row.back);
    EXPECT_EQ(ranges.at(0).at(1).value<Ordane::avTime>(), 26 * kHour);
}

// The longest row, 25 hours, is 25 * 3600 * 1000 = 90000000 ticks, and its hours run on past 24
// instead of wrapping to a day.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerControlPanelUnitsTest,
    ::testing::Values(UnitsRow{"Zero", 0, 0, 0, "0:00:00"}, UnitsRow{"OneMicrosecond", 1, 0, 0, "0:00:00"},
                      UnitsRow{"JustBelowASecond", 999999, 999, 999000, "0:00:00"},
                      UnitsRow{"OneSecond", kSecond, 1000, kSecond, "0:00:01"},
                      UnitsRow{"OneHour", kHour, 3600000, kHour, "1:00:00"},
                      UnitsRow{"TwentyFiveHours", 25 * kHour, 90000000, 25 * kHour, "25:00:00"}),
    [](const ::testing::TestParamInfo<UnitsRow>& info) { return std::string(info.param.name); });

// What a source's duration must do to the timeline, the thumbs and the time edits. The timeline's
// maximum is in microseconds and the edits' in seconds.
struct RangeRow
{
    const char* name;
    Ordane::avTime duration;
    bool loaded;
    // With nothing loaded the timeline still spans one second, while the edits' maximum is 0.
    Ordane::avTime visibleMaximum;
    qint64 editMaximum;
    const char* total;
};

class PlayerControlPanelRangeTest : public PlayerControlPanelFixture,
                                    public ::testing::WithParamInterface<RangeRow>
{
};

TEST_P(PlayerControlPanelRangeTest, TheSourcesDurationSetsTheTimelineTheMarkersAndTheTimes)
{
    const RangeRow& row = GetParam();
    // From another source, so that every row changes the range.
    Load(10 * kSecond);
    // Away from zero, so that the unloaded row shows the position really going back to 0.
    Position(4 * kSecond);
    Load(row.duration);

    Ordane::Gui::TimelineSlider* visible = Visible(panel);
    EXPECT_EQ(visible->isEnabled(), row.loaded);
    EXPECT_EQ(visible->toMicroseconds(visible->minimum()), 0);
    EXPECT_EQ(visible->toMicroseconds(visible->maximum()), row.visibleMaximum);
    if (!row.loaded) {
        EXPECT_EQ(visible->value(), 0);
    }
    for (AdvancedSliderThumb* thumb : {LeftThumb(panel), RightThumb(panel)})
        EXPECT_EQ(thumb->isVisible(), row.loaded);
    for (TimeEdit* edit : {LeftEdit(panel), RightEdit(panel)}) {
        EXPECT_EQ(edit->minimumSeconds(), 0);
        EXPECT_EQ(edit->maximumSeconds(), row.editMaximum);
    }
    EXPECT_EQ(Edit(panel, "VisibleProgressEdit")->maximumSeconds(), row.editMaximum);
    EXPECT_EQ(Edit(panel, "TotalEdit")->text(), QString::fromLatin1(row.total));
    // The change of source leaves no seek behind.
    QTest::qWait(300);
    // The wait before this leaves time for a delayed seek; one would mean that clamping the old
    // 4-second position was taken for a user's move.
    EXPECT_TRUE(observer.entries.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, PlayerControlPanelRangeTest,
                         ::testing::Values(RangeRow{"NothingLoaded", 0, false, kSecond, 0, "00:00"},
                                           RangeRow{"SixtySeconds", 60 * kSecond, true, 60 * kSecond, 60, "01:00"},
                                           RangeRow{"TwentyFiveHours", 25 * kHour, true, 25 * kHour, 90000,
                                                    "25:00:00"}),
                         [](const ::testing::TestParamInfo<RangeRow>& info) { return std::string(info.param.name); });

class PlayerControlPanelViewTest : public ::testing::Test
{
protected:
    PlayerControlPanel panel{nullptr};
};

TEST_F(PlayerControlPanelViewTest, AStepBelowOneGoesBackAndAnyOtherForward)
{
    std::vector<std::string> clicks;
    // The name is captured by value because the loop variable is gone by the time the buttons are
    // clicked.
    for (const char* name : {"PrevFrame", "NextFrame"})
        QObject::connect(Button(panel, name), &QPushButton::clicked, [&clicks, name] { clicks.push_back(name); });
    for (int factor : {-1, 0, 1})
        ASSERT_TRUE(QMetaObject::invokeMethod(&panel, "progressSteped", Q_ARG(int, factor)));
    // The factors -1 and 0 both go back; only 1 goes forward.
    EXPECT_EQ(clicks, (std::vector<std::string>{"PrevFrame", "PrevFrame", "NextFrame"}));

    // A key or a wheel notch over any of the three thumbs steps a frame.
    clicks.clear();
    Ordane::Gui::TimelineSlider* visible = Visible(panel);
    // Each thumb's signal is emitted directly, so the check covers the connections from thumbs to
    // buttons and not the handling of keys or the wheel.
    for (AdvancedSliderThumb* thumb : {visible->positionThumb(), LeftThumb(panel), RightThumb(panel)}) {
        emit thumb->stepped(-1);
        emit thumb->stepped(1);
    }
    EXPECT_EQ(clicks, (std::vector<std::string>{"PrevFrame", "NextFrame", "PrevFrame", "NextFrame", "PrevFrame",
                                                "NextFrame"}));
}

// States offered to a panel whose thumbs stand at 10000, 40000 and 25000 ticks, with the values
// expected afterwards. A number equal to its starting value means that the entry was missing or
// had to be ignored.
struct StatesRow
{
    const char* name;
    QMap<QString, QVariant> states;
    int left;
    int right;
    int current;
};

class PlayerControlPanelStatesTest : public PlayerControlPanelFixture,
                                     public ::testing::WithParamInterface<StatesRow>
{
};

TEST_F(PlayerControlPanelStatesTest, TheyCarryTheThreeThumbsToTheOtherPanel)
{
    Load(60 * kSecond);
    panel.changeTranscodingRange(10 * kSecond, 40 * kSecond);
    Position(25 * kSecond);
    const QMap<QString, QVariant> states = panel.GetControlStates();
    EXPECT_EQ(states.value(PlayerControlPanel::leftEdgeKey), QVariant(10000));
    EXPECT_EQ(states.value(PlayerControlPanel::rightEdgeKey), QVariant(40000));
    EXPECT_EQ(states.value(PlayerControlPanel::currentPositionKey), QVariant(25000));

    // As the switcher does: before the other panel is shown the source.
    fullScreen.SetControlStates(states);
    // The values must be held unclamped even before the source is known: 40000 ticks are 40
    // seconds, far beyond the one second an empty timeline spans.
    EXPECT_EQ(fullScreen.GetControlStates(), states);
    logic.GoFullscreen(0);
    // Compared again, because receiving the source sets the range anew and must not move the
    // thumbs just handed over.
    EXPECT_EQ(fullScreen.GetControlStates(), states);
    EXPECT_EQ(Visible(fullScreen)->toMicroseconds(Visible(fullScreen)->maximum()), 60 * kSecond);
    logic.GoWindowed();
}

TEST_P(PlayerControlPanelStatesTest, OnlyTheNumbersOfTheNamedThumbsAreTaken)
{
    const StatesRow& row = GetParam();
    Load(60 * kSecond);
    panel.changeTranscodingRange(10 * kSecond, 40 * kSecond);
    Position(25 * kSecond);
    panel.SetControlStates(row.states);
    EXPECT_EQ(LeftThumb(panel)->value(), row.left);
    EXPECT_EQ(RightThumb(panel)->value(), row.right);
    EXPECT_EQ(Visible(panel)->positionThumb()->value(), row.current);
}

// The keys are case-sensitive, so "leftedgevalue" is ignored, and text that is no number leaves
// the right thumb at 40000 instead of setting it to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerControlPanelStatesTest,
    ::testing::Values(StatesRow{"Empty", {}, 10000, 40000, 25000},
                      StatesRow{"LeftOnly", {{"LeftEdgeValue", 5000}}, 5000, 40000, 25000},
                      StatesRow{"CurrentOnly", {{"CurrentValue", 30000}}, 10000, 40000, 30000},
                      StatesRow{"NotANumber", {{"RightEdgeValue", QString("late")}}, 10000, 40000, 25000},
                      StatesRow{"OtherKeys", {{"Volume", 3}, {"leftedgevalue", 1}}, 10000, 40000, 25000}),
    [](const ::testing::TestParamInfo<StatesRow>& info) { return std::string(info.param.name); });

// The parameter is the panel's width in pixels; the height is fixed at 71 by the tests.
class PlayerControlPanelLayoutTest : public PlayerControlPanelFixture, public ::testing::WithParamInterface<int>
{
protected:
    // Where the two floating edits and the two times stand, as the panel places them.
    void ExpectPlaced()
    {
        const TimeEdit* left = LeftEdit(panel);
        const TimeEdit* right = RightEdit(panel);
        ExpectMarkerEditPlaced(panel, LeftThumb(panel), left, true);
        ExpectMarkerEditPlaced(panel, RightThumb(panel), right, false);
        const TimeEdit* current = Edit(panel, "VisibleProgressEdit");
        const TimeEdit* total = Edit(panel, "TotalEdit");
        EXPECT_EQ(current->pos(), QPoint(2, 2));
        // Measured from the bottom edge: in a panel 71 high, an edit 20 high stands at y = 71 - 2
        // - 20 = 49.
        EXPECT_EQ(total->pos(), QPoint(3, panel.height() - 2 - total->height()));
        // Out of the layout, each as high as its text wants.
        for (const TimeEdit* edit : {current, total, left, right}) {
            EXPECT_EQ(edit->height(), std::max(edit->sizeHint().height(), edit->minimumHeight()))
                << edit->objectName().toStdString();
        }
    }
};

TEST_P(PlayerControlPanelLayoutTest, TheTimesFloatAtTheCornersAndTheMarkersEditsBesideTheirThumbs)
{
    window.resize(GetParam(), 71);
    panel.resize(GetParam(), 71);
    Load(60 * kSecond);
    panel.changeTranscodingRange(10 * kSecond, 50 * kSecond);
    // Checking a thumb shows its edit and hides the other one's, as only one marker is edited at a
    // time.
    LeftThumb(panel)->setChecked(true);
    EXPECT_TRUE(LeftEdit(panel)->isVisible());
    EXPECT_FALSE(RightEdit(panel)->isVisible());
    RightThumb(panel)->setChecked(true);
    EXPECT_FALSE(LeftEdit(panel)->isVisible());
    EXPECT_TRUE(RightEdit(panel)->isVisible());
    ExpectPlaced();

    // A font change places them again once it has gone round.
    for (const char* name : {"VisibleProgressEdit", "TotalEdit", "leftMarkerTimeEdit", "rightMarkerTimeEdit"})
        Edit(panel, name)->move(100, 20);
    QFont font = panel.font();
    font.setPointSize(font.pointSize() + 2);
    panel.setFont(font);
    // The placement follows the font change through the event loop, so the test waits until an
    // edit has left the spot it was moved to.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Edit(panel, "TotalEdit")->pos() != QPoint(100, 20); }, kPatienceMs));
    ExpectPlaced();
}

// A source of an hour or more shows its times as h:mm:ss: the total is as wide as that format wants, and the
// timeline starts beyond both times, so that no thumb at its start covers one.
TEST_P(PlayerControlPanelLayoutTest, TheTimesShowWholeBesideTheTimelinesThumbs)
{
    window.resize(GetParam(), 71);
    panel.resize(GetParam(), 71);
    window.show();
    ASSERT_TRUE(WaitForWindowExposed(&window));
    for (const Ordane::avTime duration : {30 * kSecond, 2 * 3600 * kSecond}) {
        SCOPED_TRACE(duration / kSecond);
        Load(duration);
        const Ordane::Gui::TimelineSlider* timeline = Visible(panel);
        for (const char* name : {"VisibleProgressEdit", "TotalEdit"}) {
            SCOPED_TRACE(name);
            TimeEdit* time = Edit(panel, name);
            // The width is taken before updateStyle recomputes it; a difference would mean that
            // the time was shown cut off or too wide until then.
            const int shown = time->width();
            time->updateStyle();
            EXPECT_EQ(time->width(), shown) << time->text().toStdString();
            for (const AdvancedSliderThumb* thumb : {timeline->positionThumb(), LeftThumb(panel), RightThumb(panel)}) {
                const QRect drawn = timeline->thumbRect(thumb);
                // The thumb's rectangle is in the timeline's coordinates and the edit's in the
                // panel's, so the corner is mapped first.
                EXPECT_FALSE(time->geometry().intersects(QRect(timeline->mapTo(&panel, drawn.topLeft()), drawn.size())));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, PlayerControlPanelLayoutTest, ::testing::Values(454, 542, 900));

// Prefixes the panel's texts, as a catalogue of another language would.
class PrefixingTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // A null string tells Qt that there is no translation here, so texts of other contexts
        // fall through to their source.
        if (QLatin1String(context) != QLatin1String("PlayerControlPanel"))
            return QString();
        return QStringLiteral("[tr] ") + QString::fromUtf8(sourceText);
    }
    // QTranslator reports itself empty when no catalogue file is loaded, and Qt refuses to install
    // an empty translator.
    bool isEmpty() const override { return false; }
};

// Retranslating resets texts on the edits, which must not cost them their formats, range or value.
// It uses no width parameter and so runs once.
TEST_F(PlayerControlPanelLayoutTest, ALanguageChangeRetranslatesAndKeepsTheTimesFormats)
{
    const struct {
        const char* name;
        Ordane::avTime duration;
        const char* current;
        const char* total;
    } cases[] = {{"nothing loaded", 0, "00:00", "00:00"}, {"half a minute", 30 * kSecond, "00:12", "00:30"}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        Load(row.duration);
        // With nothing loaded the maximum is 0, so the 12 seconds must not show and the edit stays
        // at 00:00.
        Position(12 * kSecond);
        PrefixingTranslator translator;
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // Kept now and compared after the translator is removed, so a failing check can't leave
        // the translator installed.
        const QString toolTip = Button(panel, "NextFrame")->toolTip();
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        EXPECT_EQ(toolTip, QStringLiteral("[tr] Next frame"));
        EXPECT_EQ(Button(panel, "NextFrame")->toolTip(), QStringLiteral("Next frame"));
        for (const char* name : {"VisibleProgressEdit", "TotalEdit", "ProgressEdit"}) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Edit(panel, name)->displayFormatList(), QStringList({"mm:ss", "h:mm:ss", "hh:mm:ss"}));
            EXPECT_EQ(Edit(panel, name)->currentFormat(), QStringLiteral("mm:ss"));
            EXPECT_EQ(Edit(panel, name)->maximumSeconds(), row.duration / kSecond);
        }
        EXPECT_EQ(Edit(panel, "VisibleProgressEdit")->text(), QString::fromLatin1(row.current));
        EXPECT_EQ(Edit(panel, "TotalEdit")->text(), QString::fromLatin1(row.total));
    }
}

} // namespace
