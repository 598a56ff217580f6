/*
 * Drives the real window with a list of 300 one-second clips and checks that the rows on screen
 * show their own item's title and duration. The fixture shows the window and prepares the files;
 * each test then adds them and polls the list model through Qt's event loop, which lets analysis
 * results arrive between polls. Only then does it page through the scroll bar, comparing each
 * visible row's widget with the model's item at that index. The model is thus the reference, so
 * the removal test also checks the model's own order against the numbered file names.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QScrollBar>
#include <QTest>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/tests/x11/PreviewWindow.h"
#include "Gui/Frontkit/Widgets/ExtendedLabel.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;
using Ordane::Gui::ExtendedLabel;

namespace {

// Up to 999 the three-digit file names keep one width, so no stem can be found inside another, as
// row-1 would be in row-10.
const int kClips = 300;
// Three hundred analyses on a loaded machine.
const int kListPatienceMs = 180000;

// The program's window and Mediator with a list of many one-second clips, each a file of its own.
class ThousandRowsTest : public ::testing::Test {
protected:
    // Files already in the folder are reused, so the clip is encoded once and then copied.
    // Failures here use EXPECT because a constructor cannot hold gtest's fatal assertions.
    ThousandRowsTest()
    {
        window.show();
        EXPECT_TRUE(WaitForWindowExposed(&window));
        const std::string folder = TemporaryDirectory() + "/ThousandRows";
        boost::filesystem::create_directories(folder);
        const std::string clip = folder + "/clip.mp4";
        if (!boost::filesystem::exists(clip)) {
            const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
                                        "testsrc=size=160x120:rate=25:duration=1 -f lavfi -i sine=duration=1 "
                                        "-c:v libx264 -preset ultrafast -c:a aac -shortest '" + clip + "'";
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        for (int number = 0; number < kClips; ++number) {
            char name[32];
            std::snprintf(name, sizeof name, "/row-%03d.mp4", number);
            const std::string path = folder + name;
            if (!boost::filesystem::exists(path))
                boost::filesystem::copy_file(clip, path);
            files.append(QString::fromStdString(path));
        }
    }

    DragDropListView& View() { return *NamedChild<DragDropListView>(&window, "files"); }
    MediaFileListModel& List() { return *qobject_cast<MediaFileListModel*>(View().model()); }

    // The count is compared first, so GetItem is asked only for rows that exist.
    bool Analysed(int rows)
    {
        if (List().rowCount() != rows)
            return false;
        for (std::size_t row = 0; row < static_cast<std::size_t>(rows); ++row) {
            if (List().GetItem(row).GetStatus() == ITranscoderDataItemInfo::STATUS_ANALYZING)
                return false;
        }
        return true;
    }

    // Empty when every row on screen has its widget showing its own item's title and duration; else what is wrong.
    std::string WrongRowOnScreen()
    {
        DragDropListView& view = View();
        for (int row = 0; row < List().rowCount(); ++row) {
            const QModelIndex index = List().index(row, 0);
            // Rows outside the viewport are skipped, since they may rightly have no widget.
            if (!view.visualRect(index).intersects(view.viewport()->rect()))
                continue;
            const auto* widget = qobject_cast<TranscoderDataItemRowWidget*>(view.indexWidget(index));
            if (!widget)
                return "row " + std::to_string(row) + " has no widget";
            const std::string stem =
                QFileInfo(QString::fromStdString(List().GetItem(static_cast<std::size_t>(row)).GetSourcePath()))
                    .completeBaseName()
                    .toStdString();
            const std::string title = NamedChild<ExtendedLabel>(widget, "filename")->GetOriginalText().toStdString();
            const std::string duration =
                NamedChild<ExtendedLabel>(widget, "duration")->GetOriginalText().toStdString();
            // The stem need only occur within the title, so a title with the extension passes too.
            if (title.find(stem) == std::string::npos || duration != "00:00:01")
                return "row " + std::to_string(row) + " of " + stem + " shows " + title + ", " + duration;
        }
        return "";
    }

    // Waits until the rows on screen are right after the list was scrolled to the value.
    void ExpectRightAt(int value)
    {
        View().verticalScrollBar()->setValue(value);
        std::string wrong;
        // Each poll overwrites the text, so a timeout reports the last mismatch seen.
        EXPECT_TRUE(QTest::qWaitFor([&] { return (wrong = WrongRowOnScreen()).empty(); }, kPatienceMs))
            << "at " << value << ": " << wrong;
    }

    // Page by page from the top to the end and back to the top.
    void ExpectEveryRowRight()
    {
        QScrollBar& bar = *View().verticalScrollBar();
        // With a maximum of 1000 and a page of 300 this visits 0, 300, 600 and 900; the end is
        // checked separately because the steps may miss it.
        for (int value = 0; value < bar.maximum(); value += bar.pageStep())
            ExpectRightAt(value);
        ExpectRightAt(bar.maximum());
        ExpectRightAt(0);
    }

    int LiveRowWidgets() { return static_cast<int>(window.findChildren<TranscoderDataItemRowWidget*>().size()); }

    // Declared before the window and mediator so that the settings are written before either is
    // constructed; the mediator refers to the window and so comes after it.
    PlayerShownSettings settings;
    MainForm window;
    MediatorUnderTest mediator{window};
    QStringList files;
};

TEST_F(ThousandRowsTest, EveryRowShowsItsTitleAndDurationAfterTheAnalysisAndAfterScrolling)
{
    window.AddFiles(files);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Analysed(kClips); }, kListPatienceMs));
    ExpectEveryRowRight();
    // Only the rows near the viewport hold widgets.
    EXPECT_LT(LiveRowWidgets(), kClips / 2);
    // Rules out meeting the upper bound with no widgets at all.
    EXPECT_GT(LiveRowWidgets(), 0);
}

TEST_F(ThousandRowsTest, RemovingEveryThirdRowWhileTheAnalysisRunsLeavesNoRowShowingAnotherItem)
{
    window.AddFiles(files);
    // Waits for the rows only, not their analysis, so that the removals can overlap it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return List().rowCount() == kClips; }, kListPatienceMs));
    View().verticalScrollBar()->setValue(View().verticalScrollBar()->maximum() / 2);
    // Going backwards keeps the indexes still to be visited unchanged, so row % 3 refers to the
    // original numbering.
    for (int row = kClips - 1; row >= 0; --row) {
        if (row % 3 == 0)
            List().RemoveItem(static_cast<std::size_t>(row));
    }
    // The division rounds up because row 0 is removed too: 302 / 3 = 100 removed, 200 kept.
    const int kept = kClips - (kClips + 2) / 3;
    ASSERT_TRUE(QTest::qWaitFor([&] { return Analysed(kept); }, kListPatienceMs));
    std::vector<std::string> paths;
    for (std::size_t row = 0; row < static_cast<std::size_t>(kept); ++row)
        paths.push_back(List().GetItem(row).GetSourcePath());
    for (int row = 0; row < kept; ++row) {
        SCOPED_TRACE(row);
        // Survivors come in pairs, 1 and 2, 4 and 5, and so on: row 3 gives 1 * 3 + 1 + 1 = 5, and
        // row 199 gives 299.
        const int number = row / 2 * 3 + row % 2 + 1;
        char name[32];
        std::snprintf(name, sizeof name, "/row-%03d.mp4", number);
        const std::string& path = paths[static_cast<std::size_t>(row)];
        EXPECT_NE(path.find(name), std::string::npos) << path;
    }
    ExpectEveryRowRight();
}

} // namespace
