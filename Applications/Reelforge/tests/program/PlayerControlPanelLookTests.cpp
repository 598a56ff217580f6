/*
 * Photographs the docked player bar in the light and the dark theme and checks that its buttons
 * are visible, lie inside the picture and are really drawn. For each theme a fresh window is built
 * after the theme is applied, gets a clip, shows the player and is grabbed once the dock is
 * visible. The volume popup is opened after the grab, so it does not appear in the shot. The two
 * shots are compared at the end, which catches a theme that changed nothing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDockWidget>
#include <QFrame>
#include <QGuiApplication>
#include <QImage>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/program/ConversionRoadWindow.h"
#include "Applications/Reelforge/tests/program/TestThemes.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Rewindo/VolumeButton.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using namespace Ordane::Testing;

namespace {

// The widget's rectangle in the dock's coordinates, which are the grabbed image's.
QRect AreaIn(const QWidget& dock, const QWidget& widget)
{
    return QRect(widget.mapTo(&dock, QPoint(0, 0)), widget.size());
}

// The player dock of the window with a clip in the list, in the theme: its picture, once its parts are checked.
QImage ShootPlayer(const std::string& theme)
{
    // The theme goes in before the window exists, so the widgets are created under it.
    ApplyTheme(theme);
    ConversionRoadWindow road;
    EXPECT_EQ(road.Add({MediaFixture("h264_aac.mp4")}).size(), 1u);
    road.window.ShowPlayer(true);
    auto* dock = NamedChild<QDockWidget>(&road.window, "playerContainer");
    EXPECT_TRUE(QTest::qWaitFor([&] { return dock->isVisible(); }, ConversionRoadWindow::kPatienceMs));
    // Handles the events still pending after the dock became visible, so that layout and painting
    // are settled before the grab.
    QCoreApplication::processEvents();

    const QImage shot = dock->grab().toImage();
    SaveScreenshot(shot, "PlayerControlPanel-" + Utf8ToQString(theme));
    const PlayerControlPanel* panel = road.window.GetPlayerPlaybackControlPanel();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(shot.rect().contains(AreaIn(*dock, *panel)));
    for (const char* name : {"PrevFrame", "PlayPause", "NextFrame", "volumeControl"}) {
        SCOPED_TRACE(name);
        const QWidget* button = NamedChild<QWidget>(panel, name);
        EXPECT_TRUE(button->isVisible());
        const QRect area = AreaIn(*dock, *button);
        EXPECT_FALSE(area.isEmpty());
        EXPECT_TRUE(shot.rect().contains(area));
        // A picture, not one flat face.
        EXPECT_GT(Colours(shot, area), 2);
    }

    auto* volume = NamedChild<Ordane::Gui::VolumeButton>(panel, "volumeControl");
    // A real click opens the popup, so the button's own handling is tested and not just the popup
    // widget.
    QTest::mouseClick(volume, Qt::LeftButton);
    auto* popup = NamedChild<QFrame>(volume, "volumePopup");
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, ConversionRoadWindow::kPatienceMs));
    // A top-level window's frame geometry is in global coordinates, as the screen's is, so the two
    // can be compared directly even with several screens.
    EXPECT_TRUE(volume->screen()->geometry().contains(popup->frameGeometry()));
    popup->hide();
    return shot;
}

TEST(PlayerControlPanelLookTest, ThePlayersBarShowsItsPicturesInEachTheme)
{
    DefaultTheme restore;
    std::vector<QImage> shots;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        shots.push_back(ShootPlayer(theme));
    }
    ASSERT_EQ(shots.size(), 2u);
    // QImage compares pixels, so equal pictures here would mean that both runs drew the same look.
    EXPECT_NE(shots[0], shots[1]);
}

} // namespace
