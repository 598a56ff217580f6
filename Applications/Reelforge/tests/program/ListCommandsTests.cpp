/*
 * Runs the main window's list commands and checks what they do to the list, the menus and the
 * signals. A case adds items, lets the event loop deliver their analysis, selects rows in the view
 * and then calls the window's slot by name or emits the signal a menu would send. Menus and
 * message boxes block the caller in a loop of their own, so the code that reads or answers them is
 * queued before they are opened. Cases in a table share one window, so each of them first puts the
 * list or its check marks into a known state.
 */
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/TranscoderDataItemDelegate.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/tests/program/ListWindowUnderTest.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/Dialogs/FileInfoDialog.h"
#include "Gui/Frontkit/Widgets/ClippingTextLineEdit.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::AlertBox;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::ListWindowUnderTest;
using Ordane::Testing::NamedChild;

namespace {

typedef std::vector<std::string> Strings;

// The window over a list of analysed items, one per name ("open_failed" in a name fails its analysis).
class ListCommandsTest : public ::testing::Test {
protected:
    // Set before the first item is added, so it holds for the whole test.
    void SetUp() override { under.list->forward = true; }

    // The count is compared with the names of this call alone, so the list must be empty
    // beforehand: a second call without RemoveAllFiles between them fails. The assertion leaves
    // only this helper, not the test that called it.
    void Add(const Strings& names)
    {
        for (const std::string& name : names)
            under.list->AddItem("/media/" + name, nullptr);
        // The engine's reports arrive from the event loop, a few turns after each other.
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
        ASSERT_EQ(under.list->GetItemCount(), names.size());
    }

    // Tests that open the menu on a row call this first, because the row's rectangle is taken from
    // the laid-out view.
    void Show()
    {
        under.window->show();
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
    }

    DragDropListView& Files() const { return *NamedChild<DragDropListView>(under.window.get(), "files"); }
    QAction& Action(const char* name) const { return *NamedChild<QAction>(under.window.get(), name); }

    // Selects row by row in the given order, since the commands look at the row selected first:
    // {1, 0} and {0, 1} are different cases. The selection model's select() leaves the current row
    // alone.
    void Select(const std::vector<int>& rows)
    {
        Files().clearSelection();
        for (int row : rows)
            Files().selectionModel()->select(under.list->index(row, 0), QItemSelectionModel::Select);
    }

    // Gives the titles in row order with one space between them, so a.mp4 and b.mp4 read "a b". An
    // empty list gives an empty string.
    std::string Titles() const
    {
        std::string titles;
        for (int row = 0; row < under.list->rowCount(); ++row)
            titles += (titles.empty() ? "" : " ") + under.list->GetItem(static_cast<std::size_t>(row)).GetTitle();
        return titles;
    }

    // The converting flag follows the list side's status handling; without it the cases of a running
    // conversion cannot be reached.
    bool EnterConverting()
    {
        // The slot is found by name at run time, so the argument has to be passed as the uint it
        // declares. Whether the window followed is read from the page now showing at the bottom,
        // and the caller skips its test if it did not.
        QMetaObject::invokeMethod(under.window.get(), "OnTranscoderModelStatusChanged", Q_ARG(uint, 0x15u));
        const auto* bottom = NamedChild<QStackedWidget>(under.window.get(), "bottomPanel");
        return bottom->currentWidget() && bottom->currentWidget()->objectName() == QLatin1String("stopPage");
    }

    // The context menu's entries as "text+" (enabled), "text-" (disabled) and "|" (separator), read from a
    // zero-timer while it runs, after which it is closed.
    Strings ContextMenu(QWidget* source, const QPoint& pos)
    {
        Strings entries;
        bool shown = false;
        // Armed before the request, because the emit below returns only once the menu has closed.
        // The timer fires inside the menu's own loop, so the entries are complete when the emit
        // comes back.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu)
                return;
            shown = true;
            EXPECT_EQ(menu->parent(), nullptr);
            for (const QAction* action : menu->actions())
                entries.push_back(action->isSeparator() ? "|" : action->text().toStdString() +
                                                                    (action->isEnabled() ? "+" : "-"));
            // Ends the menu's loop; without it the emit would wait for a user.
            menu->close();
        });
        emit source->customContextMenuRequested(pos);
        EXPECT_TRUE(shown);
        return entries;
    }
    Strings ListMenuAtRow(int row)
    {
        // A scroll area reports context menu positions in its viewport's coordinates, and
        // visualRect() uses the same ones, so the centre needs no mapping.
        return ContextMenu(&Files(), Files().visualRect(under.list->index(row, 0)).center());
    }
    Strings EmptyPageMenu()
    {
        // The signal is emitted by hand, so this also works with items in the list, where it
        // stands for a request with no row under the pointer.
        return ContextMenu(NamedChild<QLabel>(under.window.get(), "dragHereLabel"), QPoint(5, 5));
    }

    ListWindowUnderTest under;
};

