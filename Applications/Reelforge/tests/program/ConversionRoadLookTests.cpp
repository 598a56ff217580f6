/*
 * Grabs the program's window as an image in the middle of a conversion, once per theme, and checks
 * that the list rows, the progress bar and STOP are drawn inside it. The shooting helper applies
 * the theme, builds a window, starts a run, takes the picture after the first progress report and
 * stops the run. The test collects both pictures and requires them to differ. Theme and style
 * sheet belong to the application and outlast each window, so the test sets the default theme
 * again when it ends.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QRect>
#include <QTest>

#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/program/ConversionRoadWindow.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::LookAndFeelManager;
using Ordane::Gui::Utf8ToQString;
using Ordane::Testing::Colours;
using Ordane::Testing::ConversionRoadWindow;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::NamedChild;
using Ordane::Testing::SaveScreenshot;

namespace {

LookAndFeelManager& LookAndFeel()
{
    // The cast to a reference throws std::bad_cast when the manager is of another class, so a
    // wrong type ends the test here instead of passing a null pointer on.
    return dynamic_cast<LookAndFeelManager&>(*Ordane::Testing::App().GetLookAndFeelManager());
}

void ApplyTheme(const std::string& theme)
{
    LookAndFeel().SetTheme(theme);
    // Read after the switch, so that it is the new theme's sheet that goes to the application.
    qApp->setStyleSheet(Utf8ToQString(LookAndFeel().GetUnitedStylesheet()));
}

// The widget's area in the window's coordinates, which are the grabbed image's.
QRect AreaIn(const QWidget& window, const QWidget& widget, const QRect& local)
{
    // Only the corner needs mapping, as the size is the same in both systems; mapTo() requires the
    // window to be an ancestor of the widget.
    return QRect(widget.mapTo(&window, local.topLeft()), local.size());
}

// The window with three items, the first converting: the picture, once the grabbed parts are checked.
QImage ShootConverting(const std::string& theme)
{
    ApplyTheme(theme);
    ConversionRoadWindow road;
    // Ten seconds of 1080p go first and alone, so the other two wait while it converts.
    const std::vector<std::string> uids = road.Add(
        {MediaFixture("h264_1080p_gop12.mp4"), MediaFixture("h264_aac_720p.mp4"), MediaFixture("h264_aac.mp4")});
    EXPECT_EQ(uids.size(), 3u);
    road.TypeDestination(Utf8ToQString(Ordane::Testing::TemporaryDirectory() + "/look-" + theme));
    road.Click("start");
    // gtest's ASSERT macros cannot be used in a function that returns a value, so a failed check
    // is recorded and the shooting goes on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !road.progress.reports.empty(); }, ConversionRoadWindow::kPatienceMs));
    // The reported progress reaches the rows and the bar.
    QCoreApplication::processEvents();

    const QImage shot = road.window.grab().toImage();
    SaveScreenshot(shot, "ConversionRoad-Converting-" + Utf8ToQString(theme));
    // Checked after the grab: an item still converting now was converting when the picture was
    // taken.
    EXPECT_EQ(road.Model().GetItem(uids[0]).GetStatus(), ITranscoderDataItemInfo::STATUS_CONVERTING);

    auto* list = NamedChild<QAbstractItemView>(&road.window, "files");
    EXPECT_EQ(list->model()->rowCount(), 3);
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        SCOPED_TRACE(row);
        // visualRect() answers in the viewport's coordinates, so the mapping starts from the
        // viewport and not from the list.
        const QRect area = AreaIn(road.window, *list->viewport(), list->visualRect(list->model()->index(row, 0)));
        EXPECT_FALSE(area.isEmpty());
        EXPECT_TRUE(shot.rect().contains(area));
    }
    for (const char* part : {"progressBar", "stop"}) {
        SCOPED_TRACE(part);
        const QWidget* widget = NamedChild<QWidget>(&road.window, part);
        EXPECT_TRUE(widget->isVisible());
        const QRect area = AreaIn(road.window, *widget, widget->rect());
        EXPECT_FALSE(area.isEmpty());
        EXPECT_TRUE(shot.rect().contains(area));
        EXPECT_GT(Colours(shot, area), 2);
    }

    // STOP stands where CONVERT stood, as large and as square: no style may squeeze its mark onto its text.
    const QWidget* stop = NamedChild<QWidget>(&road.window, "stop");
    EXPECT_EQ(stop->width(), 80);
    EXPECT_EQ(stop->height(), 80);

    // The window is destroyed on return, so the run is brought to its end first.
    road.Click("stop");
    EXPECT_TRUE(road.WaitForRunEnd());
    return shot;
}

TEST(ConversionRoadLookTest, TheWindowConvertingOneOfThreeItemsLooksItsOwnInEachTheme)
{
    struct Restore {
        // A destructor does this so that the default theme also returns when an ASSERT leaves the
        // test early.
        ~Restore() { ApplyTheme(LookAndFeelManager::themeDefault); }
    } restore;
    std::vector<QImage> shots;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        shots.push_back(ShootConverting(theme));
        EXPECT_GT(Colours(shots.back(), shots.back().rect()), 20);
    }
    // Fatal, because the next line indexes both pictures.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(shots[0], shots[1]);
}

} // namespace
