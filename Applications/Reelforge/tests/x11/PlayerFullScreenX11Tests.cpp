#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QItemSelectionModel>
#include <QScreen>
#include <QStackedWidget>
#include <QTest>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/window/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/window/MediatorUnderTest.h"
#include "Applications/Reelforge/tests/window/TestThemes.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;

namespace {

// Generous for a busy machine; a case that waits this long has failed.
constexpr int kPatienceMs = 25000;

// The share of the widget's own pixels that the screen shows where the widget lies.
double Likeness(const QImage& screen, QWidget& widget)
{
    const QImage own = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint origin = widget.mapToGlobal(QPoint(0, 0));
    int same = 0;
    for (int y = 0; y < own.height(); ++y) {
        for (int x = 0; x < own.width(); ++x)
            same += screen.pixel(origin.x() + x, origin.y() + y) == own.pixel(x, y) ? 1 : 0;
    }
    return own.isNull() ? 0 : static_cast<double>(same) / (own.width() * own.height());
}

QImage ShootScreen(QScreen& screen)
{
    return screen.grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
}

struct ShortTimeoutSettings {
    ShortTimeoutSettings()
    {
        UserSettings().SetBool(Settings::walkthroughEnabled, false);
        UserSettings().SetBool(Settings::appPlayerWindowShown, true);
        UserSettings().SetBool(Settings::confirmTrancodingCancel, false);
        UserSettings().SetInt(Settings::FULLSCREEN_INACTIVITY_TIMEOUT, 500);
    }
    ~ShortTimeoutSettings() { ForgetSetting(Settings::FULLSCREEN_INACTIVITY_TIMEOUT); }
};

// The program's window and Mediator with the real engine, devices and surface, a clip playing in the player.
class PlayerFullScreenX11Session {
public:
    PlayerFullScreenX11Session()
    {
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    void Play(const std::string& path)
    {
        window.AddFiles({QString::fromStdString(path)});
        TranscoderModel& model = mediator.GetTranscoder()->GetModel();
        auto* const files = NamedChild<DragDropListView>(&window, "files");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return model.GetItemCount() == 1 && files->model()->rowCount() == 1 &&
                       model.GetItem(model.GetItemUids().front()).GetStatus() !=
                           ITranscoderDataItemInfo::STATUS_ANALYZING;
            },
            kPatienceMs));
        files->clearSelection();
        files->selectionModel()->setCurrentIndex(files->model()->index(0, 0),
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QStackedWidget* pages = window.GetPlayerStackedWidget();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pages->isVisible() && pages->currentIndex() == 1; }, kPatienceMs));
        Player().StartPlayback();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Player().GetStatus() == PlayerController::csPlaying; }, kPatienceMs));
    }

    PlayerController& Player() { return *mediator.GetPlayerController(); }
    QWidget* Picture() { return Player().GetPlayerFrame()->AsWidget(); }

    ShortTimeoutSettings settings;
    MainForm window;
    MediatorUnderTest mediator{window};
};

// The user double-clicks the playing picture, rests the pointer on the panel, moves it onto the picture and waits,
// and presses Esc; one screenshot per theme of the full screen with its panel.
TEST(PlayerFullScreenX11Test, ThePanelLiesAtTheScreensBottomGoesAfterTheTimeoutAndTheWindowComesBack)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    const DefaultTheme restoreTheme;
    for (const std::string& theme : {Ordane::Gui::LookAndFeelManager::themeLight,
                                     Ordane::Gui::LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        ApplyTheme(theme);
        PlayerFullScreenX11Session session;
        ASSERT_NO_FATAL_FAILURE(session.Play(MediaFixture("h264_aac_10s.mp4")));
        QWidget* contents = session.window.GetFullScreenWidget();
        PlayerControlPanel* panel = session.window.GetPlayerFullscreenPlaybackControlPanel();

        QTest::mouseDClick(session.Picture(), Qt::LeftButton);
        QScreen& screen = *contents->screen();
        const QRect area = screen.geometry();
        ASSERT_TRUE(QTest::qWaitFor([&] { return contents->geometry() == area; }, kPatienceMs));
        // Resting on the panel keeps it.
        QCursor::setPos(panel->geometry().center());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return panel->isVisible() && panel->geometry().bottom() == area.bottom(); }, kPatienceMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        EXPECT_EQ(panel->geometry().left(), area.left());
        EXPECT_EQ(panel->geometry().width(), area.width());
        EXPECT_TRUE(area.contains(panel->geometry()));
        QImage shown;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                shown = ShootScreen(screen);
                return Likeness(shown, *panel) > 0.9;
            },
            kPatienceMs));
        SaveScreenshot(shown, "PlayerFullScreenX11-" + Ordane::Gui::Utf8ToQString(theme));
        // The picture fills the rest of the screen.
        EXPECT_GT(Colours(shown, QRect(area.topLeft(), QSize(area.width(), panel->geometry().top() - area.top()))),
                  20);

        QCursor::setPos(area.center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, kPatienceMs));
        EXPECT_TRUE(QTest::qWaitFor([&] { return Likeness(ShootScreen(screen), *panel) < 0.2; }, kPatienceMs));

        QTest::keyClick(session.Picture(), Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !contents->isWindow() && session.window.isVisible(); }, kPatienceMs));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&session.window));
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        PlayerControlPanel* docked = session.window.GetPlayerPlaybackControlPanel();
        EXPECT_TRUE(docked->isVisible());
        EXPECT_TRUE(session.Picture()->isVisible());
        EXPECT_EQ(session.Picture()->window(), &session.window);
        EXPECT_TRUE(QTest::qWaitFor([&] { return Likeness(ShootScreen(screen), *docked) > 0.9; }, kPatienceMs));
    }
}

} // namespace
