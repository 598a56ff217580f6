/*
 * Runs the hotkey editor against a real HotkeyManager and reads the results from its table cells
 * and from the manager. The fixture binds three actions and shows the editor; a test then
 * typically starts a recording with RecordCell and sends key events to the editor. Recorded keys
 * reach the manager through Save.
 */
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QToolTip>

#include "Gui/Frontkit/Hotkeys/HotkeyEditorWidget.h"
#include "Gui/Frontkit/Hotkeys/HotkeyListenerQAction.h"
#include "Gui/Frontkit/Hotkeys/HotkeyManager.h"

using namespace Ordane::Gui;

namespace {

const QString kRecording = QStringLiteral("Press desired key");

class HotkeyEditorWidgetTest : public ::testing::Test {
protected:
    HotkeyEditorWidgetTest() : manager(boost::make_shared<HotkeyManager>(nullptr)), editor(nullptr)
    {
        // Three columns are one name and two keys, so the third key in ascending order, Space,
        // gets no cell.
        Add("Play", "Play/pause", "Space;Ctrl+P;F5");
        Add("Stop", "Stop", "S");
        Add("#Hidden", "Hidden", "H");
        editor.setColumnCount(3);
        editor.SetHotkeyManager(manager);
        editor.show();
    }

    void Add(const std::string& id, const std::string& name, const std::string& keys)
    {
        manager->AddAction(id, boost::intrusive_ptr<IHotkeyListener>(new HotkeyListenerQAction(&action)), name);
        manager->AddSequence(id, keys);
    }

    QString Text(int row, int col) const { return editor.item(row, col)->text(); }

    // Rows: 0 "Play" (Ctrl+P, F5: ascending key texts of the manager), 1 "Stop" (S).
    QAction action;
    // Members die in reverse order: the editor first, then the manager with its listeners, and
    // last the action they point to.
    boost::shared_ptr<HotkeyManager> manager;
    HotkeyEditorWidget editor;
};

TEST_F(HotkeyEditorWidgetTest, ShowsVisibleActionsUpToTheLastColumn)
{
    ASSERT_EQ(editor.rowCount(), 2);
    EXPECT_EQ(Text(0, 0), "Play/pause");
    EXPECT_EQ(editor.item(0, 0)->data(Qt::UserRole).toString(), "Play");
    // Without the selectable flag, selectAll and Delete cannot touch a name.
    EXPECT_EQ(editor.item(0, 0)->flags(), Qt::ItemIsEnabled);
    EXPECT_EQ(Text(0, 1), "Ctrl+P");
    EXPECT_EQ(Text(0, 2), "F5");
    EXPECT_EQ(Text(1, 0), "Stop");
    EXPECT_EQ(Text(1, 2), "");
}

TEST_F(HotkeyEditorWidgetTest, RecordsAKeyWithItsModifiers)
{
    editor.RecordCell(1, 2);
    EXPECT_EQ(Text(1, 2), kRecording);
    QTest::keyPress(&editor, Qt::Key_Return, Qt::AltModifier);
    QTest::keyRelease(&editor, Qt::Key_Return, Qt::AltModifier);
    EXPECT_EQ(Text(1, 2), "Alt+Enter");

    editor.RecordCell(1, 1);
    QTest::keyClick(&editor, Qt::Key_7, Qt::KeypadModifier);
    EXPECT_EQ(Text(1, 1), "7");
}

TEST_F(HotkeyEditorWidgetTest, KeepsThePreviousTextForModifiersAlone)
{
    editor.RecordCell(0, 1);
    QTest::keyPress(&editor, Qt::Key_Control, Qt::ControlModifier);
    EXPECT_EQ(Text(0, 1), "Ctrl+");
    // No key joined Ctrl, so its release ends the recording and the old text returns.
    QTest::keyRelease(&editor, Qt::Key_Control, Qt::NoModifier);
    EXPECT_EQ(Text(0, 1), "Ctrl+P");

    // An empty cell stays empty rather than keeping the prompt.
    editor.RecordCell(1, 2);
    QTest::keyPress(&editor, Qt::Key_Shift, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(Text(1, 2), "Alt+Shift+");
    // Alt is still reported as down, yet the one release ends the recording.
    QTest::keyRelease(&editor, Qt::Key_Shift, Qt::AltModifier);
    EXPECT_EQ(Text(1, 2), "");
}

TEST_F(HotkeyEditorWidgetTest, RefusesAKeyTextAnotherCellShows)
{
    editor.RecordCell(1, 1);
    // F5 is shown in Play's second key cell, so this cell goes back to S.
    QTest::keyClick(&editor, Qt::Key_F5);
    EXPECT_EQ(Text(1, 1), "S");
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Couldn't register the specified hot key. Please select a different one.");

    // The cell's own text is free while it is recorded.
    editor.RecordCell(0, 2);
    QTest::keyClick(&editor, Qt::Key_F5);
    EXPECT_EQ(Text(0, 2), "F5");
}

TEST_F(HotkeyEditorWidgetTest, ClickingAnotherCellOrANameEndsOrStartsNoRecording)
{
    editor.RecordCell(0, 0);
    EXPECT_EQ(Text(0, 0), "Play/pause");
    // No recording runs in a name cell, so Delete is not recorded either.
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(Text(0, 1), "Ctrl+P");

    editor.RecordCell(0, 1);
    // Clicking elsewhere gives the recorded cell its old text back.
    editor.CellClicked(1, 1);
    EXPECT_EQ(Text(0, 1), "Ctrl+P");
}

TEST_F(HotkeyEditorWidgetTest, DeleteClearsTheSelectedCellsAndFreesTheirTexts)
{
    editor.selectAll();
    editor.item(1, 1)->setSelected(false);
    QTest::keyClick(&editor, Qt::Key_Delete);
    EXPECT_EQ(Text(0, 0), "Play/pause");
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_EQ(Text(0, 2), "");
    EXPECT_EQ(Text(1, 1), "S");

    // F5 was refused to other cells while Play showed it; its cell is empty now.
    editor.RecordCell(1, 2);
    QTest::keyClick(&editor, Qt::Key_F5);
    EXPECT_EQ(Text(1, 2), "F5");
}

TEST_F(HotkeyEditorWidgetTest, SavesTheShownColumnsAndAShowReloads)
{
    editor.RecordCell(1, 2);
    QTest::keyClick(&editor, Qt::Key_T);
    editor.Save();
    // Save writes what the cells show, so Space, bound by the fixture but without a cell, is gone.
    EXPECT_EQ(manager->GetSequencesAsString("Play"), "Ctrl+P;F5");
    EXPECT_EQ(manager->GetSequencesAsString("Stop"), "S;T");
    EXPECT_EQ(manager->GetSequencesAsString("#Hidden"), "H");

    editor.RecordCell(1, 2);
    QTest::keyClick(&editor, Qt::Key_U);
    // U was recorded but not saved, so showing the editor again brings back T from the manager.
    editor.hide();
    editor.show();
    EXPECT_EQ(Text(1, 2), "T");
}

} // namespace