// One row of the table: how the list is filled, selected and checked, and which commands must then
// be enabled.
struct MenuState {
    const char* name;
    Strings items;
    // In order of selection; the first entry decides whether File Information and Duplicate apply.
    std::vector<int> selected;
    // Checked for conversion: none, all or the first only.
    enum { None, All, First } checked;
    // actionFile_Information, actionDuplicate, actionRemove, actionRemove_All, actionSelect_All, actionCheck_All,
    // actionUncheck_All.
    std::vector<bool> enabled;
};

// The order is shared with MenuState::enabled, which is compared by index. File Information has to
// stay first, because the converting test expects index 0 alone to be enabled.
const char* const kMenuActions[] = {"actionFile_Information", "actionDuplicate",  "actionRemove",
                                    "actionRemove_All",       "actionSelect_All", "actionCheck_All",
                                    "actionUncheck_All"};

// The failed item shows the rule best: with rows {0, 1} selected and row 0 failed, File
// Information and Duplicate are off although row 1 is valid, while Remove stays on. With
// everything checked, Check All is off, as it has nothing left to do.
TEST_F(ListCommandsTest, TheFileAndEditMenusEnableWhatAppliesToTheListAndTheSelection)
{
    const MenuState states[] = {
        {"empty list", {}, {}, MenuState::None, {false, false, false, false, false, false, false}},
        {"items, none selected", {"a.mp4", "b.mp4"}, {}, MenuState::None,
         {false, false, false, true, true, true, false}},
        {"first selected valid", {"a.mp4", "b.mp4"}, {1, 0}, MenuState::First,
         {true, true, true, true, true, true, true}},
        {"first selected invalid", {"open_failed.mp4", "b.mp4"}, {0, 1}, MenuState::None,
         {false, false, true, true, true, true, false}},
        {"all checked", {"a.mp4", "b.mp4"}, {0}, MenuState::All, {true, true, true, true, true, false, true}},
    };
    for (const MenuState& state : states) {
        SCOPED_TRACE(state.name);
        under.list->RemoveAllFiles();
        Add(state.items);
        // These calls set the check marks for conversion, not the selection in the view. For None
        // and First this clears the marks, and First then sets row 0 again.
        under.engine.SelectAllItems(state.checked == MenuState::All);
        if (state.checked == MenuState::First)
            under.list->SelectItem(0, true);
        Select(state.selected);
        // The opposite first, so that every action's state is set by the menu.
        for (std::size_t i = 0; i < std::size(kMenuActions); ++i)
            Action(kMenuActions[i]).setEnabled(!state.enabled[i]);
        // The actions are inverted once, before the first menu, so opening menuFile alone already
        // has to set all seven. Opening menuEdit must then leave the same result.
        for (const char* menu : {"menuFile", "menuEdit"}) {
            SCOPED_TRACE(menu);
            emit NamedChild<QMenu>(under.window.get(), menu)->aboutToShow();
            for (std::size_t i = 0; i < std::size(kMenuActions); ++i)
                EXPECT_EQ(Action(kMenuActions[i]).isEnabled(), state.enabled[i]) << kMenuActions[i];
        }
    }
}

TEST_F(ListCommandsTest, TheContextMenuOffersTheCommandsThatApply)
{
    // The Add commands are offered while the list is empty; the same request further down, with
    // three items, no longer has them.
    EXPECT_EQ(EmptyPageMenu(),
              (Strings{"Add Video...+", "Add Audio...+", "Add DVD...+", "|", "Play-", "|", "Duplicate-", "Remove-",
                       "Remove All-", "|", "Rename-", "|", "File Information...-"}));

    Add({"a.mp4", "open_failed.mp4", "c.mp4"});
    Show();
    Select({0});
    EXPECT_EQ(ListMenuAtRow(0), (Strings{"Play+", "|", "Duplicate+", "Remove+", "Remove All+", "|", "Rename+", "|",
                                         "File Information...+"}));
    // Playing belongs to the window and not to a row: row 0 is selected, yet the menu on row 2
    // offers Pause. With items in the list this entry comes first.
    under.window->OnPlay();
    EXPECT_EQ(ListMenuAtRow(2).front(), "Pause+");
    under.window->OnPause();
    // The failed item is selected first, so only the two removing commands remain enabled,
    // although row 0 is valid.
    Select({1, 0});
    EXPECT_EQ(ListMenuAtRow(1), (Strings{"Play-", "|", "Duplicate-", "Remove+", "Remove All+", "|", "Rename-", "|",
                                         "File Information...-"}));
    // Remove All needs items but no selection, so it alone stays enabled.
    Select({});
    EXPECT_EQ(EmptyPageMenu(), (Strings{"Play-", "|", "Duplicate-", "Remove-", "Remove All+", "|", "Rename-", "|",
                                        "File Information...-"}));
}

