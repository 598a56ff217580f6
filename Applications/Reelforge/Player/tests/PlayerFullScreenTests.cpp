/*
 * Drives the player controller through full-screen turns, inactivity expiries, user activity and
 * activity locks, then checks the panels, the override cursor stack and the timer. Expiries are
 * mostly played by calling the controller's handler directly, so a step's result can be read as
 * soon as the call returns; a few cases let the real timer run. Hiding the pointer pushes one
 * blank cursor on an application-wide stack, so a missed or doubled restore would show beyond the
 * player itself. A turn has two halves, the window's and then the controller's, and the fixture's
 * helpers keep them in that order.
 */
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "Applications/Reelforge/Player/tests/PlayerFullScreenFixture.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;

namespace {

// The inactivity timer after a step; the cases play its expiry themselves, after which it may still run.
enum class TimerSeen { running, stopped, any };

// What the user sees after each step.
struct Seen {
    bool panelShown;
    bool pointerHidden;
    TimerSeen timer;
};

struct StateRow {
    const char* title;
    std::function<void()> act;
    Seen seen;
};

// The state table walked in one full-screen session, the pointer's cursor stack checked after every step.
TEST_F(PlayerFullScreenTest, TheStateTableInOneSession)
{
    // Calls the handler without the timer having fired, so a timer that was running may still be
    // running afterwards.
    const auto expire = [this] { controller->OnFullscreenInactivityTimerElapsed(); };
    const StateRow rows[] = {
        {"go full screen", [this] { GoFullScreen(); }, {true, false, TimerSeen::running}},
        {"expiry over the picture", expire, {false, true, TimerSeen::any}},
        {"a second expiry after the surface held and let go",
         [&] {
             // The pointer is already hidden here, so this row would catch a lock and release that
             // made the next expiry push a second blank cursor.
             controller->LockUserActivity(true);
             controller->LockUserActivity(false);
             expire();
         },
         {false, true, TimerSeen::any}},
        {"user activity", [this] { controller->OnUserActivity(); }, {true, false, TimerSeen::running}},
        {"expiry on the audio page",
         [&] {
             // Page 0 is the audio page and page 1, chosen in SetUp, the picture. The page is put
             // back inside the step because the later rows expect the picture.
             m_pages.setCurrentIndex(0);
             expire();
             m_pages.setCurrentIndex(1);
         },
         {true, false, TimerSeen::running}},
        {"expiry with the pointer over the panel",
         [&] {
             // Moves the real pointer, which needs the panel still shown at its place by the row
             // before. It returns to the screen's centre so that later expiries find it off the
             // panel.
             PointAt(m_fullscreenPanel.geometry().center());
             expire();
             PointAt(Screen().geometry().center());
         },
         {true, false, TimerSeen::running}},
        {"the pointer enters the panel", [this] { controller->OnMouseEnteredPanel(); },
         {true, false, TimerSeen::stopped}},
        {"expiry after the pointer left the panel", expire, {false, true, TimerSeen::any}},
        {"leave full screen", [this] { GoWindowed(); }, {false, false, TimerSeen::running}},
        {"an expiry in the window", expire, {false, false, TimerSeen::any}},
    };
    // Each row starts from the state the previous one left, so rows can't be reordered or dropped
    // on their own.
    for (const StateRow& row : rows) {
        SCOPED_TRACE(row.title);
        row.act();
        EXPECT_EQ(m_fullscreenPanel.isVisible(), row.seen.panelShown);
        EXPECT_EQ(PointerHidden(), row.seen.pointerHidden);
        // PointerHidden is true only for exactly one blank cursor. Two of them would read as not
        // hidden and satisfy a row expecting false, so the depth is checked separately.
        EXPECT_LE(OverrideCursors().size(), 1u);
        if (row.seen.timer != TimerSeen::any) {
            EXPECT_EQ(Timer().isActive(), row.seen.timer == TimerSeen::running);
        }
    }
    EXPECT_EQ(Timer().interval(), kTimeoutMs);
    // The timer that leaving full screen started runs out and changes nothing.
    QSignalSpy expired(&Timer(), &QTimer::timeout);
    ASSERT_TRUE(Timer().isActive());
    ASSERT_TRUE(expired.wait(kQtPatienceMs));
    EXPECT_FALSE(m_fullscreenPanel.isVisible());
    EXPECT_TRUE(m_windowedPanel.isVisible());
    EXPECT_EQ(OverrideCursors(), std::vector<Qt::CursorShape>());
    // Holds only if the expiry in the window doesn't start the timer again.
    EXPECT_FALSE(Timer().isActive());
}

class PlayerFullScreenViewTest : public PlayerFullScreenTest,
                                 public ::testing::WithParamInterface<PlayerController::ScreenboxMode> {};

// Each turn sets the view buttons of the panel now in use to the controller's view, and that panel says so.
TEST_P(PlayerFullScreenViewTest, EachTurnShowsTheControllersViewOnThePanelInUse)
{
    const bool input = GetParam() == PlayerController::InputMode;
    // Comes before the panels are set, so whatever this does to them is overwritten with the
    // opposite view and each turn has something to correct.
    controller->SetScreenboxMode(GetParam());
    // The other view on both panels, as the user may have left them.
    m_windowedPanel.SetScreenboxMode(input ? PlayerController::OutputMode : PlayerController::InputMode);
    m_fullscreenPanel.SetScreenboxMode(input ? PlayerController::OutputMode : PlayerController::InputMode);
    for (const bool fullScreen : {true, false}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "windowed");
        PlayerControlPanel& panel = fullScreen ? m_fullscreenPanel : m_windowedPanel;
        // Made anew for each turn and after the setup above, so it counts only what this turn
        // reports. With InputMode the panel in use starts on output and must report once, with
        // input.
        QSignalSpy reported(&panel, &PlayerControlPanel::screenboxModeChanged);
        if (fullScreen)
            GoFullScreen();
        else
            GoWindowed();
        // Stops the case here when nothing was reported, since reading the first entry below would
        // be out of range.
        ASSERT_EQ(reported.count(), 1);
        EXPECT_EQ(reported.at(0).at(0).toInt(), GetParam());
        EXPECT_EQ(NamedChild<QAbstractButton>(&panel, "inputViewMode")->isChecked(), input);
        EXPECT_EQ(NamedChild<QAbstractButton>(&panel, "outputViewMode")->isChecked(), !input);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, PlayerFullScreenViewTest,
                         ::testing::Values(PlayerController::InputMode, PlayerController::OutputMode),
                         [](const ::testing::TestParamInfo<PlayerController::ScreenboxMode>& info) {
                             // The text becomes the end of the test's name, so it must be unique
                             // and free of spaces and punctuation.
                             return std::string(info.param == PlayerController::InputMode ? "Input" : "Output");
                         });

// On each screen there is (two in a run of their own): the player's screen, not the primary one.
TEST_F(PlayerFullScreenTest, TheSurfaceStaysInItsFullScreenWindowAndThePanelLiesAtTheBottomOfThePlayersScreen)
{
    // Fetched once before any turn, so the checks below follow the same widget through every
    // screen.
    QWidget* surface = controller->GetPlayerFrame()->AsWidget();
    const QList<QScreen*> screens = QGuiApplication::screens();
    // Puts in the log how many screens the run covered, as with a single one the loop passes
    // without trying a secondary screen.
    std::printf("screens: %d\n", static_cast<int>(screens.size()));
    for (QScreen* screen : screens) {
        SCOPED_TRACE(screen->name().toStdString());
        m_area.setScreen(screen);
        // Choosing the screen doesn't by itself move a window between screens of one virtual
        // desktop, so the window is also placed there before it goes full screen.
        m_area.move(screen->geometry().topLeft());
        GoFullScreen();
        EXPECT_EQ(surface->window(), &m_area);
        EXPECT_TRUE(m_area.isFullScreen());
        const QRect area = screen->geometry();
        const QRect panel = m_fullscreenPanel.geometry();
        EXPECT_EQ(m_fullscreenPanel.screen(), screen);
        EXPECT_TRUE(m_fullscreenPanel.isVisible());
        EXPECT_TRUE(m_fullscreenPanel.isEnabled());
        EXPECT_EQ(panel.left(), area.left());
        EXPECT_EQ(panel.width(), area.width());
        // QRect's bottom is top plus height minus one on both sides, so the comparison is exact:
        // on a screen 1080 high from 0, both are 1079.
        EXPECT_EQ(panel.bottom(), area.bottom());
        EXPECT_GT(panel.height(), 0);

        GoWindowed();
        EXPECT_EQ(surface->window(), &m_area);
        EXPECT_FALSE(m_fullscreenPanel.isVisible());
        EXPECT_FALSE(m_fullscreenPanel.isEnabled());
    }
}

TEST_F(PlayerFullScreenTest, TheTimerHidesThePanelAndPointerAndAMoveOnThePictureBringsThemBack)
{
    GoFullScreen();
    // The real timer ends this wait, normally after about 60 ms; the ten seconds are only slack
    // for a slow machine.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_fullscreenPanel.isVisible(); }, 10000));
    EXPECT_TRUE(PointerHidden());

    QWidget* surface = controller->GetPlayerFrame()->AsWidget();
    QMouseEvent move(QEvent::MouseMove, QPointF(10, 10), surface->mapToGlobal(QPointF(10, 10)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivered before the call returns, so the checks need no wait. The event stays owned by this
    // function, which is why it can live on the stack.
    QCoreApplication::sendEvent(surface, &move);
    EXPECT_TRUE(m_fullscreenPanel.isVisible());
    EXPECT_EQ(OverrideCursors(), std::vector<Qt::CursorShape>());
    EXPECT_TRUE(Timer().isActive());
}

TEST_F(PlayerFullScreenTest, AnAlertOpenedWhileThePointerIsHiddenHasTheNormalPointer)
{
    // No expiry of its own comes while the alert is open: the case plays them.
    UserSettings().SetInt(Settings::FULLSCREEN_INACTIVITY_TIMEOUT, 600000);
    // The ten-minute timeout far exceeds the ten-second wait inside the alert, and the fixture's
    // destructor forgets the setting again.
    GoFullScreen();
    controller->OnFullscreenInactivityTimerElapsed();
    ASSERT_TRUE(PointerHidden());
    // Starts as blank so that the check after the alert fails if the answering function never ran.
    std::vector<Qt::CursorShape> seenByTheAlert{Qt::BlankCursor};
    // Set up before the alert opens, because exec returns only once the box is closed, which the
    // function does last.
    AnswerModal<QMessageBox>([&](QMessageBox* box) {
        // The pointer comes back when the alert takes the focus, and stays while the alert is open.
        EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::overrideCursor() == nullptr; }, 10000));
        controller->OnFullscreenInactivityTimerElapsed();
        seenByTheAlert = OverrideCursors();
        box->done(QMessageBox::Ok);
    });
    Ordane::Gui::AlertBox::exec(Ordane::Gui::AlertBox::Information, QString(), QStringLiteral("Paused"),
                                QMessageBox::Ok, &m_area);
    EXPECT_EQ(seenByTheAlert, std::vector<Qt::CursorShape>());
    EXPECT_TRUE(m_fullscreenPanel.isVisible());

