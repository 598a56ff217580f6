/*
 * Takes the preview window through a full-screen round trip under xcb, once per theme, with
 * simulated clicks and keys and a moved pointer. Widget state is polled first and the screen's
 * pixels after it, because a widget can report a change before the X server shows it. The steps
 * depend on each other: the panel has to be seen before its hiding means anything, and Esc is
 * pressed only once it has gone.
 */
#include <string>

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/x11/PreviewWindow.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;

namespace {

// The user double-clicks the playing picture, rests the pointer on the panel, moves it onto the picture and waits,
// and presses Esc; one screenshot per theme of the full screen with its panel.
class PlayerFullScreenX11Test : public PreviewWindowTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs after a failed ASSERT as well, so the short timeout doesn't leak into later tests.
    ~PlayerFullScreenX11Test() override { ForgetSetting(Settings::FULLSCREEN_INACTIVITY_TIMEOUT); }

    QWidget* Picture() { return Player().GetPlayerFrame()->AsWidget(); }
};

TEST_P(PlayerFullScreenX11Test, ThePanelLiesAtTheScreensBottomGoesAfterTheTimeoutAndTheWindowComesBack)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const std::string theme = GetParam();
    // The call goes by name, so a renamed slot or another argument type shows up only here, as a
    // false result at run time.
    ASSERT_TRUE(QMetaObject::invokeMethod(&mediator, "HandleThemeChange", Q_ARG(std::string, theme)));
    UserSettings().SetInt(Settings::FULLSCREEN_INACTIVITY_TIMEOUT, 500);
    Show(MediaFixture("h264_aac_10s.mp4"));
    Player().StartPlayback();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player().GetStatus() == PlayerController::csPlaying; }, kPatienceMs));
    QWidget* contents = window.GetFullScreenWidget();
    PlayerControlPanel* panel = window.GetPlayerFullscreenPlaybackControlPanel();

    QTest::mouseDClick(Picture(), Qt::LeftButton);
    QScreen& screen = *contents->screen();
    const QRect area = screen.geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents->geometry() == area; }, kPatienceMs));
    // Resting on the panel keeps it.
    QCursor::setPos(panel->geometry().center());
    // QRect::bottom() is top + height - 1 on both sides, so equality means flush: on a screen 1080
    // high starting at 0, both give 1079.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible() && panel->geometry().bottom() == area.bottom(); },
                                kPatienceMs));
    ASSERT_TRUE(WaitForWindowExposed(panel));
    EXPECT_EQ(panel->geometry().left(), area.left());
    EXPECT_EQ(panel->geometry().width(), area.width());
    EXPECT_TRUE(area.contains(panel->geometry()));
    QImage shown;
    // Each poll overwrites the image, so the checks below use the last shot taken, the matching
    // one if the wait succeeded.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown = ShootScreen(screen);
            return Likeness(shown, *panel) > 0.9;
        },
        kPatienceMs));
    SaveScreenshot(shown, "PlayerFullScreenX11-" + QString::fromStdString(theme));
    // The picture over the rest of the screen.
    EXPECT_GT(Colours(shown, QRect(area.topLeft(), QSize(area.width(), panel->geometry().top() - area.top()))), 20);

    QCursor::setPos(area.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Likeness(ShootScreen(screen), *panel) < 0.2; }, kPatienceMs));

    QTest::keyClick(Picture(), Qt::Key_Escape);
    // No longer being a window of its own shows that the contents were put back under a parent.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !contents->isWindow() && window.isVisible(); }, kPatienceMs));
    ASSERT_TRUE(WaitForWindowExposed(&window));
    // A null pointer means no override cursor is left on the application's stack after full
    // screen.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    PlayerControlPanel* docked = window.GetPlayerPlaybackControlPanel();
    EXPECT_TRUE(docked->isVisible());
    EXPECT_TRUE(Picture()->isVisible());
    EXPECT_EQ(Picture()->window(), &window);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Likeness(ShootScreen(screen), *docked) > 0.9; }, kPatienceMs));
}

// Each value serves as theme name, test name suffix and part of the screenshot's name.
INSTANTIATE_TEST_SUITE_P(Themes, PlayerFullScreenX11Test, ::testing::Values("Light", "Dark"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
