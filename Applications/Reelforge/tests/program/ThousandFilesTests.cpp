/*
 * Checks how many media probes may run at once, and that a list of many rows stays correct while
 * worker threads analyse it and rows are removed. The queue tests put a scripted extractor behind
 * the real queue: the window's list hands out paths, eight workers call Extract, and the results
 * come back to the rows while the test runs the event loop. The extractor can be held so that rows
 * are removed before any analysis finishes. The last test leaves the queue aside and compares the
 * row widgets that exist with the rows near the viewport.
 */
#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QScreen>
#include <QTest>

#include "Applications/Reelforge/List/MediaFileListModel.h"
#include "Applications/Reelforge/List/TranscoderDataItemRowWidget.h"
#include "Applications/Reelforge/tests/program/ListControlsFixture.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/ProbeConcurrencyRule.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"

using Ordane::Frontdoor::CancelToken;
using Ordane::Frontdoor::ExtractionResult;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaInfoExtractorQueue;
using Ordane::Frontdoor::ProbeConcurrencyRule;
using Ordane::Testing::ListControls::ListControlsTest;

namespace {

// An upper limit, not a delay: qWaitFor returns as soon as its condition holds.
const int kPatienceMs = 60000;
const unsigned long long kGiB = 1ULL << 30;

TEST(ThousandFilesProbeRuleTest, ProbesFollowTheCoresBoundedByMemory)
{
    // The memory rows pin down the cost of one probe. A quarter of 2 GiB is 512 MiB and holds
    // five, and a quarter of 1 GiB is 256 MiB and holds two, so a probe counts for more than 85
    // and at most about 102 MiB. A quarter of 256 MiB is 64 MiB, which holds none, and the result
    // is raised to 1. Zero memory means unknown and leaves the core count as it is.
    const struct {
        const char* name;
        unsigned int cores;
        unsigned long long memory;
        int probes;
    } cases[] = {
        {"a probe per core on a large machine", 15, 23 * kGiB, 15},
        {"four cores", 4, 16 * kGiB, 4},
        {"one core", 1, 8 * kGiB, 1},
        {"many cores meet the cap", 64, 256 * kGiB, ProbeConcurrencyRule::MAX_PROBES_AT_ONCE},
        {"2 GiB hold five probes in their quarter", 15, 2 * kGiB, 5},
        {"1 GiB holds two", 8, kGiB, 2},
        {"too little memory for one still runs one", 8, 256ULL << 20, 1},
        {"no core count known", 0, 8 * kGiB, 1},
        {"no memory figure known", 6, 0, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ProbeConcurrencyRule::ProbesAtOnce(c.cores, c.memory), c.probes);
    }
    // The result depends on the machine running the test, so just its range can be checked.
    const int here = ProbeConcurrencyRule::ProbesAtOnceHere();
    EXPECT_GE(here, 1);
    EXPECT_LE(here, ProbeConcurrencyRule::MAX_PROBES_AT_ONCE);
}

// Answers from the script on the queue's worker threads; while held, every analysis waits until released or
// cancelled. Counts the analyses it finished, so that nothing is analysed that nobody asked for.
class ScriptedExtractor : public IMediaInfoExtractor, public Ordane::RefCounted {
public:
    void SetParameters(const Ordane::Core::Property&) override {}

    ExtractionResult Extract(const std::string& path, const Ordane::Core::Property& request,
                             const CancelToken& cancel) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Waiting releases the mutex, so several workers can be held here together. Hold is what
        // notifies m_changed, so a held analysis looks at its token again when Hold is called.
        m_changed.wait(lock, [this, &cancel] { return !m_held || cancel.IsRaised(); });
        // Tested before the path is recorded, even after a release, so a cancelled analysis never
        // shows up in Analysed.
        if (cancel.IsRaised()) {
            ExtractionResult cancelled;
            cancelled.status = ExtractionResult::STATUS_CANCELLED;
            return cancelled;
        }
        m_analysed.insert(path);
        return Ordane::Testing::ScriptedAnswer(path, request);
    }

