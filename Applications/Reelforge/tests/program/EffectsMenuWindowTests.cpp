/*
 * Checks the menu of applied effects twice: through the window, by clicking the star on a list
 * row, and on its own, by drawing it in each theme. The window tests put two items with known
 * effects into the model, wait for the list to show them, and compare the effects stored in the
 * model after a click in the menu. The look tests build the menu straight from the effect
 * controller and compare pictures taken of it in its normal and hovered states.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QRect>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectsMenuChecks.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/program/MediatorEventsFixture.h"
#include "Applications/Reelforge/tests/program/TestThemes.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/LookAndFeel/LookAndFeelManager.h"
#include "Gui/Frontkit/Widgets/PreviewImageLabel.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Core::Property;
using Ordane::Gui::LookAndFeelManager;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::ColorBalance;
using Ordane::Testing::MenuRows;
using Ordane::Testing::RotateEffect;
using Ordane::Testing::StoredKinds;
using Row = EffectController::MenuItemWidget;

namespace {

// The window and the Mediator with the real effect controller, over two turned clips; the second is also
// colour-balanced.
class EffectsMenuWindowTest : public Ordane::Testing::MediatorEventsTest {
protected:
    EffectsMenuWindowTest()
    {
        // The fake answers for whatever path it is given, so the /m/ clips need not exist on disk.
        Model().SetAnalyser(std::make_shared<Ordane::Testing::FakeMediaAnalyser>(
            [](const std::string& path, const Property&) {
                return Ordane::Testing::SourceResult(path, 1, 1, 0, 60000000);
            }));
        // The two items differ on purpose: both are turned, so a reset that reached the wrong item
        // would show in its stored effects.
        first = Model().AddItem("/m/first.mkv", "", "", nullptr, {AppliedEffects({RotateEffect(90, false)})}, {});
        second = Model().AddItem("/m/second.mkv", "", "", nullptr,
                                 {AppliedEffects({RotateEffect(180, false), ColorBalance(25)})}, {});
        list = m_window.findChild<MediaFileListModel*>();
        view = m_window.findChild<QListView*>("files");
        // The rows may follow the model with a delay, and the tests index rows 0 and 1 directly,
        // so both must be there first.
        EXPECT_TRUE(WaitUntil([&] { return list->rowCount() == 2; }));
        // Handles what is still queued once the second row has appeared, before a test asks the
        // view for row widgets.
        QCoreApplication::processEvents();
    }

    std::string first;
    std::string second;
    MediaFileListModel* list = nullptr;
    QListView* view = nullptr;
};

TEST_F(EffectsMenuWindowTest, AStarOnARowNotSelectedResetsThatRowsItemAlone)
{
    // Selects the first row so that the star clicked below belongs to a row outside the selection.
    view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto* row = qobject_cast<TranscoderDataItemRowWidget*>(view->indexWidget(list->index(1, 0)));
    ASSERT_NE(row, nullptr);
    QToolButton* star = Ordane::Testing::NamedChild<Ordane::Gui::PreviewImageLabel>(row, "preview")
                            ->findChild<QToolButton*>();
    ASSERT_NE(star, nullptr);

    std::vector<std::string> shown;
    QTimer answer;
    // The answer is prepared before the click, because the click may not return until the menu has
    // closed. Each tick looks for an open popup, and a tick that comes too early simply leaves the
    // timer running for the next one, 10 ms later.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Stopped before the reset is clicked, so that no further tick answers the menu a second
        // time.
        answer.stop();
        for (const Row* item : MenuRows(*menu))
            shown.push_back(item->activateButton->property("styleTag").toString().toStdString());
        // The first row is the rotation, as the expected order below shows, so this click removes
        // the turn and should leave the colour balance.
        MenuRows(*menu).front()->resetButton->click();
    });
    answer.start(10);
    QTest::mouseClick(star, Qt::LeftButton);

    // Both conditions matter: the rows must have been read, and the menu must be gone before the
    // model and the selection are examined.
    ASSERT_TRUE(WaitUntil([&] { return !shown.empty() && QApplication::activePopupWidget() == nullptr; }));
    EXPECT_EQ(shown, (std::vector<std::string>{"rotate", "adjust"}));
    // The second item goes from rotate and adjust to adjust alone. The first, selected when the
    // star was clicked, keeps its rotate, which it would have lost had the reset followed the
    // selection.
    EXPECT_EQ(StoredKinds(Model().GetItem(second)), std::vector<std::string>{"adjust"});
    EXPECT_EQ(StoredKinds(Model().GetItem(first)), std::vector<std::string>{"rotate"});
    const QModelIndexList selected = view->selectionModel()->selectedRows(0);
    ASSERT_EQ(selected.size(), 1);
    // The selection has moved from row 0 to row 1, the row whose star was clicked.
    EXPECT_EQ(selected.front().row(), 1);
}

// The menu of an item with all four effects, as each theme draws it.
class EffectsMenuLookTest : public Ordane::Testing::EffectsMenuFixture {
protected:
    struct Shot {
        QImage normal;
        QImage hovered;
        QRect secondRow;
    };

    // Applies the theme, opens the item's menu, checks that its parts fit, and grabs it before and
    // after the second row is marked as hovered. Without a menu it returns null images, which the
    // caller must check before comparing.
    Shot Shoot(const std::string& theme, const std::string& uid)
    {
        Ordane::Testing::ApplyTheme(theme);
        Shot shot;
        const std::unique_ptr<QMenu> menu = controller.BuildEffectMenu(uid);
        if (!menu) {
            ADD_FAILURE() << "no menu";
            return shot;
        }
        // Unlike exec, popup returns at once, so the menu can be measured and grabbed while it is
        // open.
        menu->popup(QPoint(300, 200));
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(menu.get()));
        const std::vector<Row*> rows = MenuRows(*menu);
        EXPECT_EQ(rows.size(), 4u);
        const QRect inside = menu->rect();
        for (const Row* row : rows) {
            SCOPED_TRACE(row->activateButton->text().toStdString());
            for (const QWidget* part : {static_cast<const QWidget*>(row->activateButton),
                                        static_cast<const QWidget*>(row->resetButton)}) {
                // Positions are mapped into the menu's coordinates, since the buttons' own
                // geometry is relative to their parents.
                const QRect area(part->mapTo(menu.get(), QPoint(0, 0)), part->size());
                EXPECT_FALSE(area.isEmpty());
                EXPECT_TRUE(inside.contains(area));
            }
            // A button narrower than its size hint could cut its text short.
            EXPECT_GE(row->activateButton->width(), row->activateButton->sizeHint().width());
        }
        shot.normal = menu->grab().toImage();
        Ordane::Testing::SaveScreenshot(shot.normal, "EffectsMenu-" + Ordane::Gui::Utf8ToQString(theme));
        // The cross carries the theme's picture: more than the row's background.
        const QRect cross(rows[0]->resetButton->mapTo(menu.get(), QPoint(0, 0)), rows[0]->resetButton->size());
        EXPECT_GT(Ordane::Testing::Colours(shot.normal, cross), 2);
        // The hover state is set directly rather than by moving the mouse, so the second picture
        // does not depend on where the pointer is.
        rows[1]->setStateTag("hover");
        shot.hovered = menu->grab().toImage();
        shot.secondRow = QRect(rows[1]->mapTo(menu.get(), QPoint(0, 0)), rows[1]->size());
        menu->close();
        return shot;
    }
};

TEST_F(EffectsMenuLookTest, FourRowsInEachThemeWithAHoveredRowOfItsOwn)
{
    Ordane::Testing::DefaultTheme restore;
    const std::string uid = AddFourEffects("/m/rich.mkv");

    std::vector<Shot> shots;
    for (const std::string& theme : {LookAndFeelManager::themeLight, LookAndFeelManager::themeDark}) {
        SCOPED_TRACE(theme);
        shots.push_back(Shoot(theme, uid));
        const Shot& shot = shots.back();
        // Stops on a shot without a menu; the size check after it makes the two pictures
        // comparable area by area.
        ASSERT_FALSE(shot.normal.isNull());
        ASSERT_EQ(shot.normal.size(), shot.hovered.size());
        EXPECT_NE(shot.normal.copy(shot.secondRow), shot.hovered.copy(shot.secondRow));
        EXPECT_EQ(shot.normal.copy(0, 0, shot.normal.width(), shot.secondRow.top()),
                  shot.hovered.copy(0, 0, shot.hovered.width(), shot.secondRow.top()));
    }
    // A failed assertion in the loop ends the test, so both shots exist here.
    EXPECT_NE(shots[0].normal, shots[1].normal);
}

} // namespace
