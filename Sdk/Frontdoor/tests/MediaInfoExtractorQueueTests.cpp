/*
 * Checks how the queue orders, cancels, replaces and reports its requests, using a fake extractor
 * in place of real analysis. A test first occupies the workers with "hold:" paths and waits until
 * these have started; it then changes the queue while no worker is free, and at last opens the
 * gate or cancels. That order makes the outcome independent of thread timing. Results arrive
 * through ExtractionReports, while the fake keeps its own lists of started and cancelled paths,
 * guarded by one mutex because the workers fill them and the test thread reads them.
 */
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>

#include <boost/throw_exception.hpp>
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/tests/ExtractionReports.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/RefCounted.h"

using namespace Ordane::Frontdoor;
using Ordane::Core::Property;

namespace {

// An extractor that answers at once, except for paths starting with "hold:", which wait until the test opens the
// gate or the request is cancelled, and "throw:", which fail as if no probe could run.
class FakeExtractor : public IMediaInfoExtractor, public Ordane::RefCounted {
public:
    void SetParameters(const Property&) override {}

    // Runs on the queue's worker threads, several at a time. The start is recorded before anything
    // else, so held and throwing paths count as started too.
    ExtractionResult Extract(const std::string& path, const Property&, const CancelToken& cancel) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_started.push_back(path);
        }
        m_changed.notify_all();
        // rfind with position 0 can match only at the beginning, so this tests for the prefix
        // without searching the rest of the path.
        if (path.rfind("throw:", 0) == 0)
            BOOST_THROW_EXCEPTION(Ordane::Core::IOException() << Ordane::TagDescription("no probe"));
        ExtractionResult result;
        if (path.rfind("hold:", 0) == 0) {
            // Sleeps without a time limit until one of the two descriptors becomes readable. A
            // worker thus wakes at once when its request is cancelled, with no need to ask again
            // and again.
            pollfd both[] = {{m_gate.GetDescriptor(), POLLIN, 0}, {cancel.GetDescriptor(), POLLIN, 0}};
            ::poll(both, 2, -1);
            // Asked first, so a request that is cancelled counts as cancelled even if the gate is
            // open as well.
            if (cancel.IsRaised()) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_cancelled.push_back(path);
                m_changed.notify_all();
                result.status = ExtractionResult::STATUS_CANCELLED;
                return result;
            }
        }
        // Only what a source needs to look finished. The tests read back nothing but the path, so
        // no streams are described.
        Property tree(MediaSourceInfo::TAG_MEDIA_SOURCE_INFO);
        tree.SetChildT(MediaSourceInfo::SOURCE_PATH, path);
        tree.SetChildT(MediaSourceInfo::FORMAT_ID, std::string("mp3"));
        tree.SetChildT(MediaSourceInfo::FILE_SIZE, 1LL);
        result.status = ExtractionResult::STATUS_OK;
        result.info = MediaSourceInfo::CreateFromProperty(tree);
        return result;
    }

    // The gate never closes again: paths held later pass straight through, which the fourth
    // request of the worker-count test depends on.
    void OpenGate() { m_gate.Raise(); }

    bool WaitForStarts(std::size_t count)
    {
        return WaitUntil([this, count] { return m_started.size() >= count; });
    }
    bool WaitForCancellations(std::size_t count)
    {
        return WaitUntil([this, count] { return m_cancelled.size() >= count; });
    }
    // Hands out a copy made under the lock, since workers may add to the list while the caller
    // looks at its own.
    std::vector<std::string> Started()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_started;
    }
    std::vector<std::string> Cancelled()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_cancelled;
    }

private:
    // The condition runs with the mutex held, so it may read the lists directly. If it does not
    // come true within PATIENCE the result is false, and a stuck queue fails its test instead of
    // hanging it.
    template <class Condition>
    bool WaitUntil(Condition condition)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, Ordane::Testing::ExtractionReports::PATIENCE, condition);
    }

    // A cancel token serves as the gate because it has a descriptor that can be polled next to the
    // request's own token.
    CancelToken m_gate;
    std::mutex m_mutex;
    // Shared by both lists, hence notify_all: each waiter checks its own condition again.
    std::condition_variable m_changed;
    std::vector<std::string> m_started;
    std::vector<std::string> m_cancelled;
};

// Every report as key=path, or key:status for a failure.
std::vector<std::string> Summary(Ordane::Testing::ExtractionReports& reports)
{
    // Keeps the order of arrival, which the tests compare. A request "a" for "hold:a" gives
    // "a=hold:a".
    std::vector<std::string> summary;
    for (const auto& report : reports.Get()) {
        const ExtractionResult& result = report.second;
        summary.push_back(result.info ? report.first + "=" + result.info->GetSourcePath()
                                      : report.first + ":" + std::to_string(result.status));
    }
    return summary;
}

