/*
 * Drives the real player picture with double clicks and Esc and checks after each step that window
 * and player agree on being full screen or docked. The fixture shows the main window with the
 * picture page in front, and the Mediator runs the real player over a fake engine. The steps form
 * one sequence, so each row starts from the state that the row before it left.
 */
#include <functional>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStackedWidget>
#include <QTest>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/tests/FakePlayerEngine.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Applications/Reelforge/tests/program/MediatorUnderTest.h"
#include "Sdk/Mintworks/Settings.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;

namespace {

// Stores the two settings in its constructor. The fixture holds it as its first member, so they
// are in place before the window and the Mediator are constructed.
struct ShownPlayerSettings {
    ShownPlayerSettings()
    {
        UserSettings().SetBool(Settings::walkthroughEnabled, false);
        UserSettings().SetBool(Settings::appPlayerWindowShown, true);
    }
};

// The window and the Mediator with the real player over a fake engine, the picture page showing as it does while an
// item with video plays.
class PlayerFullScreenWindowTest : public ::testing::Test {
protected:
    PlayerFullScreenWindowTest()
    {
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
        window.GetPlayerStackedWidget()->setCurrentIndex(1);
        window.GetPlayerStackedWidget()->show();
    }

    QWidget* Picture() { return mediator.GetPlayerController()->GetPlayerFrame()->AsWidget(); }

    ShownPlayerSettings settings;
    // Outlives the player that reports to it.
    FakePlayerEngine engine;
    // The Mediator takes a reference to the window and the engine's factory, so it is declared
    // last: members are destroyed in reverse order, and it goes before both.
    MainForm window;
    MediatorUnderTest mediator{window, engine.Factory()};
};

struct WayRow {
    const char* title;
    std::function<void(QWidget* picture)> act;
    bool fullScreen;
};

TEST_F(PlayerFullScreenWindowTest, ADoubleClickOnThePictureGoesFullScreenAndASecondOneOrEscComesBack)
{
    const auto doubleClick = [](QWidget* picture) { QTest::mouseDClick(picture, Qt::LeftButton); };
    const auto esc = [](QWidget* picture) { QTest::keyClick(picture, Qt::Key_Escape); };
    // Two rounds in and out, then Esc once more while docked, which must change nothing.
    const WayRow rows[] = {
        {"a double click", doubleClick, true},
        {"a second double click", doubleClick, false},
        {"a double click again", doubleClick, true},
        {"Esc", esc, false},
        {"Esc in the window", esc, false},
    };
    QWidget* contents = window.GetFullScreenWidget();
    PlayerControlPanel* docked = window.GetPlayerPlaybackControlPanel();
    PlayerControlPanel* fullScreenPanel = window.GetPlayerFullscreenPlaybackControlPanel();
    for (const WayRow& row : rows) {
        SCOPED_TRACE(row.title);
        row.act(Picture());
        // The window's side.
        EXPECT_EQ(contents->isWindow(), row.fullScreen);
        EXPECT_EQ(contents->isFullScreen(), row.fullScreen);
        EXPECT_EQ(window.isVisible(), !row.fullScreen);
        EXPECT_EQ(docked->isVisible(), !row.fullScreen);
        // The player's side: its panel, and the picture inside the window that fills the screen.
        EXPECT_EQ(fullScreenPanel->isVisible(), row.fullScreen);
        EXPECT_EQ(fullScreenPanel->isEnabled(), row.fullScreen);
        // window() gives the top-level widget that holds the picture, so this shows that the
        // picture really moved between the two windows.
        EXPECT_EQ(Picture()->window(), row.fullScreen ? contents : static_cast<QWidget*>(&window));
    }
    // Qt returns null when no override cursor is set, so a cursor changed for full screen and not
    // restored would show here.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

} // namespace