    // Closed, the alert leaves the player to hide both again.
    controller->OnFullscreenInactivityTimerElapsed();
    EXPECT_TRUE(PointerHidden());
}

struct LockRow {
    const char* title;
    bool fullScreen;
    bool playerShown;
    bool runsAfterUnlock;
};

TEST_F(PlayerFullScreenTest, HoldingStopsTheTimerInAnyModeAndLettingGoRestartsItOnlyWhileThePlayerShows)
{
    const LockRow rows[] = {
        {"windowed, shown", false, true, true},
        {"windowed, hidden", false, false, false},
        {"full screen, shown", true, true, true},
        {"full screen, hidden", true, false, false},
    };
    for (const LockRow& row : rows) {
        SCOPED_TRACE(row.title);
        if (row.fullScreen)
            GoFullScreen();
        m_pages.setVisible(row.playerShown);
        // Gives the timer a reason to run before the lock, so that finding it stopped says
        // something about the lock.
        controller->OnUserActivity();
        controller->LockUserActivity(true);
        EXPECT_FALSE(Timer().isActive());
        controller->LockUserActivity(false);
        EXPECT_EQ(Timer().isActive(), row.runsAfterUnlock);
        // Still held when the next row locks again, and that row releases only once. The third row
        // expects the timer to run after that single release, so locks must not add up.
        controller->LockUserActivity(true);
        m_pages.show();
        if (row.fullScreen)
            GoWindowed();
    }
}

