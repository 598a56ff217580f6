/*
 * Feeds hand-built Qt drag and drop events to DragDropEventFilter and checks both whom it asks and
 * what it leaves in the event. A test installs recording observers that write into the journal of
 * the fixture, builds an event over MIME data it owns, and passes it straight to eventFilter.
 * There is no event loop and no real drag, so the return value, the accepted flag and the drop
 * action can be read right after the call. Events start out ignored where acceptance matters, so
 * that an accepted one was accepted by the filter.
 */
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "Gui/Frontkit/Desktop/DragDropEventFilter.h"
#include "Gui/Frontkit/Desktop/IDragDropEventFilterObserver.h"

using namespace Ordane::Gui;

namespace {

struct Call {
    std::string observer;
    std::string kind;
    std::string path;

    // All three fields count, so that one EXPECT_EQ on two vectors checks the observers, the kind
    // of call, the paths, their order and their number.
    bool operator==(const Call& other) const
    {
        return observer == other.observer && kind == other.kind && path == other.path;
    }
};

// GoogleTest prints the journals with this when a comparison fails. The brackets keep an empty
// path visible, as in "two drop []".
std::ostream& operator<<(std::ostream& stream, const Call& call)
{
    return stream << call.observer << " " << call.kind << " [" << call.path << "]";
}

// Writes every call into one journal shared by all observers of a test.
class RecordingObserver : public IDragDropEventFilterObserver {
public:
    // The default predicate declines every path, so such an observer only records. The journal is
    // held by reference and must outlive the observer.
    RecordingObserver(std::string name, std::vector<Call>& journal,
                      std::function<bool(const std::string&)> takes = [](const std::string&) { return false; })
        : m_name(std::move(name)), m_journal(journal), m_takes(std::move(takes))
    {
    }

    bool HandleFileDrag(const std::string& path) override
    {
        // Recorded before the predicate runs, so that a declined path is in the journal too, and a
        // predicate that changes the observer list comes after its own entry.
        m_journal.push_back({m_name, "drag", path});
        return m_takes(path);
    }
    bool HandleFileDrop(const std::string& path) override
    {
        m_journal.push_back({m_name, "drop", path});
        return m_takes(path);
    }

private:
    const std::string m_name;
    std::vector<Call>& m_journal;
    const std::function<bool(const std::string&)> m_takes;
};

class DragDropEventFilterTest : public ::testing::Test {
protected:
    DragDropEventFilterTest() : filter(nullptr) {}

    // A Qt drop event keeps only a pointer to its MIME data, so callers hold the result in a local
    // declared before the event.
    std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls)
    {
        auto data = std::make_unique<QMimeData>();
        data->setUrls(urls);
        return data;
    }

    DragDropEventFilter filter;
    // The filter looks at no watched object; an answer of false lets the object have the event after it.
    QWidget target;
    // As a fixture member it outlives the observers, which are locals of the test bodies.
    std::vector<Call> journal;
};

// The space shows which form a path has: a percent-encoded one would hold "%20" and fail the
// comparisons with "/media/first clip.mp4".
const QUrl kFirst = QUrl::fromLocalFile("/media/first clip.mp4");
const QUrl kSecond = QUrl::fromLocalFile("/media/second.mkv");
const QUrl kThird = QUrl::fromLocalFile("/media/third.avi");
// Not a local file, so QUrl has no local path for it and toLocalFile() gives an empty string.
const QUrl kWeb = QUrl("https://example.org/video.mp4");

// Searches for a part of the name, so it works on the URL text of a drag enter as well as on a
// local path.
bool TakesSecond(const std::string& path)
{
    return path.find("second") != std::string::npos;
}

