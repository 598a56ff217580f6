#include <algorithm>
#include <string>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <gtest/gtest.h>

#include "Applications/Reelforge/List/RowEditorKeeper.h"
#include "tests/support/QtWaits.h"

namespace {

const int kRows = 600;
const int kPatienceMs = 30000;

// A list far longer than a screen and its margins, with a keeper for its editors (the plain delegate's line edits).
class RowEditorKeeperTest : public ::testing::Test {
protected:
    RowEditorKeeperTest()
    {
        for (int row = 0; row < kRows; ++row)
            model.appendRow(new QStandardItem(QString::number(row)));
        view.setModel(&model);
        view.resize(400, 300);
        view.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&view));
    }

    // Empty when exactly the rows within a screen of the viewport have editors, besides one being edited (the view
    // hands the focus to an editor of its own accord); else the first row that is wrong.
    std::string WrongRow()
    {
        const QRect area = view.viewport()->rect();
        const int margin = std::max(area.height(), view.screen()->geometry().height());
        const QRect near = area.adjusted(0, -margin, 0, margin);
        const QWidget* focus = QApplication::focusWidget();
        int nearRows = 0;
        for (int row = 0; row < model.rowCount(); ++row) {
            const QModelIndex index = model.index(row, 0);
            const QWidget* editor = view.indexWidget(index);
            const bool isNear = view.visualRect(index).intersects(near) || (editor && editor->isAncestorOf(focus));
            nearRows += isNear;
            if (isNear != view.isPersistentEditorOpen(index))
                return "row " + std::to_string(row) + (isNear ? " has no editor" : " has an editor");
        }
        return keeper.OpenCount() == nearRows ? "" : "the keeper counts " + std::to_string(keeper.OpenCount());
    }

    bool Right()
    {
        wrong = WrongRow();
        return wrong.empty();
    }

    QStandardItemModel model;
    QListView view;
    RowEditorKeeper keeper{view};
    std::string wrong;
};

TEST_F(RowEditorKeeperTest, EditorsFollowTheViewportWhereverItIsScrolled)
{
    keeper.Refresh();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Right(); }, kPatienceMs)) << wrong;
    EXPECT_LT(keeper.OpenCount(), kRows / 2);
    QScrollBar& bar = *view.verticalScrollBar();
    for (const int value : {bar.maximum(), bar.maximum() / 2, 0}) {
        SCOPED_TRACE(value);
        bar.setValue(value);
        EXPECT_TRUE(QTest::qWaitFor([this] { return Right(); }, kPatienceMs)) << wrong;
    }
    // Rows that come and go move the editors with them.
    model.removeRows(0, 40);
    model.insertRows(0, 5);
    keeper.Schedule();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Right(); }, kPatienceMs)) << wrong;
}

TEST_F(RowEditorKeeperTest, ARowBeingEditedKeepsItsEditorAndOthersItOpenedNot)
{
    keeper.Refresh();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Right(); }, kPatienceMs)) << wrong;
    const QModelIndex edited = model.index(1, 0);
    QWidget* editor = view.indexWidget(edited);
    ASSERT_NE(editor, nullptr);
    view.activateWindow();
    editor->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }, kPatienceMs));
    // An editor that somebody else opened is not the keeper's to close.
    const QModelIndex foreign = model.index(kRows / 2, 0);
    view.openPersistentEditor(foreign);
    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    const auto open = [this](int row) { return view.isPersistentEditorOpen(model.index(row, 0)); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return open(kRows - 1) && !open(5); }, kPatienceMs));
    EXPECT_TRUE(view.isPersistentEditorOpen(edited));
    EXPECT_EQ(view.indexWidget(edited), editor);
    EXPECT_TRUE(view.isPersistentEditorOpen(foreign));
}

} // namespace