    void Hold(bool held)
    {
        {
            // The lock ends before the notification, so woken workers do not run straight into a
            // mutex still held here.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_held = held;
        }
        m_changed.notify_all();
    }
    std::set<std::string> Analysed()
    {
        // Returns a copy made under the lock, because workers may be inserting at the same time.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_analysed;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_held = false;
    std::set<std::string> m_analysed;
};

// The window's list over the real queue with several workers, which report out of order on their own threads.
class ThousandFilesQueueTest : public ListControlsTest {
protected:
    ThousandFilesQueueTest() : ListControlsTest(false), extractor(new ScriptedExtractor())
    {
        // The queue shares the extractor with the fixture, which keeps its own reference to hold
        // it and read its record.
        Model().SetAnalyser(std::make_shared<MediaInfoExtractorQueueAnalyser>(
            MediaInfoExtractorQueue::Create(extractor, kWorkers)));
    }

    // The prefix keeps batches apart: Paths(3, "late") gives /m/late0.mkv to /m/late2.mkv, none of
    // which equals a clip path.
    std::vector<std::string> Paths(int count, const std::string& prefix = "clip")
    {
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i)
            paths.push_back("/m/" + prefix + std::to_string(i) + ".mkv");
        return paths;
    }

    std::vector<std::string> RowPaths()
    {
        std::vector<std::string> paths;
        for (std::size_t row = 0; row < list->GetItemCount(); ++row)
            paths.push_back(list->GetItem(row).GetSourcePath());
        return paths;
    }

    // True for an empty list as well, so a caller that has just added rows must also wait for the
    // row count.
    bool AllAnalysed()
    {
        for (std::size_t row = 0; row < list->GetItemCount(); ++row) {
            if (list->GetItem(row).GetStatus() == ITranscoderDataItemInfo::STATUS_ANALYZING)
                return false;
        }
        return true;
    }

    static constexpr int kWorkers = 8;
    const boost::intrusive_ptr<ScriptedExtractor> extractor;
};

TEST_F(ThousandFilesQueueTest, TwoHundredRowsReachTheListInOrderAndAllAreAnalysed)
{
    const std::vector<std::string> paths = Paths(200);
    list->AddListItems(paths, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() == 200 && AllAnalysed(); }, kPatienceMs));
    // Eight workers may finish in any order, yet the rows must keep the order in which they were
    // added.
    EXPECT_EQ(RowPaths(), paths);
    for (std::size_t row = 0; row < 200; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list->GetItem(row).GetStatus(), ITranscoderDataItemInfo::STATUS_READY);
    }
    // Comparing sets shows that no path was left out and none was added; a path analysed twice
    // would not show.
    EXPECT_EQ(extractor->Analysed(), std::set<std::string>(paths.begin(), paths.end()));
}

TEST_F(ThousandFilesQueueTest, RemovalsDuringTheAnalysisLeaveTheQueueConsistent)
{
    // Held before the rows are added, so no analysis can finish before the removals. Up to eight
    // wait inside Extract and the rest stay queued.
    extractor->Hold(true);
    const std::vector<std::string> paths = Paths(200);
    list->AddListItems(paths, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->rowCount() == 200; }, kPatienceMs));
    // Every third row goes, the first ones while their analysis runs, the others while queued.
    std::vector<std::string> kept;
    // Runs from the bottom up, so a removal does not shift the rows still to be visited. Rows 198,
    // 195 and so on down to 0 go: 67 removed, 133 kept.
    for (int row = 199; row >= 0; --row) {
        if (row % 3 == 0)
            list->RemoveItem(static_cast<std::size_t>(row));
    }
    for (int row = 0; row < 200; ++row) {
        if (row % 3 != 0)
            kept.push_back(paths[static_cast<std::size_t>(row)]);
    }
    // The analyses that were cancelled wake up to their token with the others.
    extractor->Hold(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return AllAnalysed(); }, kPatienceMs));
    EXPECT_EQ(RowPaths(), kept);
    for (std::size_t row = 0; row < kept.size(); ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(list->GetItem(row).GetStatus(), ITranscoderDataItemInfo::STATUS_READY);
    }
    // Nothing removed was analysed after its removal, and the queue still takes new work.
    for (const std::string& path : extractor->Analysed())
        EXPECT_NE(std::find(kept.begin(), kept.end(), path), kept.end()) << path;
    const std::vector<std::string> late = Paths(3, "late");
    list->AddListItems(late, nullptr);
    // The count must reach 133 + 3 = 136 first; the kept rows are already analysed and would
    // satisfy AllAnalysed alone.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->GetItemCount() == kept.size() + 3 && AllAnalysed(); }, kPatienceMs));
    EXPECT_EQ(extractor->Analysed().count(late.back()), 1u);
}