// The walk goes over the URLs outside and the observers inside. Both decline the first URL, "one"
// declines the second and "two" takes it, which makes four calls; the third URL is never offered.
TEST_F(DragDropEventFilterTest, AsksURLByURLUntilTheFirstObserverTakesOne)
{
    RecordingObserver one("one", journal);
    RecordingObserver two("two", journal, TakesSecond);
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    const auto data = Urls({kFirst, kSecond, kThird});
    QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // A move is proposed and the event ignored beforehand, so that the copy action and the
    // acceptance checked below can only come from the filter.
    event.setDropAction(Qt::MoveAction);
    event.ignore();

    EXPECT_FALSE(filter.eventFilter(&target, &event));

    // On drag enter the observers get the text of the URL, scheme included, and not the local
    // path.
    const std::string first = kFirst.toString().toStdString();
    const std::string second = kSecond.toString().toStdString();
    const std::vector<Call> expected = {
        {"one", "drag", first}, {"two", "drag", first}, {"one", "drag", second}, {"two", "drag", second}};
    EXPECT_EQ(expected, journal);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(Qt::CopyAction, event.dropAction());
}

TEST_F(DragDropEventFilterTest, DragMoveOffersLocalPathsAndStopsAtTheFirstTaker)
{
    RecordingObserver greedy("greedy", journal, [](const std::string&) { return true; });
    RecordingObserver other("other", journal);
    filter.InstallDragDropObserver(&greedy);
    filter.InstallDragDropObserver(&other);
    const auto data = Urls({kFirst, kSecond});
    QDragMoveEvent event(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    event.ignore();

    EXPECT_FALSE(filter.eventFilter(&target, &event));

    EXPECT_EQ(std::vector<Call>({{"greedy", "drag", "/media/first clip.mp4"}}), journal);
    EXPECT_TRUE(event.isAccepted());
}

TEST_F(DragDropEventFilterTest, DragsNobodyWantsAreLeftAsTheyCame)
{
    RecordingObserver one("one", journal);
    filter.InstallDragDropObserver(&one);
    for (const bool withObserver : {true, false}) {
        SCOPED_TRACE(withObserver ? "with an observer" : "without observers");
        // The second round runs with an empty observer list; the journal is not cleared in
        // between.
        if (!withObserver)
            filter.RemoveDragDropObserver(&one);
        const auto data = Urls({kFirst});
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        enter.ignore();
        QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        move.ignore();
        EXPECT_FALSE(filter.eventFilter(&target, &enter));
        EXPECT_FALSE(filter.eventFilter(&target, &move));
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_FALSE(move.isAccepted());
    }
    // Both entries come from the first round, one for the enter and one for the move.
    EXPECT_EQ(2u, journal.size());
}

// The text looks like a path and the observer would take anything, so only the lack of URLs keeps
// it from being asked.
TEST_F(DragDropEventFilterTest, TextOnlyDataIsNotTouched)
{
    RecordingObserver greedy("greedy", journal, [](const std::string&) { return true; });
    filter.InstallDragDropObserver(&greedy);
    QMimeData data;
    data.setText("/media/first clip.mp4");
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    enter.ignore();
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    move.ignore();
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.ignore();

    // The drop stays ignored as well, although a drop that carries URLs is accepted even without
    // observers. The list type is spelled out because the three pointers have different types.
    for (QEvent* event : std::initializer_list<QEvent*>{&enter, &move, &drop}) {
        SCOPED_TRACE(event->type());
        EXPECT_FALSE(filter.eventFilter(&target, event));
        EXPECT_FALSE(event->isAccepted());
    }
    EXPECT_TRUE(journal.empty());
}

// A drop does not stop at a taker: "one" takes everything and "two" is still offered each path, so
// three URLs and two observers make six calls.
TEST_F(DragDropEventFilterTest, DropOffersEveryPathToEveryObserverAndIsAccepted)
{
    RecordingObserver one("one", journal, [](const std::string&) { return true; });
    RecordingObserver two("two", journal);
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    const auto data = Urls({kFirst, kSecond, kWeb});
    QDropEvent event(QPointF(1, 1), Qt::CopyAction | Qt::LinkAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    event.setDropAction(Qt::LinkAction);
    event.ignore();

    // The widget still gets the drop.
    EXPECT_FALSE(filter.eventFilter(&target, &event));

    // The web URL is not skipped: it reaches the observers as an empty path, which they must be
    // ready for.
    const std::vector<Call> expected = {{"one", "drop", "/media/first clip.mp4"}, {"two", "drop", "/media/first clip.mp4"},
                                        {"one", "drop", "/media/second.mkv"},     {"two", "drop", "/media/second.mkv"},
                                        {"one", "drop", ""},                      {"two", "drop", ""}};
    EXPECT_EQ(expected, journal);
    EXPECT_TRUE(event.isAccepted());
    EXPECT_EQ(Qt::CopyAction, event.dropAction());
}

// Acceptance of a drop depends on its URLs and not on anyone being there to take them.
TEST_F(DragDropEventFilterTest, DropWithoutObserversIsAccepted)
{
    const auto data = Urls({kFirst});
    QDropEvent event(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    event.ignore();
    EXPECT_FALSE(filter.eventFilter(&target, &event));
    EXPECT_TRUE(event.isAccepted());
}

// Because drag enter passes the URL text, a web address arrives whole here, while the same URL
// gives an empty path on a drop.
TEST_F(DragDropEventFilterTest, WebURLGivesItsTextOnDragEnter)
{
    RecordingObserver one("one", journal);
    filter.InstallDragDropObserver(&one);
    const auto data = Urls({kWeb});
    QDragEnterEvent event(QPoint(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    filter.eventFilter(&target, &event);
    EXPECT_EQ(std::vector<Call>({{"one", "drag", "https://example.org/video.mp4"}}), journal);
}

// Installing "one" again neither doubles it nor moves it behind "two", and a single removal is
// enough afterwards. Removing an observer that was never installed changes nothing. With one URL,
// the journal has one entry for each installed observer.
TEST_F(DragDropEventFilterTest, ObserversAreKeptOnceAndRemovedWhole)
{
    RecordingObserver one("one", journal);
    RecordingObserver two("two", journal);
    RecordingObserver stranger("stranger", journal);
    filter.InstallDragDropObserver(&one);
    filter.InstallDragDropObserver(&two);
    filter.InstallDragDropObserver(&one);
    filter.RemoveDragDropObserver(&stranger);
    const auto data = Urls({kFirst});
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    filter.eventFilter(&target, &drop);
    ASSERT_EQ(2u, journal.size());
    EXPECT_EQ("one", journal[0].observer);
    EXPECT_EQ("two", journal[1].observer);

    journal.clear();
    filter.RemoveDragDropObserver(&one);
    filter.eventFilter(&target, &drop);
    ASSERT_EQ(1u, journal.size());
    EXPECT_EQ("two", journal[0].observer);
}

// An observer may call back into the filter while it is being asked, so the walk must survive a
// growing list.
TEST_F(DragDropEventFilterTest, ObserverMayChangeTheListDuringAWalk)
{
    RecordingObserver late("late", journal);
    // Runs once for each of the two URLs; the second installation has no effect, as an observer is
    // kept once.
    RecordingObserver adder("adder", journal, [&](const std::string&) {
        filter.InstallDragDropObserver(&late);
        return false;
    });
    filter.InstallDragDropObserver(&adder);
    const auto data = Urls({kFirst, kSecond});
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    filter.eventFilter(&target, &drop);
    // The new observer joins from the next URL on.
    const std::vector<Call> expected = {{"adder", "drop", "/media/first clip.mp4"},
                                        {"adder", "drop", "/media/second.mkv"},
                                        {"late", "drop", "/media/second.mkv"}};
    EXPECT_EQ(expected, journal);
}

// A result of true stops Qt from passing the event on, so the watched object does not see the drag
// leave.
TEST_F(DragDropEventFilterTest, ConsumesEveryDragLeaveAndNothingElse)
{
    QDragLeaveEvent leave;
    EXPECT_TRUE(filter.eventFilter(&target, &leave));

    QEvent other(QEvent::MouseButtonPress);
    EXPECT_FALSE(filter.eventFilter(&target, &other));
}

} // namespace