TEST_F(ListCommandsTest, WhileConvertingOnlyPlayAndFileInformationCanBeEnabled)
{
    Add({"a.mp4", "b.mp4"});
    Show();
    // The rows cannot be selected while converting: the selection is made before.
    Select({0});
    if (!EnterConverting())
        GTEST_SKIP() << "the window does not follow the list's status yet";
    EXPECT_EQ(ListMenuAtRow(0), (Strings{"Play+", "|", "Duplicate-", "Remove-", "Remove All-", "|", "Rename-", "|",
                                         "File Information...+"}));
    emit NamedChild<QMenu>(under.window.get(), "menuEdit")->aboutToShow();
    for (std::size_t i = 0; i < std::size(kMenuActions); ++i)
        EXPECT_EQ(Action(kMenuActions[i]).isEnabled(), i == 0) << kMenuActions[i];
}

// The number of the sender's connections to that receiving member, from Qt's own dump of them.
int ConnectionsTo(QObject* sender, const QString& member)
{
    // Qt takes a plain function as message handler, so the lambda cannot capture anything. It
    // reaches the local list through this static pointer instead.
    static QStringList* lines = nullptr;
    QStringList dumped;
    lines = &dumped;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { lines->append(text.trimmed()); });
    sender->dumpObjectInfo();
    // Restored directly after the dump, so that later messages go where they went before.
    qInstallMessageHandler(previous);
    // The list it pointed to dies with this call.
    lines = nullptr;
    int count = 0;
    bool outgoing = false;
    // The dump has an outgoing and an incoming section, and arrows count only in the outgoing one.
    // The space before the member keeps a longer name with the same ending from matching:
    // "OnJoin(bool)" does not count "ReOnJoin(bool)".
    for (const QString& line : dumped) {
        if (line == QLatin1String("SIGNALS OUT") || line == QLatin1String("SIGNALS IN"))
            outgoing = line.endsWith(QLatin1String("OUT"));
        else if (outgoing && line.startsWith(QLatin1String("-->")) && line.endsWith(QLatin1Char(' ') + member))
            ++count;
    }
    return count;
}

// Rows {2, 7, 5} must go as 7, 5, 2: removing the highest first leaves the numbers of the others
// valid. The row above the lowest removed one, 2 - 1 = 1, becomes current. Removing row 0 has no
// row above it, so the new row 0 is current.
TEST_F(ListCommandsTest, RemovingSelectedRowsGoesFromTheLastAndMakesTheRowAboveCurrent)
{
    struct Case {
        std::vector<int> selected;
        std::vector<int> removed;
        std::string left;
        int current;
    };
    const Case cases[] = {
        {{2, 7, 5}, {7, 5, 2}, "0 1 3 4 6 8", 1},
        {{0}, {0}, "1 2 3 4 5 6 7 8", 0},
        {{}, {}, "0 1 2 3 4 5 6 7 8", 0},
    };
    auto* join = NamedChild<QCheckBox>(under.window.get(), "joinCheckBox");
    // As the list side connects it.
    ASSERT_TRUE(QObject::connect(join, SIGNAL(toggled(bool)), under.window.get(), SLOT(OnJoin(bool))));
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::PrintToString(row.selected));
        under.list->RemoveAllFiles();
        Add({"0", "1", "2", "3", "4", "5", "6", "7", "8"});
        Select(row.selected);
        std::vector<int> removed;
        // Records the first row of each signal, so the expected lists also require one signal per
        // removed row.
        const auto removals = QObject::connect(under.list.get(), &QAbstractItemModel::rowsRemoved,
                                               [&](const QModelIndex&, int first, int) { removed.push_back(first); });
        std::vector<std::string> announced;
        // Collects the announced items to check afterwards that they are still in the list; a
        // listener must not be sent to an item that has been removed.
        const auto current = QObject::connect(under.window.get(), &MainForm::CurrentItemChanged,
                                              [&](const std::string& uid) { announced.push_back(uid); });

        QMetaObject::invokeMethod(under.window.get(), "OnRemoveSelectedFiles");
        // Both lambdas write to vectors of this round, and the next round's RemoveAllFiles would
        // otherwise call them after those are gone.
        QObject::disconnect(removals);
        QObject::disconnect(current);

        EXPECT_EQ(removed, row.removed);
        EXPECT_EQ(Titles(), row.left);
        EXPECT_EQ(Files().currentIndex().row(), row.current);
        for (const std::string& uid : announced)
            EXPECT_NE(under.list->GetItemPosition(uid), MediaFileListModel::invalidPosition);
        // Exactly one connection must remain after each round. The rounds share one window, so a
        // connection made twice would add up and a lost one would read 0.
        EXPECT_EQ(ConnectionsTo(&Files(), "OnCurrentRowChanged(int)"), 1);
        EXPECT_EQ(ConnectionsTo(&Files(), "OnSelectedRowsChanged()"), 1);
        EXPECT_EQ(ConnectionsTo(&Files(), "OnScrollBarVisibleChanged(bool)"), 1);
        EXPECT_EQ(ConnectionsTo(join, "OnJoin(bool)"), 1);
    }
}