// The list keeps widgets for the rows in and near its viewport, a screen above and below; the delegate paints the
// others.
class ThousandFilesRowWidgetsTest : public ListControlsTest {
protected:
    // Also counts widgets whose deferred deletion has not run yet, so callers poll it while events
    // are processed.
    int LiveRows() const { return static_cast<int>(window->findChildren<TranscoderDataItemRowWidget*>().size()); }

    // Empty when exactly the rows near the viewport have their widgets; else the first row that is wrong.
    std::string WrongRow()
    {
        const auto& view = *Named<QAbstractItemView>("files");
        const QRect area = view.viewport()->rect();
        // With a viewport 500 high on a screen of 1080, the margin is 1080 and rows between -1080
        // and 1580 in viewport coordinates count as near.
        const int margin = std::max(area.height(), view.screen()->geometry().height());
        const QRect near = area.adjusted(0, -margin, 0, margin);
        int nearRows = 0;
        for (int row = 0; row < list->rowCount(); ++row) {
            const QModelIndex index = list->index(row, 0);
            const bool isNear = view.visualRect(index).intersects(near);
            nearRows += isNear;
            // Fails both ways: a near row without its widget, or a distant row that still has one.
            if (isNear != (qobject_cast<TranscoderDataItemRowWidget*>(view.indexWidget(index)) != nullptr))
                return "row " + std::to_string(row) + (isNear ? " has no widget" : " has a widget");
        }
        // Widgets of removed rows are deleted later.
        return LiveRows() == nearRows ? "" : std::to_string(LiveRows()) + " widgets for " + std::to_string(nearRows);
    }
};

TEST_F(ThousandFilesRowWidgetsTest, RemovedRowsFreeTheirWidgets)
{
    std::string wrong;
    // Keeps the latest mismatch in wrong, so a timeout reports which row was at fault.
    const auto right = [&] { return (wrong = WrongRow()).empty(); };
    Add(60);
    EXPECT_TRUE(QTest::qWaitFor(right, kPatienceMs)) << wrong;
    // WrongRow would also be empty if no row were near the viewport, so some widgets must exist.
    EXPECT_GT(LiveRows(), 0);
    for (int removed = 0; removed < 10; ++removed)
        list->RemoveItem(std::size_t{0});
    // Removing row 0 ten times leaves 50 rows. Later rows have moved up, so those now near the
    // viewport need widgets and those of the removed rows must be gone.
    EXPECT_TRUE(QTest::qWaitFor(right, kPatienceMs)) << wrong;
    list->RemoveAllFiles();
    EXPECT_TRUE(QTest::qWaitFor([this] { return LiveRows() == 0; }, kPatienceMs)) << LiveRows();
    // The list takes rows again afterwards, each with its own widget.
    Add(5);
    // Five rows are expected to lie within the margin together, so the total is awaited first and
    // the match of row to widget checked after.
    EXPECT_TRUE(QTest::qWaitFor([this] { return LiveRows() == 5; }, kPatienceMs)) << LiveRows();
    EXPECT_EQ(WrongRow(), "");
}

} // namespace
