/*
 * Exercises the worker pool through its public calls: routines run once on other threads, shutdown
 * drains what was posted, failures are logged, and later posts are dropped. The first test uses
 * the process-wide pool and leaves it running; the others shut down pools of their own. Routines
 * report back through atomics, promises or a Countdown, and the test thread waits on these before
 * it checks results.
 */
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Loomwork/GlobalThreadPool.h"
#include "tests/support/LogRecorder.h"

using Ordane::Core::GetGlobalThreadPool;
using Ordane::Core::GlobalThreadPool;

namespace {

// Bounds a wait for the pool, so a lost routine fails the test instead of hanging it; a passing
// run goes on as soon as the event comes.
constexpr auto kPatience = std::chrono::seconds(60);

// Counts down to zero and lets waiters know.
class Countdown {
public:
    explicit Countdown(int count) : m_count(count) {}

    void Done()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Notifying under the lock keeps a waiter from returning, and destroying the countdown,
        // while notify_all is still running.
        if (--m_count == 0)
            m_reached.notify_all();
    }
    bool Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_reached.wait_for(lock, kPatience, [this] { return m_count <= 0; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_reached;
    int m_count;
};

TEST(GlobalThreadPool, RunsEveryRoutineOnceOffTheCallingThread)
{
    constexpr int kRoutines = 200;
    GlobalThreadPool& pool = GetGlobalThreadPool();
    EXPECT_EQ(&GetGlobalThreadPool(), &pool);
    std::vector<std::atomic<int>> runs(kRoutines);
    std::vector<std::thread::id> threads(kRoutines);
    Countdown finished(kRoutines);
    for (int i = 0; i < kRoutines; ++i) {
        pool.Post([&, i] {
            // Each routine writes only its own slot; the mutex in Done and Wait makes these plain
            // writes visible to the test thread.
            threads[i] = std::this_thread::get_id();
            ++runs[i];
            finished.Done();
        });
    }
    ASSERT_TRUE(finished.Wait());
    for (int i = 0; i < kRoutines; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i], 1);
        EXPECT_NE(threads[i], std::this_thread::get_id());
    }
}

TEST(GlobalThreadPool, ShutdownLetsThePostedRoutinesFinishAndDropsLaterOnes)
{
    GlobalThreadPool pool;
    std::promise<void> started;
    std::promise<void> release;
    std::atomic<bool> runningFinished{false};
    std::atomic<int> queuedRuns{0};
    std::atomic<int> latePosts{0};
    pool.Post([&] {
        started.set_value();
        release.get_future().wait();
        runningFinished = true;
    });
    // From here one worker is held inside the routine until release is set, so the shutdown meets
    // a routine in progress.
    ASSERT_EQ(started.get_future().wait_for(kPatience), std::future_status::ready);
    // More routines than threads: some are still queued when the shutdown begins.
    for (int i = 0; i < 3 * GlobalThreadPool::kThreadCount; ++i)
        pool.Post([&] { ++queuedRuns; });

    bool finishedAtReturn = false;
    int queuedAtReturn = 0;
    std::thread stopper([&] {
        pool.Shutdown();
        finishedAtReturn = runningFinished;
        queuedAtReturn = queuedRuns;
        pool.Post([&] { ++latePosts; });
    });
    // Shutdown joins the held worker, so it runs on its own thread while this one releases the
    // routine; calling it here first would block forever.
    release.set_value();
    stopper.join();
    EXPECT_TRUE(finishedAtReturn);
    EXPECT_EQ(queuedAtReturn, 3 * GlobalThreadPool::kThreadCount);

    // A second shutdown has nothing left to do.
    pool.Shutdown();
    EXPECT_EQ(latePosts, 0);
}

TEST(GlobalThreadPool, AThrowingRoutineIsLoggedAndThePoolGoesOn)
{
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);
    GlobalThreadPool pool;
    constexpr int kAfter = 4 * GlobalThreadPool::kThreadCount;
    Countdown finished(kAfter);
    for (int i = 0; i < GlobalThreadPool::kThreadCount; ++i)
        pool.Post([] { throw std::runtime_error("the disk went away"); });
    // An int is no std::exception, so only a catch-all handler keeps it from ending the worker
    // thread.
    pool.Post([] { throw 42; });
    for (int i = 0; i < kAfter; ++i)
        pool.Post([&] { finished.Done(); });
    ASSERT_TRUE(finished.Wait());
    // The countdown can reach zero while another worker is still logging its failure; joining the
    // threads completes the log before it is read.
    pool.Shutdown();

    const std::vector<std::string> messages = errors.Messages();
    // Four runtime errors and one int make five messages, in any order.
    ASSERT_EQ(messages.size(), GlobalThreadPool::kThreadCount + 1u);
    for (std::size_t i = 0; i < messages.size(); ++i)
        EXPECT_EQ(messages[i].rfind("A routine of the worker pool failed: ", 0), 0u) << messages[i];
    int disk = 0;
    for (const std::string& message : messages)
        disk += message.find("the disk went away") != std::string::npos;
    EXPECT_EQ(disk, GlobalThreadPool::kThreadCount);
}

TEST(GlobalThreadPool, APostAfterTheShutdownIsDroppedAtOnce)
{
    for (const bool ranBefore : {false, true}) {
        SCOPED_TRACE(ranBefore);
        GlobalThreadPool pool;
        if (ranBefore) {
            std::promise<void> ran;
            pool.Post([&] { ran.set_value(); });
            ASSERT_EQ(ran.get_future().wait_for(kPatience), std::future_status::ready);
        }
        pool.Shutdown();
        const auto held = std::make_shared<int>(0);
        pool.Post([held] { ++*held; });
        // Nothing keeps the routine: it can never run.
        EXPECT_EQ(held.use_count(), 1);
        EXPECT_EQ(*held, 0);
    }
}

} // namespace