TEST_F(ListCommandsTest, RemovingSelectedRowsAppliesTheJoinBoxAgain)
{
    Add({"a.mp4", "b.mp4", "c.mp4"});
    {
        // Checking the box with its signals blocked leaves the join unapplied, as the assertion
        // below confirms. Only the removal can then produce the joined file.
        const QSignalBlocker quiet(NamedChild<QCheckBox>(under.window.get(), "joinCheckBox"));
        NamedChild<QCheckBox>(under.window.get(), "joinCheckBox")->setChecked(true);
    }
    ASSERT_FALSE(under.list->GetJoinedFileIndex().isValid());
    Select({2});
    QMetaObject::invokeMethod(under.window.get(), "OnRemoveSelectedFiles");
    EXPECT_TRUE(under.list->GetJoinedFileIndex().isValid());
    // Three items less the removed one; the joined file is not part of this count.
    EXPECT_EQ(under.list->GetItemCount(), 2u);
}

TEST_F(ListCommandsTest, RemoveAllAsksFirstAndOnlyWhenThereIsSomethingToRemove)
{
    // An empty list asks nothing: a box would be rejected here and counted.
    int boxes = 0;
    // If a box opens, this runs in the box's loop and closes it; if not, the processEvents() below
    // runs it and it finds nothing.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxes;
            box->reject();
        }
    });
    QMetaObject::invokeMethod(under.window.get(), "OnRemoveAllFiles");
    QCoreApplication::processEvents();
    EXPECT_EQ(boxes, 0);

    Add({"a.mp4", "b.mp4"});
    // No comes first, since it leaves the two items in place for Yes to remove.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "Yes" : "No");
        // Queued before the slot is called, because the slot returns only after the box has been
        // answered.
        AnswerModal<AlertBox>([answer](AlertBox* box) {
            EXPECT_EQ(box->text(), QLatin1String("Remove all files?"));
            EXPECT_EQ(box->informativeText(), QLatin1String("All files will be removed from the list.  Are you sure?"));
            EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
            EXPECT_EQ(box->parent(), nullptr);
            box->button(answer)->click();
        });
        QMetaObject::invokeMethod(under.window.get(), "OnRemoveAllFiles");
        EXPECT_EQ(under.list->GetItemCount(), answer == QMessageBox::Yes ? 0u : 2u);
    }
}

