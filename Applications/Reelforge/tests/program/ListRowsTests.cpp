/*
 * Checks the rows of the window's file list and the parts around it: when row editors open, how
 * rows are named by uid to the outside, and how dropping, scrolling, joining, the player dock and
 * the size popup behave. Two helper objects watch the event loop: one counts its turns by posting
 * to itself, the other notes the turn in which each editor appears. The list works by row and the
 * signals by uid, so many tests keep the uids from adding and compare them with what the signals
 * carried. Engine reports come through the event loop, so those tests turn it until the awaited
 * rows or signals are there.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/OutputSizeSlider.h"
#include "Applications/Reelforge/Player/PlayerTitleBar.h"
#include "Applications/Reelforge/tests/program/ListControlsFixture.h"
#include "Gui/Frontkit/Dialogs/AlertBox.h"
#include "Gui/Frontkit/tests/ModalAnswer.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "tests/support/NamedChild.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Gui::AlertBox;
using Ordane::Testing::AnswerModal;
using Ordane::Testing::NamedChild;
using namespace Ordane::Testing::ListControls;

namespace {

// An upper limit only: the waits end as soon as their condition holds.
const int kPatienceMs = 30000;

// Counts the turns of the event loop: it posts itself a new event whenever it gets one.
class TurnCounter : public QObject {
public:
    // The first event is posted here; from then on each event posts its successor. Qt keeps an
    // event posted during delivery for the next pass, so the count goes up by one per pass.
    TurnCounter() { Post(); }
    ~TurnCounter() override { m_running = false; }
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        // Counted before the callback, so onTurn gets the number of the current turn.
        ++turns;
        if (onTurn)
            onTurn(turns);
        // Asked after the callback, so calling Stop from within onTurn ends the chain at once.
        if (m_running)
            Post();
        return true;
    }
    // Stops the reposting only: an event already in the queue is still delivered and counted.
    // Without this call the loop would never run out of events.
    void Stop() { m_running = false; }

    int turns = 0;
    std::function<void(int)> onTurn;

private:
    void Post() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
    bool m_running = true;
};

// The turn count at each widget put into the list's viewport: the row editors.
class EditorWatcher : public QObject {
public:
    // Holds a reference to the counter, which must therefore outlive the watcher.
    EditorWatcher(QWidget& viewport, const TurnCounter& counter) : m_counter(counter)
    {
        viewport.installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // When ChildAdded arrives the child may still be under construction, so nothing but its
        // kind is asked.
        if (event->type() == QEvent::ChildAdded && static_cast<QChildEvent*>(event)->child()->isWidgetType())
            turnsAtEditors.push_back(m_counter.turns);
        // False lets the viewport handle the event as usual.
        return false;
    }
    std::vector<int> turnsAtEditors;

private:
    const TurnCounter& m_counter;
};

// The rows on screen get their editors in the turn of their insertion, the others near the viewport in the turns
// after it, so that the window keeps answering while many rows arrive.
TEST_F(ListControlsTest, ManyRowsAtOnceLetTheEventLoopRunWhileTheirEditorsOpen)
{
    auto* view = Named<QListView>("files");
    TurnCounter counter;
    int turnsAtInsertion = -1;
    // Taken just before the rows go in, so an editor opened by the insertion itself shows the same
    // turn number.
    const auto connection = QObject::connect(list, &QAbstractItemModel::rowsAboutToBeInserted,
                                             [&] { turnsAtInsertion = counter.turns; });
    EditorWatcher watcher(*view->viewport(), counter);
    Add(40);
    QObject::disconnect(connection);
    // With 40 rows this is row 10, which is far enough down to show that editors go on opening
    // after the first ones.
    const auto open = [&] { return view->isPersistentEditorOpen(list->index(list->rowCount() / 4, 0)); };
    EXPECT_TRUE(QTest::qWaitFor(open, kPatienceMs));
    counter.Stop();

    // Asserted, because front and back below need at least one entry.
    ASSERT_GE(watcher.turnsAtEditors.size(), 10u);
    // The first editor opens in the turn of the insertion and the last in a later one, which shows
    // that the work was spread over the loop.
    EXPECT_EQ(watcher.turnsAtEditors.front(), turnsAtInsertion);
    EXPECT_GT(watcher.turnsAtEditors.back(), turnsAtInsertion);
    EXPECT_TRUE(std::is_sorted(watcher.turnsAtEditors.begin(), watcher.turnsAtEditors.end()));
    EXPECT_TRUE(view->isPersistentEditorOpen(list->index(0, 0)));
}

TEST_F(ListControlsTest, RowsRemovedWhileTheEditorsOpenLeaveTheRestTheirEditors)
{
    auto* view = Named<QListView>("files");
    TurnCounter counter;
    // Also serves as the mark that the removal has happened: it is empty until then.
    std::vector<std::string> removed;
    // A few editors in, a row behind (it has its editor) and one ahead (it has none yet) go.
    counter.onTurn = [&](int) {
        // Waits until all 12 rows are in and the editor of row 3 is open, then acts once.
        if (!removed.empty() || list->rowCount() < 12 || !view->isPersistentEditorOpen(list->index(3, 0)))
            return;
        // The uids are noted before anything is removed, since afterwards the same positions
        // belong to other items. Row 8 goes first because removing row 1 would move it up to 7.
        removed = {list->GetUidByIndex(std::size_t(8)), list->GetUidByIndex(std::size_t(1))};
        list->RemoveItem(std::size_t(8));
        list->RemoveItem(std::size_t(1));
    };
    std::vector<std::string> paths;
    for (int i = 0; i < 12; ++i)
        paths.push_back("/m/clip" + std::to_string(i) + ".mkv");
    // Not done through Add, which waits for 12 rows: the removal can bring the list down to 10
    // before Add looks, and that wait would not end.
    list->AddListItems(paths, nullptr);
    // An empty list would pass the loop at once, so the removal and the 10 rows left from 12 are
    // asked for as well.
    const auto allOpen = [&] {
        for (int row = 0; row < list->rowCount(); ++row) {
            if (!view->isPersistentEditorOpen(list->index(row, 0)))
                return false;
        }
        return !removed.empty() && list->rowCount() == 10;
    };
    EXPECT_TRUE(QTest::qWaitFor(allOpen, kPatienceMs));
    counter.Stop();
    for (int row = 0; row < list->rowCount(); ++row) {
        const std::string uid = list->GetUidByIndex(static_cast<std::size_t>(row));
        EXPECT_TRUE(std::find(removed.begin(), removed.end(), uid) == removed.end()) << row;
    }
    // Nothing holds the list locked.
    list->RemoveItem(std::size_t(0));
    // One more removal goes through after the interrupted opening: 10 - 1 = 9.
    EXPECT_EQ(list->rowCount(), 9);
}

TEST_F(ListControlsTest, RemovedRowsNameTheirItems)
{
    const auto uids = Add(4);
    QSignalSpy removed(window.get(), &MainForm::WidgetModelItemRemoved);
    // Empties the spy after reading, so each call gives only the removals since the last one.
    const auto names = [&removed] {
        std::vector<std::string> uids;
        for (const QList<QVariant>& arguments : removed)
            uids.push_back(arguments.at(0).value<std::string>());
        removed.clear();
        return uids;
    };
    list->RemoveItem(std::size_t(1));
    EXPECT_EQ(names(), std::vector<std::string>{uids[1]});
    // Row 1 is gone, so the rows are now items 0, 2 and 3, and row 2 is the fourth item added.
    list->RemoveItem(std::size_t(2));
    EXPECT_EQ(names(), std::vector<std::string>{uids[3]});
    list->RemoveAllFiles();
    EXPECT_EQ(names(), (std::vector<std::string>{uids[0], uids[2]}));
    // Removal starts the timer that refreshes the header's check state. With no rows left there is
    // nothing to join either.
    EXPECT_TRUE(Named<QTimer>("selectionTimer")->isActive());
    EXPECT_FALSE(Named<QCheckBox>("joinCheckBox")->isEnabled());
}

TEST_F(ListControlsTest, ChangedRowsNameTheirItemsAndTheJoinedRowNone)
{
    const auto uids = Add(2);
    Named<QCheckBox>("joinCheckBox")->setChecked(true);
    list->SetJoinModeEnabled(true);
    QCoreApplication::processEvents();
    // Two items and the joined row, which comes last at index 2.
    ASSERT_EQ(list->rowCount(), 3);
    QSignalSpy changed(window.get(), &MainForm::WidgetModelItemChanged);
    // The range covers all three rows, but only the two items have a uid to name, so two signals
    // are due.
    Invoke("OnDataChanged", Q_ARG(QModelIndex, list->index(0, 0)), Q_ARG(QModelIndex, list->index(2, 0)));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).value<std::string>(), uids[0]);
    EXPECT_EQ(changed.at(1).at(0).value<std::string>(), uids[1]);
}

// Counts the queued calls the window gets.
class QueuedCallCounter : public QObject {
public:
    // A queued call reaches its receiver as a MetaCall event, so the filter counts calls when they
    // are delivered, not when they are posted.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall)
            ++calls;
        return false;
    }
    int calls = 0;
};

TEST_F(ListControlsTest, FilesDroppedInOneTurnMakeOneBatch)
{
    const QString folder = QString::fromStdString(Ordane::Testing::TemporaryDirectory()) + "/dropped";
    ASSERT_TRUE(QDir().mkpath(folder));
    std::vector<std::string> paths;
    for (const char* name : {"a.mkv", "b.mkv", "c.mkv", "d.mkv"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        paths.push_back((folder + "/" + name).toStdString());
    }
    QueuedCallCounter counter;
    window->installEventFilter(&counter);
    // Three drops without a turn of the loop between them, as when several files are let go
    // together.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(window->HandleFileDrop(paths[i]));
    EXPECT_EQ(counter.calls, 0);
    EXPECT_EQ(list->rowCount(), 0);
    QCoreApplication::processEvents();
    // One queued call serves all three files; a call for each would give 3.
    EXPECT_EQ(counter.calls, 1);
    while (list->rowCount() < 3)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    std::vector<std::string> listed;
    for (std::size_t row = 0; row < 3; ++row)
        listed.push_back(list->GetItem(row).GetSourcePath());
    // The batch keeps the order of the drops.
    EXPECT_EQ(listed, std::vector<std::string>(paths.begin(), paths.begin() + 3));
    // The next drop is a new batch.
    EXPECT_TRUE(window->HandleFileDrop(paths[3]));
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.calls, 2);
    // The drag is asked with a file URL, whereas the drops above gave plain paths.
    EXPECT_TRUE(window->HandleFileDrag("file:///m/e.mkv"));
}

TEST_F(ListControlsTest, ExportWidgetsComeFirstInTheShareRowThenAStretch)
{
    // Made without a parent. Installing them puts them under the window, as checked below, and it
    // then deletes them with itself.
    auto* first = new QLabel("first");
    auto* second = new QLabel("second");
    window->InstallExportWidgets({first, second});
    auto* layout = Named<QHBoxLayout>("ShareLayout");
    EXPECT_EQ(layout->itemAt(0)->widget(), first);
    EXPECT_EQ(layout->itemAt(1)->widget(), second);
    ASSERT_TRUE(layout->itemAt(2)->spacerItem());
    EXPECT_EQ(layout->stretch(2), 10);
    EXPECT_TRUE(window->isAncestorOf(first));
    EXPECT_TRUE(window->isAncestorOf(second));
}

TEST_F(ListControlsTest, ThePlayerStateComesBackFromTheSettings)
{
    auto* dock = Named<QDockWidget>("playerContainer");
    // The last two expectations come from the real screen, so the test does not depend on its
    // size.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A stored rectangle is used only with a real size: width 0 or -1 leaves the dock in place.
    // One beyond the screen keeps its size and moves to the bottom right corner. On an area of
    // 1920 by 1080 from 0, 0, right() is 1919, so x is 1919 + 1 - 500 = 1420 and y is 1079 + 1 -
    // 400 = 680. One too large is cut to the screen.
    const struct {
        const char* name;
        bool shown;
        bool floating;
        bool restoreFloating;
        QRect stored;
        bool floats;
        QRect expected;
    } cases[] = {
        {"shown", true, false, true, QRect(), false, QRect()},
        {"hidden", false, false, true, QRect(), false, QRect()},
        {"floating", true, true, true, QRect(100, 100, 500, 400), true, QRect(100, 100, 500, 400)},
        {"floating, not asked to", true, true, false, QRect(100, 100, 500, 400), false, QRect()},
        {"width 0", true, true, true, QRect(100, 100, 0, 400), false, QRect()},
        {"never stored", true, true, true, QRect(-1, -1, -1, -1), false, QRect()},
        {"off every screen", true, true, true, QRect(5000, 4000, 500, 400), true,
         QRect(screen.right() + 1 - 500, screen.bottom() + 1 - 400, 500, 400)},
        {"larger than the screen", true, true, true, QRect(-50, -50, 5000, 4000), true, screen},
    };
    window->show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Docks the player again, so that a case which floats does not decide the next one.
        dock->setFloating(false);
        Store().SetBool(Settings::appPlayerWindowShown, c.shown);
        Store().SetBool(Settings::appPlayerWindowFloat, c.floating);
        stored.SetFloatingRect(c.stored);
        // Made after docking, so the first signal it holds comes from RestorePlayerState.
        QSignalSpy show(window.get(), &MainForm::ShowPlayer);
        window->RestorePlayerState(c.restoreFloating);
        ASSERT_GE(show.count(), 1);
        EXPECT_EQ(show.at(0).at(0).toBool(), c.shown);
        EXPECT_EQ(dock->isFloating(), c.floats);
        if (c.floats) {
            EXPECT_EQ(dock->geometry(), c.expected);
        }
    }
    dock->setFloating(false);
}

TEST_F(ListControlsTest, TheFloatingPlayerHasTheDefaultTitleBarAndTheDockedOneItsOwn)
{
    auto* dock = Named<QDockWidget>("playerContainer");
    window->show();
    // The pointer is kept to show below that docking brings back the same object; floating must
    // not delete it.
    auto* titleBar = qobject_cast<PlayerTitleBar*>(dock->titleBarWidget());
    ASSERT_TRUE(titleBar);
    dock->setFloating(true);
    // Without a title bar widget a floating dock gets the default one, and the icon checked next
    // belongs to that.
    EXPECT_EQ(dock->titleBarWidget(), nullptr);
    EXPECT_FALSE(dock->windowIcon().isNull());
    dock->setFloating(false);
    EXPECT_EQ(dock->titleBarWidget(), titleBar);
    EXPECT_TRUE(titleBar->isVisibleTo(dock));
}

// Passing false gives the analyser no answerer, so the items stay waiting for analysis and can
// still be raised in the queue.
class ListControlsPendingAnalysisTest : public ListControlsTest {
protected:
    ListControlsPendingAnalysisTest() : ListControlsTest(false) {}
};

TEST_F(ListControlsPendingAnalysisTest, ScrollingRaisesTheVisibleRowsBottomUp)
{
    // Shown before the rows are added, so the view has its real size when it is scrolled.
    window->show();
    const auto uids = Add(40);
    auto* view = Named<QListView>("files");
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the rows must not all fit";
    // The middle of the range leaves rows out of sight both above and below.
    bar->setValue(bar->maximum() / 2);
    const std::vector<std::string> raised = analyser->Raised();
    ASSERT_GE(raised.size(), 2u);
    // Contiguous rows from the bottom up; the topmost is raised last.
    std::vector<int> rows;
    for (const std::string& uid : raised)
        rows.push_back(static_cast<int>(list->GetItemPosition(uid)));
    // Each row must be one less than the row before it, as in 20, 19, 18: no gaps and no repeats.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_EQ(rows[i], rows[i - 1] - 1);
    const QRect visible = view->viewport()->rect();
    // A row that is only partly in view counts as visible.
    EXPECT_TRUE(view->visualRect(list->index(rows.back(), 0)).intersects(visible)) << rows.back();
    EXPECT_TRUE(view->visualRect(list->index(rows.front(), 0)).intersects(visible)) << rows.front();
    // Neither the first nor the last of the 40 rows was raised, so the raising kept to the part on
    // screen.
    EXPECT_GT(rows.back(), 0);
    EXPECT_LT(rows.front(), 39);
}

TEST_F(ListControlsTest, TheOutputSizePopupHangsCentredBelowItsAnchor)
{
    const auto uids = Add(1);
    window->show();
    auto* popup = window->findChild<OutputSizeSlider*>();
    ASSERT_TRUE(popup);
    QWidget* anchor = Named<QPushButton>("start");
    // An empty uid names no item, so the popup must stay closed.
    Invoke("OnOutputSizeSliderRequested", Q_ARG(std::string, std::string()), Q_ARG(QWidget*, anchor));
    EXPECT_FALSE(popup->isVisible());
    Invoke("OnOutputSizeSliderRequested", Q_ARG(std::string, uids[0]), Q_ARG(QWidget*, anchor));
    ASSERT_TRUE(popup->isVisible());
    // The popup's top left corner is this point moved left by half the popup's width. With an
    // anchor 100 wide and a popup 300 wide it starts 50 - 150 = -100, that is 100 to the left of
    // the anchor.
    const QPoint bottomCentre = anchor->mapToGlobal(QPoint(anchor->width() / 2, anchor->height()));
    EXPECT_EQ(popup->pos(), bottomCentre - QPoint(popup->width() / 2, 0));
    popup->hide();
}

// Takes the first argument of every recorded signal, in the order they were sent.
std::vector<std::string> Uids(const QSignalSpy& spy)
{
    std::vector<std::string> uids;
    for (const QList<QVariant>& arguments : spy)
        uids.push_back(arguments.at(0).value<std::string>());
    return uids;
}

TEST_F(ListControlsTest, ClicksNameTheirItemUnlessConverting)
{
    const auto uids = Add(2);
    // Each slot is paired with the signal it should pass on, so both go through the same cases.
    const struct {
        const char* slot;
        void (MainForm::*signal)(const std::string&);
    } relays[] = {
        {"OnItemClicked", &MainForm::ItemClicked},
        {"OnItemDoubleClicked", &MainForm::ItemDoubleClicked},
    };
    // Only a valid row in an idle window is named. The word 0x15 has the converting bit 0x10,
    // which silences the click, and a row of -1 becomes an invalid index.
    const struct {
        const char* name;
        uint status;
        int row;
        std::vector<std::string> named;
    } cases[] = {
        {"idle", 0x05, 1, {uids[1]}},
        {"converting", 0x15, 1, {}},
        {"no row", 0x05, -1, {}},
    };
    for (const auto& relay : relays) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << relay.slot << ", " << c.name);
            Status(c.status);
            QSignalSpy named(window.get(), relay.signal);
            Invoke(relay.slot, Q_ARG(QModelIndex, c.row < 0 ? QModelIndex() : list->index(c.row, 0)));
            EXPECT_EQ(Uids(named), c.named);
        }
    }
}

TEST_F(ListControlsTest, TheViewsCurrentAndSelectedRowsAreNamedByUid)
{
    const auto uids = Add(3);
    auto* view = Named<QListView>("files");
    QSignalSpy current(window.get(), &MainForm::CurrentItemChanged);
    // Row 2 exists; 7 lies beyond the three rows and -1 means no row. Both of those still send the
    // signal, with an empty uid.
    Invoke("OnCurrentRowChanged", Q_ARG(int, 2));
    Invoke("OnCurrentRowChanged", Q_ARG(int, 7));
    Invoke("OnCurrentRowChanged", Q_ARG(int, -1));
    EXPECT_EQ(Uids(current), (std::vector<std::string>{uids[2], "", ""}));

    QSignalSpy selected(window.get(), &MainForm::SelectedItemsChanged);
    view->selectionModel()->select(list->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_FALSE(selected.isEmpty());
    // Two selections are made one after the other, and only the last signal has to carry both.
    const auto last = selected.back().at(0).value<QList<std::string>>();
    std::vector<std::string> expected;
    // The order is taken from the selection model itself, so the test does not assume whether row
    // 0 or row 2 comes first.
    for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
        expected.push_back(uids[static_cast<std::size_t>(index.row())]);
    EXPECT_EQ(std::vector<std::string>(last.begin(), last.end()), expected);
    // Keeps the comparison above from passing with two lists that are both too short.
    EXPECT_EQ(expected.size(), 2u);
}

TEST_F(ListControlsTest, AnEffectListRequestSelectsItsRowFirst)
{
    const auto uids = Add(3);
    auto* view = Named<QListView>("files");
    // Selects another row first, to show that the request replaces the selection and does not add
    // to it.
    view->selectionModel()->select(list->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QSignalSpy requested(window.get(), &MainForm::WidgetModelItemEffectListRequested);
    list->ShowEffectList(QPersistentModelIndex(list->index(1, 0)));
    QCoreApplication::processEvents();
    EXPECT_EQ(Uids(requested), std::vector<std::string>{uids[1]});
    EXPECT_EQ(view->currentIndex().row(), 1);
    const QModelIndexList rows = view->selectionModel()->selectedRows(0);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().row(), 1);
}

TEST_F(ListControlsTest, TheEnginesReportsArePassedOn)
{
    const auto uids = Add(2);
    QSignalSpy presets(window.get(), &MainForm::WidgetModelItemPresetChanged);
    // A new general preset reaches both items, so one report for each is awaited.
    Model().UpdateGeneralPreset(Ordane::Testing::Mp4Preset("other", 2000000));
    while (presets.count() < 2)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(Uids(presets), uids);

    QSignalSpy completed(window.get(), &MainForm::TranscodingTaskComplete);
    QSignalSpy ended(window.get(), &MainForm::AllTranscodingCompleted);
    {
        TranscoderModelRunHost host(Model());
        host.BeginTranscoding();
        TranscoderDataItemInfo taken;
        ASSERT_TRUE(host.TakeItemForConversion(uids[0], taken));
        // Reported between taking the item and ending the run. The end signal is awaited below,
        // and by then the item's own report must have been passed on.
        host.ReportItemConverted(uids[0], "/out/clip0.mp4");
        host.EndTranscoding(true, {"/out/clip0.mp4"});
    }
    while (ended.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(Uids(completed), std::vector<std::string>{uids[0]});
}

TEST_F(ListControlsTest, TheHeaderChecksAllAndShowsTheCheckStateAfterTheTimer)
{
    Add(3);
    auto* header = Named<FileListHeader>("filesHeader");
    auto* box = NamedChild<QCheckBox>(header, "allSelectCheckBox");
    // Sends the header's signal directly, as a click on its box would lead to, and the list must
    // follow at once.
    emit header->SelectionChanged(false);
    EXPECT_EQ(list->GetSelectionStatus(), Qt::Unchecked);
    EXPECT_TRUE(Named<QTimer>("selectionTimer")->isActive());
    // One checked row out of three gives the partial state.
    list->SelectItem(std::size_t(1), true);
    // Calls the timer's slot directly instead of waiting for the timer to run out.
    Invoke("SelectionStatusTimerSlot");
    EXPECT_EQ(box->checkState(), Qt::PartiallyChecked);
    emit header->SelectionChanged(true);
    Invoke("SelectionStatusTimerSlot");
    EXPECT_EQ(box->checkState(), Qt::Checked);
}

TEST_F(ListControlsTest, JoinOpenFolderAndTheListsErrorsReachTheirTargets)
{
    // A single item cannot be joined; the second one enables the box.
    Add(1);
    EXPECT_FALSE(Named<QCheckBox>("joinCheckBox")->isEnabled());
    Add(1);
    EXPECT_TRUE(Named<QCheckBox>("joinCheckBox")->isEnabled());
    Invoke("OnJoin", Q_ARG(bool, true));
    EXPECT_TRUE(list->GetJoinedFileIndex().isValid());
    Invoke("OnJoin", Q_ARG(bool, false));
    EXPECT_FALSE(list->GetJoinedFileIndex().isValid());

    // value(0) gives a null pointer when the button has no actions, which the assertion then
    // catches.
    QAction* openFolder = Named<QToolButton>("browseDestination")->actions().value(0);
    ASSERT_TRUE(openFolder);
    // Off first, then on, so the second pass shows a real change.
    for (bool enabled : {false, true}) {
        window->SetDestinationOpenEnabled(enabled);
        EXPECT_EQ(openFolder->isEnabled(), enabled);
    }

    std::vector<QString> errors;
    AnswerModal<AlertBox>([&](AlertBox* box) {
        errors.push_back(box->text());
        box->button(QMessageBox::Ok)->click();
    });
    // The list only reports the failure; the box that shows it is the window's, and one report
    // must open one box.
    list->NotifyDVDAddingFailed("/media/dvd");
    QCoreApplication::processEvents();
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
