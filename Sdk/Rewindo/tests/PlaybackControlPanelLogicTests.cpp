/*
 * Exercises a PlaybackControlPanelSwitcher from two sides: calls such as SetSourceSignal and
 * OnPlay stand for the player, clicks and drags on the panels for the user. The results are read
 * from the panel's widgets and from the reports the observer has recorded. What the calls ending
 * in Signal bring is looked at after DeliverSignals, while OnPlay, OnPause and OnStop are checked
 * straight after the call. Times go in as microseconds and the timeline holds milliseconds, so 10
 * * kSecond appears as 10000. Reports pile up during a test, which is why some steps clear them
 * first.
 */
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEnterEvent>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"
#include "Sdk/Rewindo/tests/PlaybackTestPanel.h"
#include "Sdk/Rewindo/tests/RewindoTestSupport.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::PlaybackControlPanelLogic;
using Ordane::Gui::PlaybackControlPanelSwitcher;
using namespace Ordane::Testing;

namespace {

// A windowed panel on screen and a full-screen one, disabled and hidden as the main window builds it, driven by one
// switcher that reports to a recording observer.
class PlaybackControlPanelLogicTest : public ::testing::Test {
protected:
    PlaybackControlPanelLogicTest()
    {
        fullscreen.setEnabled(false);
        windowed.show();
        // An EXPECT, because GoogleTest's ASSERT macros return from the function and cannot be
        // used in a constructor.
        EXPECT_TRUE(WaitForWindowExposed(&windowed));
        logic.SetEventObserver(&observer);
    }


    // Gives the logic both things the controls depend on, a source and whether it has video, and
    // then delivers them. It leaves no reports behind, so tests can compare the observer's entries
    // right after it.
    void Load(Ordane::avTime duration = 60 * kSecond, bool hasVideo = true)
    {
        logic.SetSourceSignal("/media/clip.mp4", duration);
        logic.OnFile(hasVideo);
        DeliverSignals();
    }