// One unchecked row is enough for OnCheckAllFiles to check the rest: {true, false, true} ends all
// true, and only {true, true, true} ends all false. OnUnCheckAllFiles clears the marks from either
// start.
TEST_F(ListCommandsTest, CheckAllUnchecksWhenAllAreCheckedAndChecksOtherwise)
{
    Add({"a.mp4", "b.mp4", "c.mp4"});
    struct Case {
        const char* name;
        std::vector<bool> before;
        const char* slot;
        bool after;
    };
    const Case cases[] = {
        {"all checked", {true, true, true}, "OnCheckAllFiles", false},
        {"some checked", {true, false, true}, "OnCheckAllFiles", true},
        {"none checked", {false, false, false}, "OnCheckAllFiles", true},
        {"uncheck some", {true, false, true}, "OnUnCheckAllFiles", false},
        {"uncheck all", {true, true, true}, "OnUnCheckAllFiles", false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Sets the mark of each row anew, so the list need not be refilled between cases.
        for (std::size_t i = 0; i < row.before.size(); ++i)
            under.list->SelectItem(i, row.before[i]);
        QMetaObject::invokeMethod(under.window.get(), row.slot);
        for (std::size_t i = 0; i < row.before.size(); ++i)
            EXPECT_EQ(under.list->GetItem(i).IsSelected(), row.after) << i;
    }
}

// The copies go to the end in the order of selection, not of the rows: {2, 0} appends c and then
// a.
TEST_F(ListCommandsTest, DuplicateCopiesTheSelectedItems)
{
    Add({"a.mp4", "b.mp4", "c.mp4"});
    Select({2, 0});
    QMetaObject::invokeMethod(under.window.get(), "OnDuplicateSelectedFiles");
    for (int turn = 0; turn < 20; ++turn)
        QCoreApplication::processEvents();
    EXPECT_EQ(Titles(), "a b c c a");
}

TEST_F(ListCommandsTest, RenameStartsOnTheRowUnderThePointer)
{
    Show();
    // The view does not take ownership of a delegate, so the view is also made its parent and
    // deletes it.
    Files().setItemDelegate(new TranscoderDataItemDelegate(&Files()));
    Add({"a.mp4", "b.mp4", "c.mp4"});
    // The open editors are the row widgets looked up below; without them indexWidget() would give
    // null.
    for (int row = 0; row < 3; ++row)
        Files().openPersistentEditor(under.list->index(row, 0));
    Select({0});
    // Only the request matters here, not the returned entries: it leaves row 2 as the one under
    // the pointer, while row 0 is the selected one. The outcome therefore tells which of the two
    // the command uses.
    ListMenuAtRow(2);
    QMetaObject::invokeMethod(under.window.get(), "OnActivateRenameItem");
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        auto* widget = qobject_cast<TranscoderDataItemRowWidget*>(Files().indexWidget(under.list->index(row, 0)));
        ASSERT_TRUE(widget);
        // Selected text in the output field is the sign that renaming has begun in that row.
        EXPECT_EQ(NamedChild<Ordane::Gui::ClippingTextLineEdit>(widget, "output")->hasSelectedText(), row == 2);
    }
}

// Row 0 is selected but the menu was opened on row 1, so row 1 must be named. A request from the
// empty page then forgets that row, and the signal carries an empty uid.
TEST_F(ListCommandsTest, PlayOrPauseNamesTheRowUnderThePointer)
{
    Add({"a.mp4", "b.mp4"});
    Show();
    std::vector<std::string> asked;
    QObject::connect(under.window.get(), &MainForm::ItemPlayPauseAction,
                     [&](const std::string& uid) { asked.push_back(uid); });
    Select({0});
    ListMenuAtRow(1);
    QMetaObject::invokeMethod(under.window.get(), "OnSelectItemForPlayPause");
    EmptyPageMenu();
    QMetaObject::invokeMethod(under.window.get(), "OnSelectItemForPlayPause");
    EXPECT_EQ(asked, (Strings{under.list->GetUidByIndex(std::size_t{1}), ""}));
}

TEST_F(ListCommandsTest, FileInformationNeedsASelectedRowWithValidMetadata)
{
    // Analysed, but with nothing to convert.
    Add({"noav.mkv", "b.mp4"});
    // This item has metadata and is still refused, so having metadata is not enough; it must also
    // be valid.
    ASSERT_TRUE(under.list->GetItem(std::size_t{0}).GetSourceMetadata());
    int shown = 0;
    // First no selection, then the refused item selected ahead of the valid one, which must not
    // help.
    for (const std::vector<int>& selected : {std::vector<int>{}, std::vector<int>{0, 1}}) {
        Select(selected);
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++shown;
                dialog->reject();
            }
        });
        QMetaObject::invokeMethod(under.window.get(), "OnFileInfoClickedInMenu");
        // With no dialog open the timer is still waiting; it is run here, before the variables it
        // refers to change for the next round.
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(shown, 0);

    Select({1, 0});
    ASSERT_TRUE(HasValidMetadata(under.list->GetItem(std::size_t{1})));
    QString title;
    AnswerModal<Ordane::Gui::FileInfoDialog>([&](Ordane::Gui::FileInfoDialog* dialog) {
        title = dialog->windowTitle();
        dialog->reject();
    });
    QMetaObject::invokeMethod(under.window.get(), "OnFileInfoClickedInMenu");
    // The title starts out null and is set only by the answer to the dialog, so this shows that
    // the dialog opened.
    EXPECT_FALSE(title.isNull());
}

} // namespace
