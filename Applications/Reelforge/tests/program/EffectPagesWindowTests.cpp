/*
 * Drives the program's window to check that the watermark and captions buttons lead to their own
 * pages of the effect panel. The fixture puts one clip in the list, and both tests hand three
 * object names to a shared helper: button, menu action and page. The helper goes from no selection
 * to a selected row to a click, and each step relies on the state left by the one before.
 */
#include <string>

#include <gtest/gtest.h>

#include <QAction>
#include <QItemSelectionModel>
#include <QListView>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/tests/program/ConversionRoadWindow.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Testing::ConversionRoadWindow;
using Ordane::Testing::NamedChild;

namespace {

// The program's window with a generated clip in the list.
class EffectPageWindow : public ::testing::Test {
protected:
    EffectPageWindow() { road.Add({Ordane::Testing::MediaFixture("h264_aac.mp4")}); }

    // The product's customization shows the button and its Edit entry; the selection enables it; a click opens its
    // page of the effect panel.
    void ExpectPageReached(const char* button, const char* action, const char* page)
    {
        auto* tool = NamedChild<QToolButton>(&road.window, button);
        EXPECT_TRUE(tool->isVisible());
        EXPECT_TRUE(NamedChild<QAction>(&road.window, action)->isVisible());
        auto* view = NamedChild<QListView>(&road.window, "files");
        // Starting from an empty selection shows that the button is off without a clip, so its
        // later enabling can be put down to the select call below.
        view->selectionModel()->clearSelection();
        EXPECT_FALSE(tool->isEnabled());
        auto* list = road.window.findChild<MediaFileListModel*>();
        view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        // Qt ignores a click on a disabled button, so going on would only produce misleading
        // failures about the page and the panel.
        ASSERT_TRUE(tool->isEnabled());

        QTest::mouseClick(tool, Qt::LeftButton);
        auto* stack = NamedChild<QStackedWidget>(&road.window, "effectSettingsStackedWidget");
        // The named settings widget sits inside the stacked page, so its parent is what the stack
        // reports as current.
        EXPECT_EQ(stack->currentWidget(), NamedChild<QWidget>(&road.window, page)->parentWidget());
        QWidget* panel = NamedChild<QWidget>(&road.window, "effectPanel");
        // The panel may open some time after the click; a maximum height above zero counts as
        // open.
        EXPECT_TRUE(QTest::qWaitFor([panel] { return panel->maximumHeight() > 0; }, ConversionRoadWindow::kPatienceMs));
    }

    ConversionRoadWindow road;
};

class WatermarkSettingsWidgetWindowTest : public EffectPageWindow {};
class CaptionsSettingsWidgetWindowTest : public EffectPageWindow {};

TEST_F(WatermarkSettingsWidgetWindowTest, TheWatermarkButtonIsShownAndOpensItsPage)
{
    ExpectPageReached("effectWatermarkButton", "actionWatermark", "effectWatermarkSettingsWidget");
}

TEST_F(CaptionsSettingsWidgetWindowTest, TheCaptionsButtonIsShownAndOpensItsPage)
{
    ExpectPageReached("effectCaptionsButton", "actionCaptions", "effectCaptionsSettingsWidget");
}

} // namespace
