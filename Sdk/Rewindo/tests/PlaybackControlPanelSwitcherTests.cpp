/*
 * Drives a PlaybackControlPanelSwitcher between a windowed and a full-screen panel and checks
 * which one it drives, what state it hands over, how the panels slide, and what happens when a
 * panel or the switcher is deleted. A shared fixture builds the panels, a recording observer and
 * the switcher; each case calls the switcher and then reads the panels' widgets or the observer's
 * entries. Signal operations leave their effect as posted events, so a case calls DeliverSignals
 * before it reads what they changed. A mode switch needs no delivery, and its result is read at
 * once.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"
#include "Sdk/Rewindo/tests/PlaybackTestPanel.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::PlaybackControlPanelSwitcher;
using namespace Ordane::Testing;

namespace {

// The main window with its windowed panel, and the full-screen panel without parent, disabled, as the main window
// builds them.
class PlaybackControlPanelSwitcherTest : public ::testing::Test {
protected:
    // The window must be on screen before a case starts: a child counts as visible only while its
    // window is, and the cursor cases map panel points to the screen.
    PlaybackControlPanelSwitcherTest()
    {
        window.setGeometry(50, 50, 700, 300);
        auto* layout = new QVBoxLayout(&window);
        layout->addStretch();
        // The layout makes the panel a child of the window, which then owns it and deletes it.
        layout->addWidget(windowed);
        windowed->SetStates(100, 2000, 700);
        fullscreen->setEnabled(false);
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
        switcher.SetEventObserver(&observer);
        // Short, but not zero: a slide is still under way right after Hide returns, yet ends well
        // within the waits of the cases.
        switcher.SetShowHideDuration(30);
        // Away from the panels: the pointer comes to them only where a case puts it.
        QCursor::setPos(0, 0);
    }

    static QRect ScreenArea(int index) { return QGuiApplication::screens().at(index)->geometry(); }

    QWidget window;
    PlaybackTestPanel* windowed = new PlaybackTestPanel;
    // Has no parent, so this pointer is its owner; a case resets it to delete the panel early.
    std::unique_ptr<PlaybackTestPanel> fullscreen = std::make_unique<PlaybackTestPanel>();
    RecordingPanelObserver observer;
    // Declared last, so it is built after the panels it receives and destroyed before them and the
    // observer.
    PlaybackControlPanelSwitcher switcher{nullptr, windowed, fullscreen.get()};
};

TEST_F(PlaybackControlPanelSwitcherTest, FullScreenMakesTheFullScreenPanelTheDrivenOne)
{
    // The length is in microseconds: 60 s is 60000000, which the slider shows as 60000 ticks of a
    // millisecond.
    switcher.SetSourceSignal("/media/clip.mp4", 60 * kSecond);
    switcher.SetPositionSignal(10 * kSecond);
    switcher.SetAudioVolumeSignal(35);
    switcher.OnFile(true);
    switcher.OnPlay();
    // Delivered before the switch, so that the windowed panel holds 10000, the value it must still
    // show at the end.
    DeliverSignals();
    switcher.GoFullscreen(0);
    EXPECT_EQ(switcher.GetPlaybackControlPanel(), fullscreen.get());
    EXPECT_TRUE(fullscreen->isVisible());
    EXPECT_TRUE(fullscreen->isEnabled());
    EXPECT_TRUE(fullscreen->isWindow());
    // The full-screen panel was built with 0, 0, 0, so being equal now means that 100, 2000 and
    // 700 were handed over.
    EXPECT_EQ(fullscreen->GetControlStates(), windowed->GetControlStates());
    const QRect area = ScreenArea(0);
    EXPECT_EQ(fullscreen->geometry().bottom(), area.bottom());
    EXPECT_EQ(fullscreen->geometry().left(), area.left());
    EXPECT_EQ(fullscreen->width(), area.width());
    // It was given the logic's whole state.
    EXPECT_EQ(fullscreen->progress()->maximum(), 60000);
    EXPECT_EQ(fullscreen->progress()->value(), 10000);
    EXPECT_EQ(fullscreen->totalEdit()->seconds(), 60);
    // The property is false while playing, since OnPlay came before.
    EXPECT_FALSE(fullscreen->button("PlayPause")->property("isPlay").toBool());
    EXPECT_TRUE(fullscreen->button("NextFrame")->isEnabled());
    EXPECT_EQ(fullscreen->volume()->volume(), 35);
    // From now on it alone shows positions and reports.
    switcher.SetPositionSignal(20 * kSecond);
    DeliverSignals();
    EXPECT_EQ(fullscreen->progress()->value(), 20000);
    EXPECT_EQ(windowed->progress()->value(), 10000);
    QTest::mouseClick(windowed->button("PlayPause"), Qt::LeftButton);
    QTest::mouseClick(fullscreen->button("NextFrame"), Qt::LeftButton);
    // The click on the windowed panel left no entry; the single one comes from NextFrame, whose id
    // is 4.
    EXPECT_EQ(observer.entries, PanelReports{"ButtonClicked(4)"});
}

TEST_F(PlaybackControlPanelSwitcherTest, WindowedHandsTheStatesBackAndHidesTheFullScreenPanel)
{
    // The round trip must end with the windowed panel as visible as it began, so both beginnings
    // are tried.
    for (bool windowedShown : {true, false}) {
        SCOPED_TRACE(windowedShown);
        windowed->setVisible(windowedShown);
        switcher.GoFullscreen(0);
        // Different from the windowed panel's 100, 2000, 700, so the comparison below proves a
        // copy back and not a leftover.
        fullscreen->SetStates(300, 1500, 900);
        switcher.GoWindowed();
        EXPECT_EQ(switcher.GetPlaybackControlPanel(), windowed);
        EXPECT_FALSE(fullscreen->isVisible());
        EXPECT_FALSE(fullscreen->isEnabled());
        EXPECT_EQ(windowed->isVisible(), windowedShown);
        EXPECT_EQ(windowed->GetControlStates(), fullscreen->GetControlStates());
        switcher.SetSourceSignal("/media/clip.mp4", 60 * kSecond);
        switcher.SetPositionSignal(30 * kSecond);
        DeliverSignals();
        EXPECT_EQ(windowed->progress()->value(), 30000);
        // Restores the first values, so that the second round again starts from states unlike 300,
        // 1500, 900.
        windowed->SetStates(100, 2000, 700);
    }
}

TEST_F(PlaybackControlPanelSwitcherTest, SwitchingToTheModeInUseChangesNothing)
{
    switcher.GoWindowed();
    EXPECT_FALSE(fullscreen->isEnabled());
    EXPECT_FALSE(fullscreen->isVisible());
    switcher.GoFullscreen(0);
    // Marks that a second real switch would wipe out: handing over states would bring 1, 2, 3 to
    // the full-screen panel, and placing it would move it from 10, 10.
    windowed->SetStates(1, 2, 3);
    fullscreen->move(10, 10);
    switcher.GoFullscreen(0);
    // Never given to the switcher; it only supplies the expected map.
    PlaybackTestPanel first;
    first.SetStates(100, 2000, 700);
    EXPECT_EQ(fullscreen->GetControlStates(), first.GetControlStates());
    EXPECT_EQ(fullscreen->pos(), QPoint(10, 10));
    EXPECT_EQ(switcher.GetPlaybackControlPanel(), fullscreen.get());
}

TEST_F(PlaybackControlPanelSwitcherTest, AScreenIndexOutsideTheScreensStandsForThePrimaryScreen)
{
    const QRect primary = QGuiApplication::primaryScreen()->geometry();
    // With one screen these are -1, 1 and 99: below the list, just past its end and far past it.
    for (int screen : {-1, int(QGuiApplication::screens().size()), 99}) {
        SCOPED_TRACE(screen);
        switcher.GoFullscreen(screen);
        EXPECT_EQ(fullscreen->screen(), QGuiApplication::primaryScreen());
        EXPECT_EQ(fullscreen->geometry().bottom(), primary.bottom());
        EXPECT_EQ(fullscreen->width(), primary.width());
        // Needed between the rounds, because GoFullscreen does nothing while full screen is in use
        // and the next index would go untested.
        switcher.GoWindowed();
    }
}

TEST_F(PlaybackControlPanelSwitcherTest, TheCursorIsOverTheActivePanelOnlyInsideItsRectangle)
{
    const auto inside = [](const QWidget* panel) { return panel->mapToGlobal(panel->rect().center()); };
    // Five pixels above the panel's top edge, so just outside its rectangle.
    const auto outside = [](const QWidget* panel) { return panel->mapToGlobal(QPoint(0, -5)); };
    QCursor::setPos(inside(windowed));
    EXPECT_TRUE(switcher.IsCursorOverPanel());
    QCursor::setPos(outside(windowed));
    EXPECT_FALSE(switcher.IsCursorOverPanel());
    switcher.GoFullscreen(0);
    QCursor::setPos(inside(fullscreen.get()));
    EXPECT_TRUE(switcher.IsCursorOverPanel());
    QCursor::setPos(outside(fullscreen.get()));
    EXPECT_FALSE(switcher.IsCursorOverPanel());
    // Over the windowed panel, which is not the active one now.
    QCursor::setPos(inside(windowed));
    EXPECT_FALSE(switcher.IsCursorOverPanel());
}

TEST_F(PlaybackControlPanelSwitcherTest, InFullScreenThePanelSlidesOutAndInAgain)
{
    switcher.GoFullscreen(0);
    const QPoint shown = fullscreen->pos();
    switcher.Hide();
    // Hide only starts the slide; the panel stays visible until it has moved out.
    EXPECT_TRUE(fullscreen->isVisible());
    // The wait runs the event loop, which the slide needs to advance, and returns as soon as the
    // panel is hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !fullscreen->isVisible(); }, 5000));
    switcher.Hide();
    EXPECT_FALSE(fullscreen->isVisible());
    switcher.Show();
    // Visible from the start of the slide in; only the position arrives later.
    EXPECT_TRUE(fullscreen->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return fullscreen->pos() == shown; }, 5000));
    // Shown at once without a duration.
    switcher.SetShowHideDuration(0);
    switcher.Hide();
    EXPECT_FALSE(fullscreen->isVisible());
    switcher.Show();
    EXPECT_TRUE(fullscreen->isVisible());
    EXPECT_EQ(fullscreen->pos(), shown);
}

TEST_F(PlaybackControlPanelSwitcherTest, WindowedShowAndHideDoNothing)
{
    // Without a duration a wrong effect would show at once, with nothing to wait for.
    switcher.SetShowHideDuration(0);
    switcher.Hide();
    EXPECT_TRUE(windowed->isVisible());
    windowed->hide();
    switcher.Show();
    EXPECT_FALSE(windowed->isVisible());
    EXPECT_FALSE(fullscreen->isVisible());
}

TEST_F(PlaybackControlPanelSwitcherTest, APanelDeletedByItsOwnerIsLeftAlone)
{
    switcher.SetSourceSignal("/media/clip.mp4", 60 * kSecond);
    DeliverSignals();
    // Deletes the panel while the switcher still refers to it.
    fullscreen.reset();
    switcher.GoFullscreen(0);
    EXPECT_EQ(switcher.GetPlaybackControlPanel(), nullptr);
    // No panel can show this now, but the position is kept: the windowed panel shows 5000 as soon
    // as GoWindowed makes it active.
    switcher.SetPositionSignal(5 * kSecond);
    switcher.OnPlay();
    switcher.OnFullscreenSwitched();
    switcher.Show();
    switcher.Hide();
    DeliverSignals();
    EXPECT_FALSE(switcher.IsCursorOverPanel());
    switcher.GoWindowed();
    EXPECT_EQ(switcher.GetPlaybackControlPanel(), windowed);
    EXPECT_EQ(windowed->progress()->value(), 5000);
    // Deleting the child also takes it out of the window, which will not delete it again.
    delete windowed;
    switcher.SetPositionSignal(6 * kSecond);
    switcher.OnStop();
    switcher.OnFile(false);
    switcher.GoFullscreen(0);
    switcher.GoWindowed();
    DeliverSignals();
    EXPECT_EQ(switcher.GetPlaybackControlPanel(), nullptr);
    // The whole case leaves this one report, though no widget was clicked.
    EXPECT_EQ(observer.entries, PanelReports{"CheckboxSwitched(5,false)"});
}

TEST_F(PlaybackControlPanelSwitcherTest, ASwitcherWithoutPanelsDrivesNothing)
{
    PlaybackControlPanelSwitcher empty(nullptr);
    empty.SetEventObserver(&observer);
    empty.SetSourceSignal("/media/clip.mp4", 60 * kSecond);
    empty.SetPositionSignal(5 * kSecond);
    empty.OnPlay();
    empty.OnFile(true);
    empty.GoFullscreen(0);
    empty.Show();
    empty.Hide();
    EXPECT_FALSE(empty.IsCursorOverPanel());
    empty.GoWindowed();
    DeliverSignals();
    EXPECT_EQ(empty.GetPlaybackControlPanel(), nullptr);
    // Panels given later are driven from then on.
    empty.InitializeWithWidgets(windowed, nullptr);
    // The position given while there were no panels was kept and is shown by the initialization
    // itself, with no delivery in between.
    EXPECT_EQ(windowed->progress()->value(), 5000);
    EXPECT_EQ(observer.entries, PanelReports{});
}

TEST_F(PlaybackControlPanelSwitcherTest, ASignalLeftJustBeforeTheSwitcherGoesReachesNothing)
{
    // A second switcher on the fixture's panels, held by pointer so that it can end before its
    // last signal is delivered.
    auto doomed = std::make_unique<PlaybackControlPanelSwitcher>(nullptr, windowed, fullscreen.get());
    doomed->SetSourceSignal("/media/clip.mp4", 60 * kSecond);
    DeliverSignals();
    doomed->SetPositionSignal(7 * kSecond);
    doomed.reset();
    DeliverSignals();
    // A late delivery would have made this 7000.
    EXPECT_EQ(windowed->progress()->value(), 0);
}

} // namespace