enum class WayOut { leaveFullScreen, clear, destroy };

class PlayerFullScreenWayOutTest : public PlayerFullScreenTest, public ::testing::WithParamInterface<WayOut> {};

// Every way out of a hidden pointer gives it back, once: the stack is empty after it and after more activity.
TEST_P(PlayerFullScreenWayOutTest, GivesThePointerBackOnce)
{
    GoFullScreen();
    controller->OnFullscreenInactivityTimerElapsed();
    ASSERT_TRUE(PointerHidden());
    switch (GetParam()) {
    case WayOut::leaveFullScreen:
        GoWindowed();
        break;
    case WayOut::clear:
        controller->Clear();
        break;
    case WayOut::destroy:
        controller.reset();
        break;
    }
    EXPECT_EQ(OverrideCursors(), std::vector<Qt::CursorShape>());
    // The destroy case has no controller left to call. For the others, later activity must not
    // disturb the emptied stack.
    if (controller) {
        controller->OnUserActivity();
        EXPECT_EQ(OverrideCursors(), std::vector<Qt::CursorShape>());
    }
}

std::string WayOutName(const ::testing::TestParamInfo<WayOut>& info)
{
    switch (info.param) {
    case WayOut::leaveFullScreen:
        return "LeavingFullScreen";
    case WayOut::clear:
        return "Clearing";
    case WayOut::destroy:
        return "Destroying";
    }
    // Reached only by a value outside the enum; it gives every path a return.
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Ways, PlayerFullScreenWayOutTest,
                         ::testing::Values(WayOut::leaveFullScreen, WayOut::clear, WayOut::destroy), WayOutName);

// The controller only asks for a turn through its signal, and the case carries one out itself. A
// double click in the window asks for true; GoFullScreen adds no request; the next double click
// asks for false. That request isn't carried out, so OnGoWindowed is called while still full
// screen and asks for false again, making three.
TEST_F(PlayerFullScreenTest, TheFullScreenRequestsOfThePictureAndOfGoWindowed)
{
    QSignalSpy requests(controller.get(), &PlayerController::FullscreenStateChanged);
    controller->OnVideoPlaybackWidgetDoubleClick();
    GoFullScreen();
    controller->OnVideoPlaybackWidgetDoubleClick();
    controller->OnGoWindowed();
    ASSERT_EQ(requests.count(), 3);
    EXPECT_TRUE(requests.at(0).at(0).toBool());
    EXPECT_FALSE(requests.at(1).at(0).toBool());
    EXPECT_FALSE(requests.at(2).at(0).toBool());
}

} // namespace
