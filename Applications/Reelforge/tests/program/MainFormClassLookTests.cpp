/*
 * Renders the main window under the light theme and again under the dark one, and checks the
 * pixels of a few of its parts. Shoot selects a theme, shows a window, grabs the parts into a Look
 * and saves a picture of the whole window; the test then judges each grab by the colours found in
 * chosen rectangles. The theme and the stylesheet belong to the whole application, so the test
 * puts the default back when it ends.
 */
#include <string>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::Colours;
using Ordane::Testing::SaveScreenshot;
using Ordane::Testing::NamedChild;

namespace {

LookAndFeelManager& LookAndFeel()
{
    // The cast is to a reference, so a manager of another type throws std::bad_cast instead of
    // giving a null pointer.
    return dynamic_cast<LookAndFeelManager&>(
        *qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetLookAndFeelManager());
}

struct Look {
    // The empty list's label, its picture's height and whether it shows the picture once, at the top.
    QImage dragHere;
    int pictureHeight = 0;
    QImage unpin;
    QImage close;
};

Look Shoot(const std::string& theme)
{
    // The theme must be chosen before the stylesheet is read from the manager, and both come
    // before the window is built, so that it is styled from the start.
    LookAndFeel().SetTheme(theme);
    qApp->setStyleSheet(Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
    Look look;
    MainForm window;
    window.resize(1200, 800);
    window.show();
    EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    window.SetPlayerTitle(QStringLiteral("holiday.final.mkv"));
    // The list's empty page, as the window shows it without items.
    auto* panel = NamedChild<QStackedWidget>(&window, "filePanel");
    panel->setCurrentWidget(NamedChild<QWidget>(&window, "emptyPage"));
    // Lets the page switch lay out and repaint before anything is grabbed.
    QCoreApplication::processEvents();

    look.dragHere = NamedChild<QLabel>(&window, "dragHereLabel")->grab().toImage();
    // Read while the theme is in force. A picture that fails to load has height 0, which the test
    // rejects first.
    look.pictureHeight = QImage(QStringLiteral(":/FileList/drag_here_en_US.png")).height();
    const QWidget* titleBar = NamedChild<QDockWidget>(&window, "playerContainer")->titleBarWidget();
    look.unpin = NamedChild<QToolButton>(titleBar, "unpinButton")->grab().toImage();
    look.close = NamedChild<QToolButton>(titleBar, "closeButton")->grab().toImage();

    SaveScreenshot(window.grab().toImage(), "MainForm-" + Utf8ToQString(theme));
    return look;
}

TEST(MainFormClassLookTest, EachThemeShowsTheEmptyListsPictureOnceAndTheTitleBarsButtons)
{
    struct Restore {
        ~Restore()
        {
            LookAndFeel().SetTheme(LookAndFeelManager::themeDefault);
            qApp->setStyleSheet(Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
        }
    } restore;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        const Look look = Shoot(theme);
        ASSERT_GT(look.pictureHeight, 0);
        ASSERT_GT(look.dragHere.height(), look.pictureHeight + 20);
        const QRect picture(0, 0, look.dragHere.width(), look.pictureHeight);
        // With a picture 200 high the label must be at least 221 high, so this area starts at row
        // 210 and still has 11 rows.
        const QRect below(0, look.pictureHeight + 10, look.dragHere.width(),
                          look.dragHere.height() - look.pictureHeight - 10);
        EXPECT_GT(Colours(look.dragHere, picture), 3);
        // Not repeated below itself.
        EXPECT_EQ(Colours(look.dragHere, below), 1);
        for (const QImage* button : {&look.unpin, &look.close}) {
            ASSERT_FALSE(button->isNull());
            EXPECT_GT(Colours(*button, button->rect()), 2);
        }
    }
}

} // namespace