class MediaInfoExtractorQueueTest : public ::testing::Test {
protected:
    // Has to come before Add, as the queue is null until then. The observer is registered before
    // any request exists, so no report can be missed.
    void Start(int workers)
    {
        queue = MediaInfoExtractorQueue::Create(extractor, workers);
        queue->RegisterEventHandler(&reports);
    }
    void Add(const std::string& key, const std::string& path) { queue->Add(key, path, Property("")); }

    // Given the key that the failure test queues to make the observer fail; the other tests do not
    // use that key.
    Ordane::Testing::ExtractionReports reports{"fail"};
    boost::intrusive_ptr<FakeExtractor> extractor{new FakeExtractor()};
    // Declared last and so destroyed first: its workers are joined while the extractor and the
    // reports they use still exist.
    boost::intrusive_ptr<MediaInfoExtractorQueue> queue;
};

} // namespace

TEST_F(MediaInfoExtractorQueueTest, TakesRequestsInOrderWithARaisedOneFirst)
{
    Start(1);
    Add("a", "hold:a");
    // Without this wait "a" might still be queued when "d" is raised, and the order below would
    // depend on timing.
    ASSERT_TRUE(extractor->WaitForStarts(1));
    Add("b", "b");
    Add("c", "c");
    Add("d", "d");
    queue->RaisePriority("d");
    queue->RaisePriority("a");  // runs already
    // Raising a running or an unknown key changes nothing: the waiting requests b, c, d become d,
    // b, c through the first call alone.
    queue->RaisePriority("unknown");
    extractor->OpenGate();
    ASSERT_TRUE(reports.WaitFor(4));
    EXPECT_EQ(extractor->Started(), (std::vector<std::string>{"hold:a", "d", "b", "c"}));
    EXPECT_EQ(Summary(reports), (std::vector<std::string>{"a=hold:a", "d=d", "b=b", "c=c"}));
}

TEST_F(MediaInfoExtractorQueueTest, RemoveAllDropsQueuedRequestsAndCancelsRunningOnes)
{
    Start(2);
    Add("a", "hold:a");
    Add("b", "hold:b");
    // With both workers held, c and d cannot start before they are dropped.
    ASSERT_TRUE(extractor->WaitForStarts(2));
    Add("c", "c");
    Add("d", "d");
    queue->RemoveAll();
    ASSERT_TRUE(extractor->WaitForCancellations(2));
    Add("e", "e");
    ASSERT_TRUE(reports.WaitFor(1));
    EXPECT_EQ(Summary(reports), std::vector<std::string>{"e=e"});
    // The two held paths and "e". Cancelled and dropped requests give no report, so the single one
    // shows that the queue still works after being emptied.
    EXPECT_EQ(extractor->Started().size(), 3u);
    EXPECT_EQ(extractor->Started().back(), "e");
}

TEST_F(MediaInfoExtractorQueueTest, RemoveDropsOnlyThatRequest)
{
    Start(1);
    Add("a", "hold:a");
    ASSERT_TRUE(extractor->WaitForStarts(1));
    Add("b", "b");
    Add("c", "c");
    queue->Remove("b");
    // Comes second on purpose: cancelling "a" frees the only worker, which would otherwise be able
    // to take "b" before it is removed.
    queue->Remove("a");
    ASSERT_TRUE(reports.WaitFor(1));
    EXPECT_EQ(Summary(reports), std::vector<std::string>{"c=c"});
    EXPECT_EQ(extractor->Cancelled(), std::vector<std::string>{"hold:a"});
    EXPECT_EQ(extractor->Started(), (std::vector<std::string>{"hold:a", "c"}));
}

TEST_F(MediaInfoExtractorQueueTest, AddingAKeyAgainReplacesItsRequest)
{
    Start(1);
    Add("a", "hold:first");
    ASSERT_TRUE(extractor->WaitForStarts(1));
    Add("b", "b");
    Add("c", "c");
    Add("b", "b again");  // queued: dropped, and queued again at the end
    Add("a", "second");   // running: cancelled, and queued again at the end
    // Three reports for five requests: the replaced ones stay silent. The waiting line goes from
    // b, c to c, b again, and then gets "second" at its end.
    ASSERT_TRUE(reports.WaitFor(3));
    EXPECT_EQ(Summary(reports), (std::vector<std::string>{"c=c", "b=b again", "a=second"}));
    EXPECT_EQ(extractor->Cancelled(), std::vector<std::string>{"hold:first"});
}

