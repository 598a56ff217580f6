/*
 * Drives the list view with synthetic drags, drops, keys and paints, and checks what its
 * observers, its parent, the header and the model get from them. File drags go through a
 * DragSession to the viewport, and the observers write each offer into one shared log that is
 * compared with an expected sequence. A session has to enter before it moves or drops, and tests
 * of the later steps clear the log after the enter. Event filters record keys and paints without
 * holding them back. Simple cases use a plain string list; those that need the header's list model
 * or its row widgets use the full fixture.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QUrl>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/List/FileListHeader.h"
#include "Applications/Reelforge/List/tests/ConversionListUnderTest.h"
#include "Gui/Frontkit/Desktop/IDragDropEventFilterObserver.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using Ordane::Testing::ConversionListUnderTest;
using Ordane::Testing::NamedChild;
using Ordane::Testing::SetUpAsInTheWindow;

namespace {

// One call of an observer: which observer, which operation, which path.
struct Call {
    int observer;
    bool drop;
    std::string path;
    bool operator==(const Call& other) const
    {
        return observer == other.observer && drop == other.drop && path == other.path;
    }
};

// Lets a failed comparison of logs print readable calls, such as {2 drop "/media/last.mkv"}.
std::ostream& operator<<(std::ostream& stream, const Call& call)
{
    return stream << "{" << call.observer << (call.drop ? " drop " : " drag ") << "\"" << call.path << "\"}";
}

// Records every call into one shared log; answers true at the call of the log's position acceptAt.
class RecordingObserver : public Ordane::Gui::IDragDropEventFilterObserver {
public:
    // Log and acceptAt are kept by reference: several observers write one common order of calls,
    // and a test can change acceptAt between two steps of a drag. Both must outlive the observer.
    RecordingObserver(int id, std::vector<Call>& log, const int& acceptAt) : m_id(id), m_log(log), m_acceptAt(acceptAt)
    {
    }

    bool HandleFileDrag(const std::string& path) override { return Record(false, path); }
    bool HandleFileDrop(const std::string& path) override { return Record(true, path); }

private:
    // The position counts over the whole log, not per observer. With acceptAt 3 the fourth call
    // answers true, whichever observer gets it; -1 matches no position, so everybody refuses.
    bool Record(bool drop, const std::string& path)
    {
        m_log.push_back({m_id, drop, path});
        return static_cast<int>(m_log.size()) - 1 == m_acceptAt;
    }

    const int m_id;
    std::vector<Call>& m_log;
    const int& m_acceptAt;
};

// Two local files around a web address, in this order.
std::unique_ptr<QMimeData> ThreeUrls()
{
    auto data = std::make_unique<QMimeData>();
    // The web address has no local path, so the expected logs show it as an empty string. The
    // blank in the first name shows that paths arrive unescaped.
    data->setUrls({QUrl::fromLocalFile("/media/first clip.mp4"), QUrl("https://example.com/clip.mp4"),
                   QUrl::fromLocalFile("/media/last.mkv")});
    return data;
}

// A view on a small string list, with the rows "row 0" to "row 4".
class PlainView {
public:
    PlainView()
    {
        SetUpAsInTheWindow(view);
        view.setModel(&model);
        view.resize(300, 200);
    }

    // Declared before the view, so that it is destroyed after the view that shows it.
    QStringListModel model{{"row 0", "row 1", "row 2", "row 3", "row 4"}};
    DragDropListView view;
};

// One drag over the view's viewport, delivered as Qt delivers a user's: moves and the drop reach the widget that took
// the enter. A session that ends without a drop ends with a leave, so that Qt forgets that widget.
class DragSession {
public:
    // Keeps references only. The view must outlive the session, since the destructor may still
    // send it a leave.
    DragSession(DragDropListView& view, const QMimeData& data) : m_view(view), m_data(data) {}
    ~DragSession()
    {
        if (!m_dropped) {
            QDragLeaveEvent leave;
            QCoreApplication::sendEvent(m_view.viewport(), &leave);
        }
    }

    // Returns whether the view accepted the drag. The event goes to the viewport and not to the
    // view, because a scroll area receives its drag events there and passes them to its own
    // handlers.
    bool Enter(const QPoint& position)
    {
        QDragEnterEvent event(position, Qt::CopyAction, &m_data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &event);
        return event.isAccepted();
    }
    bool Move(const QPoint& position)
    {
        QDragMoveEvent event(position, Qt::CopyAction, &m_data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &event);
        return event.isAccepted();
    }
    bool Drop(const QPoint& position)
    {
        QDropEvent event(position, Qt::CopyAction, &m_data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view.viewport(), &event);
        // Set for a refused drop too: the drag is over either way, and no leave may follow.
        m_dropped = true;
        return event.isAccepted();
    }

private:
    DragDropListView& m_view;
    const QMimeData& m_data;
    bool m_dropped = false;
};

// acceptAt is a position in the log and calls is the number of offers expected. When somebody
// accepts, calls is acceptAt plus one: position 3, the second observer's offer of the empty path,
// makes four calls. When nobody does, all six are expected.
struct FileDragCase {
    const char* name;
    int acceptAt;
    int calls;
    bool accepted;
};

// Every observer call a drag of the three URLs can make, in order.
const std::vector<Call> kDragCalls = {{1, false, "/media/last.mkv"},        {2, false, "/media/last.mkv"},
                                      {1, false, ""},                       {2, false, ""},
                                      {1, false, "/media/first clip.mp4"}, {2, false, "/media/first clip.mp4"}};

const FileDragCase kFileDragCases[] = {
    {"nobody takes a file: the base refuses a drag without the list's format", -1, 6, false},
    {"the first observer takes the last file", 0, 1, true},
    {"the second observer takes the web address", 3, 4, true},
    {"the second observer takes the first file", 5, 6, true},
};

// Each URL goes to both observers before the next one is tried, and the first true ends the
// search.
TEST(DragDropListViewFileDragTest, EnterOffersTheLastUrlFirstUntilAnObserverTakesOne)
{
    const std::unique_ptr<QMimeData> data = ThreeUrls();
    for (const FileDragCase& c : kFileDragCases) {
        SCOPED_TRACE(c.name);
        PlainView plain;
        std::vector<Call> log;
        RecordingObserver first(1, log, c.acceptAt);
        RecordingObserver second(2, log, c.acceptAt);
        plain.view.InstallDragDropObserver(&first);
        plain.view.InstallDragDropObserver(&second);
        // Installed a second time. The expected log still has this observer once per URL and ahead
        // of the other, so the repeat must add no calls and change no order.
        plain.view.InstallDragDropObserver(&first);

        DragSession drag(plain.view, *data);
        EXPECT_EQ(drag.Enter(QPoint(5, 5)), c.accepted);
        // The whole log is compared, so an offer made after the acceptance fails the test as well
        // as a missing one.
        EXPECT_EQ(log, std::vector<Call>(kDragCalls.begin(), kDragCalls.begin() + c.calls));
    }
}

TEST(DragDropListViewFileDragTest, MoveOffersTheLastUrlFirstUntilAnObserverTakesOne)
{
    const std::unique_ptr<QMimeData> data = ThreeUrls();
    for (const FileDragCase& c : kFileDragCases) {
        SCOPED_TRACE(c.name);
        PlainView plain;
        std::vector<Call> log;
        // The first observer takes the enter; then the case's answers hold.
        int acceptAt = 0;
        RecordingObserver first(1, log, acceptAt);
        RecordingObserver second(2, log, acceptAt);
        plain.view.InstallDragDropObserver(&first);
        plain.view.InstallDragDropObserver(&second);
        DragSession drag(plain.view, *data);
        ASSERT_TRUE(drag.Enter(QPoint(5, 5)));
        // Restarts the log's positions at 0, which the case's acceptAt counts from. The observers
        // see the new value through their reference.
        log.clear();
        acceptAt = c.acceptAt;

        EXPECT_EQ(drag.Move(QPoint(5, 8)), c.accepted);
        EXPECT_EQ(log, std::vector<Call>(kDragCalls.begin(), kDragCalls.begin() + c.calls));
    }
}

TEST(DragDropListViewFileDragTest, DragsWithoutUrlsGetTheBaseHandling)
{
    PlainView plain;
    plain.view.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&plain.view));
    std::vector<Call> log;
    // This observer would take the first offer, so the empty log at the end shows that it was
    // never asked.
    const int acceptAt = 0;
    RecordingObserver observer(1, log, acceptAt);
    plain.view.InstallDragDropObserver(&observer);
    const QPoint onRow = plain.view.visualRect(plain.model.index(1, 0)).center();
    {
        SCOPED_TRACE("a format the list does not know");
        QMimeData data;
        data.setData("text/plain", "row 1");
        DragSession drag(plain.view, data);
        EXPECT_FALSE(drag.Enter(onRow));
    }
    {
        SCOPED_TRACE("the list's own format");
        QMimeData data;
        // The format alone decides about enter and move. The empty payload would matter only to a
        // drop, and none is made here.
        data.setData(plain.model.mimeTypes().at(0), QByteArray());
        DragSession drag(plain.view, data);
        EXPECT_TRUE(drag.Enter(onRow));
        EXPECT_TRUE(drag.Move(onRow));
    }
    EXPECT_TRUE(log.empty());
}

TEST(DragDropListViewFileDropTest, EveryObserverGetsEveryFileLastFirst)
{
    PlainView plain;
    std::vector<Call> log;
    // The first observer takes the drag; the drop does not look at answers, so it stops nothing.
    const int acceptAt = 0;
    RecordingObserver first(1, log, acceptAt);
    RecordingObserver second(2, log, acceptAt);
    RecordingObserver removed(3, log, acceptAt);
    plain.view.InstallDragDropObserver(&first);
    // Installed between the two others, so that its removal also shows that the order of the
    // remaining ones holds.
    plain.view.InstallDragDropObserver(&removed);
    plain.view.InstallDragDropObserver(&second);
    plain.view.RemoveDragDropObserver(&removed);

    const std::unique_ptr<QMimeData> data = ThreeUrls();
    DragSession drag(plain.view, *data);
    ASSERT_TRUE(drag.Enter(QPoint(5, 5)));
    // Discards what the enter logged, so that only the drop's calls are compared.
    log.clear();
    EXPECT_TRUE(drag.Drop(QPoint(5, 5)));

    // Three URLs for two observers make six calls. Each URL reaches both observers before the next
    // one, though the first observer answers true at the very first call.
    const std::vector<Call> expected = {{1, true, "/media/last.mkv"},        {2, true, "/media/last.mkv"},
                                        {1, true, ""},                       {2, true, ""},
                                        {1, true, "/media/first clip.mp4"}, {2, true, "/media/first clip.mp4"}};
    EXPECT_EQ(log, expected);
    EXPECT_EQ(plain.model.rowCount(), 5) << "nothing dropped into the list itself";
}

// Records the key presses that reach the widget it watches, but for the modifier keys themselves.
class KeyRecorder : public QObject {
public:
    // Meant for the view's parent: Qt passes a key press on to the parent widget only when the
    // view ignored it, so a recorded key is one the list left alone.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // keyClick with a modifier also presses the modifier key itself, which would otherwise
            // appear as an extra entry.
            if (key != Qt::Key_Shift && key != Qt::Key_Control)
                keys.push_back(key);
        }
        return false;
    }
    std::vector<int> keys;
};

TEST(DragDropListViewKeyTest, KeysTheListLeavesToItsParents)
{
    // Each case starts with row 2 current and selected. A key left to the parent must change
    // neither, while Up moves to row 1, Down to row 3 and End to the last row, 4, each taking the
    // selection along.
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool reachesParent;
        int currentRow;
        bool row2Selected;
    };
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, true, 2, true},
        {"Left", Qt::Key_Left, Qt::NoModifier, true, 2, true},
        {"Right", Qt::Key_Right, Qt::NoModifier, true, 2, true},
        {"Left with Shift", Qt::Key_Left, Qt::ShiftModifier, true, 2, true},
        {"Up", Qt::Key_Up, Qt::NoModifier, false, 1, false},
        {"Down", Qt::Key_Down, Qt::NoModifier, false, 3, false},
        {"Control+Space toggles the current row", Qt::Key_Space, Qt::ControlModifier, false, 2, false},
        {"End", Qt::Key_End, Qt::NoModifier, false, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        auto* view = new DragDropListView(&parent);
        // Extended selection gives Control+Space its toggle: row 2 loses its selection but stays
        // current.
        view->setSelectionMode(QAbstractItemView::ExtendedSelection);
        QStringListModel model({"row 0", "row 1", "row 2", "row 3", "row 4"});
        view->setModel(&model);
        view->setCurrentIndex(model.index(2, 0));
        KeyRecorder recorder;
        parent.installEventFilter(&recorder);

        QTest::keyClick(view, c.key, c.modifiers);

        EXPECT_EQ(recorder.keys, c.reachesParent ? std::vector<int>{c.key} : std::vector<int>{});
        EXPECT_EQ(view->currentIndex().row(), c.currentRow);
        EXPECT_EQ(view->selectionModel()->isRowSelected(2), c.row2Selected);
    }
}

// Calls back at every paint of the widgets it watches, or of their children.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(std::function<void()> painted) : m_painted(std::move(painted)) {}
    // Runs before the widget handles the paint, so the callback sees the test's flags as they
    // stand when painting begins. Returning false lets the paint go on.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted();
        return false;
    }

private:
    std::function<void()> m_painted;
};

TEST(DragDropListViewScrollBarTest, ReportsEachChangeOnceAndTheHeaderFollows)
{
    QWidget window;
    auto* header = new FileListHeader(&window);
    auto* view = new DragDropListView(&window);
    header->setGeometry(0, 0, 400, 43);
    view->setGeometry(0, 43, 400, 120);
    QStringListModel model;
    view->setModel(&model);
    // The header follows from inside the view's paint: it may schedule its paints, never run one there.
    bool reporting = false;
    int paintsWhileReporting = 0;
    PaintRecorder paints([&] { paintsWhileReporting += reporting ? 1 : 0; });
    header->installEventFilter(&paints);
    // The order of these three connections matters. Direct connections run in the order they were
    // made, so the flag is set just before the header's slot and cleared just after it, and a
    // paint counted in between was run by that slot.
    QObject::connect(view, &DragDropListView::ScrollBarVisibilityChanged, [&] { reporting = true; });
    ASSERT_TRUE(QObject::connect(view, SIGNAL(ScrollBarVisibilityChanged(bool)), header,
                                 SLOT(OnScrollBarVisibleChanged(bool))));
    QObject::connect(view, &DragDropListView::ScrollBarVisibilityChanged, [&] { reporting = false; });
    QSignalSpy reports(view, &DragDropListView::ScrollBarVisibilityChanged);
    window.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
    QFrame* stub = NamedChild<QFrame>(header, "scrollbarStub");
    ASSERT_TRUE(stub);
    // A filter sees only the events of the object it is installed on, so the stub needs it as well
    // as the header.
    stub->installEventFilter(&paints);

    // Lays the rows out and paints a few times, as a busy list does.
    const auto settle = [&] {
        view->doItemsLayout();
        // The scroll bar shows or hides one event-loop turn after its range changed.
        QCoreApplication::processEvents();
        // repaint paints at once instead of queueing, so these are three separate paints; a view
        // that reported at each of them would be caught by the report counts.
        for (int paint = 0; paint < 3; ++paint)
            view->viewport()->repaint();
        QCoreApplication::processEvents();
    };
    int rows = 0;
    // Grows the list until the scroll bar appears, and no report may come before that. The limit
    // of 50 rows ends the loop if the bar never shows, which the assertion after it then reports.
    while (!view->verticalScrollBar()->isVisible() && rows < 50) {
        EXPECT_EQ(reports.count(), 0);
        model.insertRows(rows, 1);
        model.setData(model.index(rows, 0), QStringLiteral("row %1").arg(rows));
        ++rows;
        settle();
    }
    ASSERT_TRUE(view->verticalScrollBar()->isVisible());
    ASSERT_EQ(reports.count(), 1);
    EXPECT_TRUE(reports.at(0).at(0).toBool());
    EXPECT_TRUE(stub->isVisible());
    // Further rows change the bar's range but not its visibility, so they must cause no report.
    for (int more = 0; more < 3; ++more) {
        model.insertRows(rows++, 1);
        settle();
    }
    EXPECT_EQ(reports.count(), 1) << "shown already";

    // Goes the other way, taking rows from the end until the bar hides. The row count is the stop
    // here.
    while (view->verticalScrollBar()->isVisible() && rows > 0) {
        model.removeRows(--rows, 1);
        settle();
    }
    ASSERT_EQ(reports.count(), 2);
    EXPECT_FALSE(reports.at(1).at(0).toBool());
    EXPECT_FALSE(stub->isVisible());
    // Settles once more with nothing changed: the hidden state must not be reported twice either.
    settle();
    EXPECT_EQ(reports.count(), 2);
    EXPECT_EQ(paintsWhileReporting, 0);
}

std::vector<int> SelectedRows(const DragDropListView& view)
{
    std::vector<int> rows;
    for (const QModelIndex& index : view.selectionModel()->selectedRows())
        rows.push_back(index.row());
    // The selection model promises no order for its rows; sorted, they can be compared with a
    // fixed list.
    std::sort(rows.begin(), rows.end());
    return rows;
}

TEST(DragDropListViewRowDropTest, OnlyTheCurrentRowMovesAndEndsSelectedAndCurrent)
{
    // Runs the same drop twice, since it must end alike whether the view paints the rows or
    // widgets cover them.
    for (const bool rowWidgets : {false, true}) {
        SCOPED_TRACE(rowWidgets ? "rows shown by row widgets" : "rows shown as texts");
        ConversionListUnderTest t;
        if (rowWidgets)
            t.OpenRowWidgets();
        DragDropListView& view = *t.view;
        // The fixture does not make this connection. Written as strings it is resolved only at run
        // time, hence the assertion.
        ASSERT_TRUE(QObject::connect(t.list.get(), SIGNAL(ElementDropped(QModelIndex)), &view,
                                     SLOT(OnElementDropped(QModelIndex))));
        t.window.resize(780, 580);
        t.window.show();
        ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&t.window));
        t.Add({"/m/A.mkv", "/m/B.mkv", "/m/C.mkv", "/m/D.mkv", "/m/E.mkv"});
        ASSERT_EQ(t.Titles(), "ABCDE");
        view.doItemsLayout();
        // D's row is on screen, where the drop lands.
        const QRect d = view.visualRect(t.list->index(3, 0));
        ASSERT_TRUE(view.viewport()->rect().contains(d.topLeft() + QPoint(4, 1)));

        // A and B selected, B current: what a drag of B would carry.
        view.selectionModel()->select(t.list->index(0, 0), QItemSelectionModel::Select);
        // The Select flag adds B and keeps A selected; setting the current index through the view
        // would have cleared A.
        view.selectionModel()->setCurrentIndex(t.list->index(1, 0), QItemSelectionModel::Select);
        ASSERT_EQ(SelectedRows(view), (std::vector<int>{0, 1}));
        // Built from the current index alone, so B travels by itself although A is selected too.
        const std::unique_ptr<QMimeData> data(t.list->mimeData({view.currentIndex()}));

        // Onto the top edge of D's row: between C and D.
        DragSession drag(view, *data);
        ASSERT_TRUE(drag.Enter(view.visualRect(t.list->index(1, 0)).center()));
        // One pixel below the row's top edge is close enough for Qt to read the place as above D
        // and not on it.
        EXPECT_TRUE(drag.Drop(d.topLeft() + QPoint(4, 1)));

        // B leaves row 1 and goes in before D, which was at row 3. The gap it leaves moves C and
        // the insertion place up by one, so B ends at row 2.
        EXPECT_EQ(t.Titles(), "ACBDE");
        EXPECT_EQ(view.currentIndex().row(), 2);
        // A's earlier selection must be gone, not merely joined by the moved row.
        EXPECT_EQ(SelectedRows(view), std::vector<int>{2});
    }
}

TEST(DragDropListViewDragImageTest, TheRowWidgetsSizeAtTheScreensPixelRatio)
{
    ConversionListUnderTest t;
    t.OpenRowWidgets();
    t.window.resize(780, 400);
    t.window.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&t.window));
    t.Add({"/m/A.mkv", "/m/B.mkv"});
    t.view->setCurrentIndex(t.list->index(1, 0));

    const QWidget* row = t.view->indexWidget(t.view->currentIndex());
    ASSERT_TRUE(row);
    const QPixmap pixmap = t.view->DragPixmap(t.view->currentIndex());
    const qreal ratio = t.view->devicePixelRatioF();
    // A pixmap's size counts device pixels: a row of 700 by 60 at ratio 2 needs 1400 by 120. The
    // ratio stored in the pixmap makes it draw at 700 by 60 again.
    EXPECT_EQ(pixmap.size(), row->size() * ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
}

TEST(DragDropListViewDragImageTest, TheRowWidgetOnTheBackgroundFramedInItsInverse)
{
    PlainView plain;
    // Three different parts give a frame whose red, green and blue differ, so mixed-up channels
    // would show.
    plain.view.setProperty("backgroundColor", QColor(200, 40, 100));
    auto* row = new QLabel("row widget");
    // Opaque black adds nothing to the blend, so the frame's pixels depend only on the frame's
    // colour and its alpha.
    row->setStyleSheet("QLabel { background-color: black; }");
    // The view takes ownership of the label, so the test does not delete it.
    plain.view.setIndexWidget(plain.model.index(1, 0), row);
    plain.view.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&plain.view));

    EXPECT_TRUE(plain.view.DragPixmap(plain.model.index(0, 0)).isNull()) << "a row without a row widget";
    const QPixmap pixmap = plain.view.DragPixmap(plain.model.index(1, 0));
    const qreal ratio = plain.view.devicePixelRatioF();
    EXPECT_EQ(pixmap.size(), row->size() * ratio);
    EXPECT_EQ(pixmap.devicePixelRatio(), ratio);

    const QImage image = pixmap.toImage();
    const int middle = image.height() / 2;
    EXPECT_EQ(image.pixelColor(image.width() / 2, middle).rgb(), QColor(Qt::black).rgb()) << "the row itself";
    // 255 minus each part of the background (55, 215, 155), at alpha 110 over the black row.
    const QColor frame = image.pixelColor(0, middle);
    // Alpha 110 of 255 is about 0.431, which turns 55 into 24, 215 into 93 and 155 into 67. The
    // tolerance of 4 leaves room for rounding in the blend.
    EXPECT_NEAR(frame.red(), 24, 4);
    EXPECT_NEAR(frame.green(), 93, 4);
    EXPECT_NEAR(frame.blue(), 67, 4);
}

} // namespace