    // The panels and the observer are declared before the switcher, which is given pointers to
    // them, so they are built before it and destroyed after it.
    PlaybackTestPanel windowed;
    PlaybackTestPanel fullscreen;
    RecordingPanelObserver observer;
    PlaybackControlPanelSwitcher logic{nullptr, &windowed, &fullscreen};
};

TEST_F(PlaybackControlPanelLogicTest, EachControlReportsItsId)
{
    Load();
    const struct {
        const char* button;
        std::string report;
    } cases[] = {
        {"PlayPause", "ButtonClicked(1)"},
        {"Stop", "ButtonClicked(2)"},
        {"PrevFrame", "ButtonClicked(3)"},
        {"NextFrame", "ButtonClicked(4)"},
        {"Fullscreen", "CheckboxSwitched(5,true)"},
        {"Repeat", "CheckboxSwitched(6,true)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        observer.entries.clear();
        QTest::mouseClick(windowed.button(c.button), Qt::LeftButton);
        // Comparing the whole list also catches a second report from the same click.
        EXPECT_EQ(observer.entries, PanelReports{c.report});
    }
    observer.entries.clear();
    // Repeat keeps its state: the click in the loop switched it on, so this one reports false.
    QTest::mouseClick(windowed.button("Repeat"), Qt::LeftButton);
    EXPECT_EQ(observer.entries, PanelReports{"CheckboxSwitched(6,false)"});
}

TEST_F(PlaybackControlPanelLogicTest, TheFullscreenSwitchAsksForTheModeItIsNotIn)
{
    Load();
    QTest::mouseClick(windowed.button("Fullscreen"), Qt::LeftButton);
    logic.OnFullscreenSwitched();
    // The mode changes here, not in OnFullscreenSwitched. The click and the call before it
    // therefore both ask for true, and the two after it both ask for false.
    logic.GoFullscreen(0);
    // The fixture disabled this panel, so a report from it also shows that GoFullscreen made it
    // usable.
    QTest::mouseClick(fullscreen.button("Fullscreen"), Qt::LeftButton);
    logic.OnFullscreenSwitched();
    // Left by Esc: the next switch asks for full screen again.
    logic.GoWindowed();
    QTest::mouseClick(windowed.button("Fullscreen"), Qt::LeftButton);
    logic.OnFullscreenSwitched();
    EXPECT_EQ(observer.entries, (PanelReports{"CheckboxSwitched(5,true)", "CheckboxSwitched(5,true)",
                                         "CheckboxSwitched(5,false)", "CheckboxSwitched(5,false)",
                                         "CheckboxSwitched(5,true)", "CheckboxSwitched(5,true)"}));
}

TEST_F(PlaybackControlPanelLogicTest, DisabledControlsReportNothing)
{
    // No source yet: nothing can be played or sought.
    logic.OnFile(true);
    QTest::mouseClick(windowed.button("PlayPause"), Qt::LeftButton);
    QTest::mouseClick(windowed.progress(), Qt::LeftButton);
    // A source without video: no frame steps, no full screen.
    Load(60 * kSecond, false);
    for (const char* name : {"PrevFrame", "NextFrame", "Fullscreen"})
        QTest::mouseClick(windowed.button(name), Qt::LeftButton);
    // The hidden full-screen panel is not the one driven.
    fullscreen.setEnabled(true);
    // With the panel enabled by hand, its silence cannot come from being disabled.
    QTest::mouseClick(fullscreen.button("PlayPause"), Qt::LeftButton);
    EXPECT_EQ(observer.entries, PanelReports{});
}

TEST_F(PlaybackControlPanelLogicTest, EnabledControlsFollowTheSourceAndItsVideo)
{
    // Play and the timeline need a source; frame steps and full screen need video as well, and the
    // first row shows that video alone is not enough. All rows run on the same panel, so the last
    // one must also enable again what "audio only" disabled.
    const struct {
        const char* what;
        bool source;
        bool video;
    } cases[] = {{"no source", false, true}, {"audio only", true, false}, {"video", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        logic.SetSourceSignal(c.source ? "/media/clip.mp4" : "", c.source ? 60 * kSecond : 0);
        logic.OnFile(c.video);
        DeliverSignals();
        EXPECT_EQ(windowed.button("PlayPause")->isEnabled(), c.source);
        EXPECT_EQ(windowed.progress()->isEnabled(), c.source);
        for (const char* name : {"PrevFrame", "NextFrame", "Fullscreen"})
            EXPECT_EQ(windowed.button(name)->isEnabled(), c.source && c.video) << name;
    }
}

TEST_F(PlaybackControlPanelLogicTest, ADragOfTheTimelineSeeksAtEachMoveAndNotAgainAtAnUnchangedRelease)
{
    Load();
    Ordane::Gui::TimelineSlider* progress = windowed.progress();
    // The press has to land on the position thumb for the moves to drag it.
    const QPoint start = progress->thumbRect(progress->positionThumb()).center();
    QTest::mousePress(progress, Qt::LeftButton, Qt::NoModifier, start);
    // The expected positions are read back from the slider, since the value a distance in pixels
    // stands for depends on the timeline's width.
    std::vector<Ordane::avTime> shown;
    for (int dx : {100, 200}) {
        DragTo(progress, start + QPoint(dx, 0));
        shown.push_back(progress->toMicroseconds(progress->value()));
    }
    // Released at the point of the last move, so no third PositionChanged may follow.
    QTest::mouseRelease(progress, Qt::LeftButton, Qt::NoModifier, start + QPoint(200, 0));
    // Makes sure the two moves led to different, rising positions; otherwise the expected reports
    // would prove little.
    ASSERT_LT(0, shown[0]);
    ASSERT_LT(shown[0], shown[1]);
    EXPECT_EQ(observer.entries,
              (PanelReports{"StartPositionChange", "PositionChanged(" + std::to_string(shown[0]) + ")",
                       "PositionChanged(" + std::to_string(shown[1]) + ")", "StopPositionChange"}));
    EXPECT_EQ(windowed.progressEdit()->seconds(), shown[1] / kSecond);
}

TEST_F(PlaybackControlPanelLogicTest, ASimulatedPressMoveAndReleaseSeeksOnce)
{
    Load();
    // The second row sets the value the slider already holds, and one PositionChanged is still
    // expected for it.
    const struct {
        const char* what;
        int ticks;
    } cases[] = {{"moved", 12345}, {"where it stands", 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        observer.entries.clear();
        // Setting the slider down and up again stands for press and release, without mouse events.
        // The 12345 ticks set in between are reported as 12345000 microseconds.
        windowed.progress()->setSliderDown(true);
        windowed.progress()->setValue(c.ticks);
        windowed.progress()->setSliderDown(false);
        EXPECT_EQ(observer.entries,
                  (PanelReports{"StartPositionChange", "PositionChanged(12345000)", "StopPositionChange"}));
    }
}

TEST_F(PlaybackControlPanelLogicTest, PositionsWaitWhileTheUserHoldsTheTimeline)
{
    Load();
    logic.SetPositionSignal(10 * kSecond);
    DeliverSignals();
    windowed.progress()->setSliderDown(true);
    // Drops the StartPositionChange of the press, so that the check below sees just what the
    // incoming position causes.
    observer.entries.clear();
    logic.SetPositionSignal(30 * kSecond);
    DeliverSignals();
    // Still the 10 s from before the press, not the 30 s that arrived during it.
    EXPECT_EQ(windowed.progress()->value(), 10000);
    EXPECT_EQ(windowed.progressEdit()->seconds(), 10);
    EXPECT_EQ(observer.entries, PanelReports{});
    windowed.progress()->setSliderDown(false);
    // A new position shows that updates work again after the release. What becomes of the 30 s
    // sent during the hold is not checked.
    logic.SetPositionSignal(40 * kSecond);
    DeliverSignals();
    EXPECT_EQ(windowed.progress()->value(), 40000);
    EXPECT_EQ(windowed.progressEdit()->seconds(), 40);
}

TEST_F(PlaybackControlPanelLogicTest, TheSourceSetsTheRangeAndTheEdits)
{
    // The timeline keeps the fraction that the edits drop: 90.5 s gives 90500 ticks but 90 seconds
    // and "01:30". 25 hours are 90000 seconds and must not wrap at a day, and a negative duration
    // counts as zero.
    const struct {
        const char* path;
        Ordane::avTime duration;
        int maximumTicks;
        qint64 seconds;
        QString total;
    } cases[] = {
        {"/media/clip.mp4", 90 * kSecond + 500000, 90500, 90, "01:30"},
        {"/media/long.mkv", 25 * 3600 * kSecond, 90000000, 90000, "25:00:00"},
        {"", 0, 0, 0, "00:00"},
        {"/media/broken.mp4", -5 * kSecond, 0, 0, "00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        logic.SetSourceSignal(c.path, c.duration);
        DeliverSignals();
        EXPECT_EQ(windowed.progress()->minimum(), 0);
        EXPECT_EQ(windowed.progress()->maximum(), c.maximumTicks);
        EXPECT_EQ(windowed.progressEdit()->maximumSeconds(), c.seconds);
        EXPECT_EQ(windowed.totalEdit()->maximumSeconds(), c.seconds);
        EXPECT_EQ(windowed.totalEdit()->seconds(), c.seconds);
        EXPECT_EQ(windowed.totalEdit()->text(), c.total);
    }
}

TEST_F(PlaybackControlPanelLogicTest, PositionsAreShownWithinTheDurationAndTheLatestWins)
{
    Load(60 * kSecond);
    // The duration is 60 s, so -3 s is shown as 0 and 75 s as 60000. 12.345678 s becomes 12345
    // ticks, cut off rather than rounded up to 12346, and 12 whole seconds in the edit.
    const struct {
        Ordane::avTime position;
        int ticks;
    } cases[] = {{-3 * kSecond, 0}, {75 * kSecond, 60000}, {12 * kSecond + 345678, 12345}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        logic.SetPositionSignal(c.position);
        DeliverSignals();
        EXPECT_EQ(windowed.progress()->value(), c.ticks);
        EXPECT_EQ(windowed.progressEdit()->seconds(), c.ticks / 1000);
    }
    // All three are sent before anything is delivered, so the last one, 22 s, must stand.
    for (int second : {20, 21, 22})
        logic.SetPositionSignal(second * kSecond);
    DeliverSignals();
    EXPECT_EQ(windowed.progress()->value(), 22000);
    // A position left for the old source is not shown in the new one.
    logic.SetPositionSignal(50 * kSecond);
    // Had the 50 s been carried over and limited to the new 40 s, the timeline would show 40000.
    // The 22000 it holds fits the new range and stays.
    logic.SetSourceSignal("/media/other.mp4", 40 * kSecond);
    DeliverSignals();
    EXPECT_EQ(windowed.progress()->value(), 22000);
    // Positions and sources set by the player are not reported back as the user's changes.
    EXPECT_EQ(observer.entries, PanelReports{});
}

TEST_F(PlaybackControlPanelLogicTest, PlayPauseAndStopSetIsPlayAndRepolishTheButton)
{
    // Gives the property a visible effect. The minimum width follows isPlay only if the button is
    // polished again after the change; setting the property alone would leave the old width.
    windowed.setStyleSheet("QPushButton#PlayPause[isPlay=\"false\"] { min-width: 71px; }");
    Load();
    // Moves away from zero, so that the return to the start on stop can be seen at the end.
    logic.SetPositionSignal(30 * kSecond);
    DeliverSignals();
    QAbstractButton* playPause = windowed.button("PlayPause");
    EXPECT_TRUE(playPause->property("isPlay").toBool());
    // isPlay is false while playing and true when paused or stopped. The rows run in sequence on
    // one button, so each changes the value the row before left, and the rule's width must come
    // and go with it.
    const struct {
        const char* what;
        void (PlaybackControlPanelLogic::*slot)();
        bool isPlay;
    } cases[] = {{"play", &PlaybackControlPanelLogic::OnPlay, false},
                 {"pause", &PlaybackControlPanelLogic::OnPause, true},
                 {"play again", &PlaybackControlPanelLogic::OnPlay, false},
                 {"stop", &PlaybackControlPanelLogic::OnStop, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        (logic.*c.slot)();
        EXPECT_EQ(playPause->property("isPlay").toBool(), c.isPlay);
        // The rule's width, padding included, only while it matches.
        EXPECT_EQ(playPause->minimumWidth() >= 71, !c.isPlay);
    }
    // Read without another delivery: OnStop itself has put the timeline and the edit back to zero.
    EXPECT_EQ(windowed.progress()->value(), 0);
    EXPECT_EQ(windowed.progressEdit()->seconds(), 0);
}

TEST_F(PlaybackControlPanelLogicTest, TheVolumeButtonShowsTheSignalsAndReportsTheUsersChanges)
{
    Load();
    logic.SetAudioVolumeSignal(40);
    logic.MuteAudioSignal(true);
    DeliverSignals();
    EXPECT_EQ(windowed.volume()->volume(), 40);
    EXPECT_TRUE(windowed.volume()->isMuted());
    // Volume and mute set from the player's side must not come back as reports.
    EXPECT_EQ(observer.entries, PanelReports{});
    // Works the button's own child widgets, as a user would. Mute is on from the signal above, so
    // the click turns it off and reports false.
    windowed.volume()->findChild<QSlider*>("volumeSlider")->setValue(55);
    windowed.volume()->findChild<QToolButton*>("muteToggle")->click();
    EXPECT_EQ(observer.entries, (PanelReports{"AudioVolumeChanged(55)", "AudioMuted(false)"}));
}

TEST_F(PlaybackControlPanelLogicTest, ThePointerEnteringAndLeavingThePanelIsReported)
{
    // The events are sent straight to the widgets, so the test does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), windowed.mapToGlobal(QPointF(5, 5)));
    QApplication::sendEvent(&windowed, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&windowed, &leave);
    // Not the driven panel.
    QApplication::sendEvent(&fullscreen, &enter);
    EXPECT_EQ(observer.entries, (PanelReports{"MouseEnteredPanel", "MouseLeftPanel"}));
}

TEST_F(PlaybackControlPanelLogicTest, ADetachedObserverHearsNothing)
{
    Load();
    // The observer object stays alive and could still record, so an empty list shows that it was
    // really detached. The calls below must also manage with no observer at all.
    logic.SetEventObserver(nullptr);
    QTest::mouseClick(windowed.button("PlayPause"), Qt::LeftButton);
    logic.OnFullscreenSwitched();
    windowed.progress()->setSliderDown(true);
    windowed.progress()->setSliderDown(false);
    EXPECT_EQ(observer.entries, PanelReports{});
}

TEST_F(PlaybackControlPanelLogicTest, APanelIsDrivenWhereItCanBeWithOneWarningPerMissingChild)
{
    LogRecorder warnings(google::GLOG_WARNING);
    PlaybackTestPanel partial({"TotalEdit", "PlayPause", "Stop", "Repeat"});
    // The name is quoted in the warnings, so it is set before the switcher gets the panel.
    partial.setObjectName("partialPanel");
    // There is no full-screen panel here, and GoFullscreen and GoWindowed below have to cope with
    // that.
    PlaybackControlPanelSwitcher partialLogic(nullptr, &partial, nullptr);
    partialLogic.SetSourceSignal("/media/clip.mp4", 30 * kSecond);
    partialLogic.SetPositionSignal(5 * kSecond);
    partialLogic.OnPlay();
    partialLogic.OnFile(true);
    partialLogic.GoFullscreen(0);
    partialLogic.GoWindowed();
    DeliverSignals();
    EXPECT_EQ(partial.progress()->maximum(), 30000);
    EXPECT_EQ(partial.progress()->value(), 5000);
    EXPECT_EQ(partial.progressEdit()->seconds(), 5);
    // The warnings are compared whole and in order. There is one for TotalEdit and one for
    // PlayPause, even though OnPlay and the mode switches come later; Stop and Repeat, also in the
    // list given to the panel, get none.
    EXPECT_EQ(warnings.Messages(),
              (std::vector<std::string>{
                  "The playback control panel \"partialPanel\" has no time edit \"TotalEdit\"; it is driven "
                  "without it.",
                  "The playback control panel \"partialPanel\" has no button \"PlayPause\"; it is driven without "
                  "it."}));
}

TEST_F(PlaybackControlPanelLogicTest, PositionsFromEightThreadsReachTheTimelineOnlyOnTheGuiThread)
{
    // An hour leaves room for 1234 s. The threads go no further than 7 * 1000 + 999 = 7999 ms, so
    // the final 1234000 cannot come from them.
    Load(3600 * kSecond);
    constexpr int kThreads = 8;
    constexpr int kCalls = 1000;
    // Counts the threads still sending; the loop below handles events until it reaches zero.
    std::atomic<int> running{kThreads};
    std::vector<std::thread> threads;
    // t is captured by value, because the loop goes on changing it while the threads run.
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kCalls; ++i)
                logic.SetPositionSignal(Ordane::avTime(t * kCalls + i) * 1000);
            --running;
        });
    // The GUI thread shows positions while they come.
    while (running > 0)
        QCoreApplication::processEvents();
    // Joining them all before the last call is what makes 1234 s the latest position for certain.
    for (auto& thread : threads)
        thread.join();
    // The last call of all, made after every other one.
    std::thread([&] { logic.SetPositionSignal(1234 * kSecond); }).join();
    // Keeps the event loop running while it waits, since the position sent from the other thread
    // is shown from there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return windowed.progress()->value() == 1234000; }, kQtPatienceMs));
    EXPECT_EQ(windowed.progressEdit()->seconds(), 1234);
    EXPECT_EQ(observer.entries, PanelReports{});
}

} // namespace