TEST_F(MediaInfoExtractorQueueTest, RunsAsManyAnalysesAtOnceAsItHasWorkers)
{
    Start(3);
    for (const char* key : {"a", "b", "c", "d"})
        Add(key, std::string("hold:") + key);
    // Three wait at the gate together; the fourth starts only when one of them is done.
    ASSERT_TRUE(extractor->WaitForStarts(3));
    EXPECT_EQ(extractor->Started().size(), 3u);
    extractor->OpenGate();
    ASSERT_TRUE(reports.WaitFor(4));
    // Coming last in the list shows that the fourth request did not overtake the three that were
    // taken first.
    EXPECT_EQ(extractor->Started().back(), "hold:d");
}

TEST_F(MediaInfoExtractorQueueTest, FailuresOfTheExtractorOrAnObserverAreReportedAndSurvived)
{
    Start(1);
    Add("fail", "one");
    Add("x", "throw:two");
    Add("y", "three");
    // There is just one worker, so the report for "y" proves that its thread outlived both the
    // failing observer and the throwing extractor.
    ASSERT_TRUE(reports.WaitFor(3));
    // An exception from the extractor reaches the observer as an ordinary failed result, without
    // any source info.
    const std::string failed = "x:" + std::to_string(ExtractionResult::STATUS_OPEN_FAILED);
    EXPECT_EQ(Summary(reports), (std::vector<std::string>{"fail=one", failed, "y=three"}));
}

TEST_F(MediaInfoExtractorQueueTest, DestroyingTheQueueCancelsWhatRunsAndJoinsItsWorkers)
{
    Start(2);
    Add("a", "hold:a");
    ASSERT_TRUE(extractor->WaitForStarts(1));
    Add("b", "hold:b");
    ASSERT_TRUE(extractor->WaitForStarts(2));
    Add("c", "c");
    // Returns only when the workers are joined, so the lists can be checked right after it without
    // waiting. "c" was still queued and must never start.
    queue.reset();
    EXPECT_EQ(extractor->Cancelled().size(), 2u);
    EXPECT_EQ(extractor->Started().size(), 2u);
    EXPECT_TRUE(Summary(reports).empty());
}

// Threads: a queue destroyed on another thread than the one that made it, while its workers start, wait for work
// or run, stops every worker (none waits on after the stop request) and reports nothing after it returned.
TEST(ExtractorQueueThreadsTest, DestroyedWhileItsWorkersStartWaitOrRun)
{
    enum Moment { STARTING, WAITING, RUNNING };
    for (const Moment moment : {STARTING, WAITING, RUNNING}) {
        // Where exactly the threads stand differs from run to run, so each moment is tried twenty
        // times to meet more of the possible interleavings.
        for (int round = 0; round < 20; ++round) {
            SCOPED_TRACE(std::to_string(moment) + "/" + std::to_string(round));
            const boost::intrusive_ptr<FakeExtractor> extractor(new FakeExtractor());
            Ordane::Testing::ExtractionReports reports;
            boost::intrusive_ptr<MediaInfoExtractorQueue> queue = MediaInfoExtractorQueue::Create(extractor, 3);
            queue->RegisterEventHandler(&reports);
            if (moment == WAITING) {
                queue->Add("a", "a", Property(""));
                ASSERT_TRUE(reports.WaitFor(1));
            } else if (moment == RUNNING) {
                // "a" and "b" are held and the rest run freely on the third worker. Requests are
                // taken in order, so two starts mean that at least these two have been taken.
                for (const char* key : {"a", "b", "c", "d", "e"})
                    queue->Add(key, key[0] < 'c' ? std::string("hold:") + key : key, Property(""));
                ASSERT_TRUE(extractor->WaitForStarts(2));
            }
            // Drops the last reference on another thread. The join makes sure that the destructor
            // has returned before the results are read.
            std::thread destroyer([&queue] { queue.reset(); });
            destroyer.join();
            // The held analyses were cancelled and not reported; what finished was.
            EXPECT_EQ(extractor->Cancelled().size(), moment == RUNNING ? 2u : 0u);
            // How many of c, d and e got through before the end is a matter of timing, so while
            // running only the absence of held paths is checked.
            const std::vector<std::string> summary = Summary(reports);
            EXPECT_EQ(std::count_if(summary.begin(), summary.end(),
                                    [](const std::string& report) { return report.find("hold:") != std::string::npos; }),
                      0);
            if (moment == WAITING) {
                EXPECT_EQ(summary, std::vector<std::string>{"a=a"});
            }
        }
    }
}

TEST(MediaInfoExtractorQueueCreateTest, NeedsAnExtractorAndAWorker)
{
    EXPECT_THROW(MediaInfoExtractorQueue::Create(nullptr), std::invalid_argument);
    // Without a worker, requests would be accepted and never answered, so a count of 0 is refused
    // when the queue is made, just as a missing extractor is.
    EXPECT_THROW(MediaInfoExtractorQueue::Create(new FakeExtractor(), 0), std::invalid_argument);
}
