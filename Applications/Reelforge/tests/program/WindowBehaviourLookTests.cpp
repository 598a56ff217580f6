/*
 * Renders the main window in the light and the dark theme and compares the pictures. Shoot()
 * handles one theme: it applies the stylesheet, builds a window, grabs it in its normal state,
 * then grabs the full-screen widget, and puts the player setting back. The test collects one pair
 * of images per theme and checks that they have content and differ between themes. Theme and
 * stylesheet are shared by the whole application, so a guard resets them at the end.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Sdk/Mintworks/Settings.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::Colours;
using Ordane::Testing::SaveScreenshot;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::NamedChild;

namespace {

LookAndFeelManager& LookAndFeel()
{
    // Casting to a reference throws std::bad_cast if the manager is of another type, so no null
    // check is needed.
    return dynamic_cast<LookAndFeelManager&>(
        *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetLookAndFeelManager());
}

struct Shots {
    QImage normal;
    QImage fullScreen;
};

Shots Shoot(const std::string& theme)
{
    LookAndFeel().SetTheme(theme);
    // The stylesheet is fetched after SetTheme so that it belongs to the new theme, and set before
    // the window is built so that the window starts out with it.
    qApp->setStyleSheet(Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
    Shots shots;
    Ordane::Gui::ISettingsManager& settings =
        *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager();
    // The player must be shown for the dock check below, whatever the store says. The checks in
    // this function are EXPECTs, which do not return early, so the old value is written back at
    // the end even when one fails.
    const bool playerShown = settings.GetBool(Settings::appPlayerWindowShown, true);
    settings.SetBool(Settings::appPlayerWindowShown, true);
    MainForm window;
    window.resize(1500, 900);
    window.show();
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    window.SetPlayerTitle(QStringLiteral("holiday.final.mkv"));
    QCoreApplication::processEvents();

    shots.normal = window.grab().toImage();
    SaveScreenshot(shots.normal, "WindowBehaviour-Normal-" + Utf8ToQString(theme));
    for (const char* dock : {"playerContainer", "bottomPanelDock"}) {
        SCOPED_TRACE(dock);
        const QWidget* widget = NamedChild<QWidget>(&window, dock);
        EXPECT_TRUE(widget->isVisible());
        // The dock's rectangle in window coordinates, to be compared with the bounds of the
        // grabbed picture.
        const QRect area(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        EXPECT_FALSE(area.isEmpty());
        EXPECT_TRUE(shots.normal.rect().contains(area));
    }

    QWidget* contents = window.GetFullScreenWidget();
    window.ToggleFullScreen(true);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The window system resizes at its own pace, so the grab waits up to 5 seconds until the
    // contents cover the whole screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return contents->geometry() == screen; }, 5000));
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(contents));
    shots.fullScreen = contents->grab().toImage();
    SaveScreenshot(shots.fullScreen, "WindowBehaviour-FullScreen-" + Utf8ToQString(theme));
    window.ToggleFullScreen(false);
    settings.SetBool(Settings::appPlayerWindowShown, playerShown);
    return shots;
}

TEST(WindowBehaviourLookTest, ThePlayerFillsTheScreenInFullScreenAndEachThemeLooksItsOwn)
{
    // Runs on leaving the test, also when an ASSERT ends it early, so later tests do not inherit
    // the last theme.
    struct Restore {
        ~Restore()
        {
            LookAndFeel().SetTheme(LookAndFeelManager::themeDefault);
            qApp->setStyleSheet(Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
        }
    } restore;
    std::vector<Shots> themes;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        themes.push_back(Shoot(theme));
        const Shots& shots = themes.back();
        // A blank picture would have a single colour; more than 20 means that widgets were really
        // drawn.
        EXPECT_GT(Colours(shots.normal, shots.normal.rect()), 20);
        EXPECT_EQ(shots.fullScreen.size(), QGuiApplication::primaryScreen()->geometry().size());
        // The background colour and its picture.
        EXPECT_GT(Colours(shots.fullScreen, shots.fullScreen.rect()), 2);
    }
    // Guards the two index accesses below.
    ASSERT_EQ(themes.size(), 2u);
    EXPECT_NE(themes[0].normal, themes[1].normal);
    EXPECT_NE(themes[0].fullScreen, themes[1].fullScreen);
}

} // namespace
