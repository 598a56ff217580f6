/*
 * Checks an event queue that takes events under a caller's mutex and hands them to registered
 * handlers once that mutex is free. The fixture owns both the mutex and the queue, and the
 * handlers below record their calls so that a test can compare order, thread and count afterwards.
 * The usual order is to register, post under the guard, let go of the guard, deliver, and
 * unregister. Handlers live on the test's stack, so each one has to be off the queue before its
 * test returns.
 */
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Mintworks/TranscoderModelEventQueue.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Mintworks/tests/LateCallDetector.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "tests/support/LogRecorder.h"

using namespace Ordane::Testing;

namespace {

// The queue and the guard it is given, as the model holds them.
class TranscoderModelEventQueueTest : public ::testing::Test {
public:
    // Posts OnItemChanged(uid) under the guard, then delivers.
    void Change(const std::string& uid)
    {
        {
            std::lock_guard<std::mutex> lock(guard);
            // The uid is captured by value because the event may run after this call has returned,
            // on a thread that is already delivering.
            queue.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemChanged(uid); });
        }
        // The guard is released by now. NestingHandler calls Change again from inside a delivery,
        // and locking a std::mutex the same thread already holds is undefined.
        queue.Deliver();
    }

    // Whether another thread can take the guard now, i.e. this thread does not hold it.
    bool GuardIsFree()
    {
        bool free = false;
        // try_lock on a mutex the calling thread already owns is undefined, so a second thread has
        // to ask.
        std::thread([&] {
            free = guard.try_lock();
            if (free)
                guard.unlock();
        }).join();
        return free;
    }

protected:
    // Declared before the queue, which is built from it, and therefore destroyed after it.
    std::mutex guard;
    TranscoderModelEventQueue queue{guard};
};

// Notes each change, and those during which the guard was held.
class ChangeLog : public SilentModelEvents {
public:
    ChangeLog(TranscoderModelEventQueueTest& test, bool checkGuard) : m_test(test), m_checkGuard(checkGuard)
    {
    }
    void OnItemChanged(const std::string& uid) override
    {
        // With m_checkGuard false the short circuit skips the probe. While posters run, another
        // thread could hold the guard for its own post and be mistaken for the delivering one.
        const bool held = m_checkGuard && !m_test.GuardIsFree();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_uids.push_back(uid);
        if (held)
            m_underGuard.push_back(uid);
    }
    std::vector<std::string> Uids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_uids;
    }
    std::vector<std::string> UnderGuard()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_underGuard;
    }

private:
    TranscoderModelEventQueueTest& m_test;
    // Only where no other thread takes the guard meanwhile.
    const bool m_checkGuard;
    // Protects both vectors, since calls may arrive on any posting thread.
    std::mutex m_mutex;
    std::vector<std::string> m_uids;
    std::vector<std::string> m_underGuard;
};

TEST_F(TranscoderModelEventQueueTest, EventsPostedOnSeveralThreadsArriveInPostingOrder)
{
    ChangeLog log(*this, false);
    queue.RegisterEventHandler(&log);
    // Each event is numbered in the locked step that posts it, so the numbers give the posting order.
    int next = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t) {
        posters.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                {
                    std::lock_guard<std::mutex> lock(guard);
                    const std::string uid = std::to_string(next++);
                    queue.Post([uid](ITranscoderModelEvent& handler) { handler.OnItemChanged(uid); });
                }
                queue.Deliver();
            }
        });
    }
    // No Deliver follows the joins, so the posters' own calls must have delivered all 4 x 100
    // events between them.
    for (std::thread& poster : posters)
        poster.join();
    std::vector<std::string> expected;
    for (int i = 0; i < 400; ++i)
        expected.push_back(std::to_string(i));
    EXPECT_EQ(log.Uids(), expected);
    queue.UnregisterEventHandler(&log);
}

TEST_F(TranscoderModelEventQueueTest, NothingIsDeliveredUntilDeliverAndThenWithTheGuardFree)
{
    ChangeLog log(*this, true);
    queue.RegisterEventHandler(&log);
    {
        std::lock_guard<std::mutex> lock(guard);
        queue.Post([](ITranscoderModelEvent& handler) { handler.OnItemChanged("a"); });
        queue.Post([](ITranscoderModelEvent& handler) { handler.OnItemChanged("b"); });
        // Reading the log here is possible under the guard because Uids takes only the log's own
        // mutex.
        EXPECT_EQ(log.Uids(), std::vector<std::string>());
    }
    queue.Deliver();
    EXPECT_EQ(log.Uids(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(log.UnderGuard(), std::vector<std::string>());
    queue.UnregisterEventHandler(&log);
}

// Blocks in its first call until the test lets it go on.
class BlockingHandler : public SilentModelEvents {
public:
    void OnItemChanged(const std::string& uid) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_uids.push_back(uid);
        m_threads.push_back(std::this_thread::get_id());
        // Wakes WaitForCalls before this call blocks, so the test learns that the delivery is
        // under way.
        m_changed.notify_all();
        // Waiting gives up m_mutex, so Uids and Release still work meanwhile. m_released stays
        // true, so later calls pass straight through.
        m_changed.wait(lock, [this] { return m_released; });
    }
    bool WaitForCalls(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Gives false when the calls do not come in time, so the test fails instead of hanging.
        return m_changed.wait_for(lock, RecordingModelEvents::PATIENCE, [&] { return m_uids.size() >= count; });
    }
    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }
    std::vector<std::string> Uids()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_uids;
    }
    std::vector<std::thread::id> Threads()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_uids;
    std::vector<std::thread::id> m_threads;
    bool m_released = false;
};

TEST_F(TranscoderModelEventQueueTest, ADeliveryOnAnotherThreadTakesTheEventsPostedMeanwhile)
{
    BlockingHandler handler;
    queue.RegisterEventHandler(&handler);
    std::thread first([&] { Change("a"); });
    ASSERT_TRUE(handler.WaitForCalls(1));
    // Returns at once: the delivery in progress on the first thread takes "b" next.
    Change("b");
    // Change("b") has returned, yet "b" is not delivered, because the first thread is still inside
    // the call for "a".
    EXPECT_EQ(handler.Uids(), std::vector<std::string>{"a"});
    handler.Release();
    first.join();
    EXPECT_EQ(handler.Uids(), (std::vector<std::string>{"a", "b"}));
    const auto threads = handler.Threads();
    ASSERT_EQ(threads.size(), 2u);
    // Both calls ran on the first thread, although this thread posted "b".
    EXPECT_EQ(threads[1], threads[0]);
    EXPECT_NE(threads[1], std::this_thread::get_id());
    queue.UnregisterEventHandler(&handler);
}

// Posts "inner" and delivers from inside the call for "outer".
class NestingHandler : public SilentModelEvents {
public:
    explicit NestingHandler(TranscoderModelEventQueueTest& test) : m_test(test) {}
    void OnItemChanged(const std::string& uid) override
    {
        // A nested delivery would show as "begin inner" before "end outer".
        lines.push_back("begin " + uid);
        if (uid == "outer")
            m_test.Change("inner");
        lines.push_back("end " + uid);
    }
    std::vector<std::string> lines;

private:
    TranscoderModelEventQueueTest& m_test;
};

TEST_F(TranscoderModelEventQueueTest, AnEventPostedFromInsideAHandlerFollowsTheCurrentOne)
{
    NestingHandler handler(*this);
    queue.RegisterEventHandler(&handler);
    Change("outer");
    EXPECT_EQ(handler.lines, (std::vector<std::string>{"begin outer", "end outer", "begin inner", "end inner"}));
    queue.UnregisterEventHandler(&handler);
}

TEST_F(TranscoderModelEventQueueTest, NoCallReachesAHandlerOnceUnregisterReturns)
{
    std::atomic<bool> stop{false};
    std::thread poster([&] {
        while (!stop)
            Change("uid");
    });
    for (int round = 0; round < 200; ++round) {
        LateCallDetector handler;
        queue.RegisterEventHandler(&handler);
        // Makes sure deliveries are reaching the handler, so that unregistering competes with live
        // calls.
        ASSERT_TRUE(handler.WaitForCall());
        queue.UnregisterEventHandler(&handler);
        // Set only after UnregisterEventHandler has returned, which is the moment from which a
        // call counts as late.
        handler.unregistered = true;
        // Another event or two on the other thread would find the handler if it were still listed.
        std::this_thread::yield();
        EXPECT_FALSE(handler.late) << "round " << round;
    }
    stop = true;
    poster.join();
}

// Unregisters itself from inside its first call.
class SelfUnregisteringHandler : public SilentModelEvents {
public:
    explicit SelfUnregisteringHandler(TranscoderModelEventQueue& queue) : m_queue(queue) {}
    void OnItemChanged(const std::string&) override
    {
        ++calls;
        // Runs while this handler's own call is still in progress, so waiting here for that call
        // to end would never finish.
        m_queue.UnregisterEventHandler(this);
    }
    int calls = 0;

private:
    TranscoderModelEventQueue& m_queue;
};

// Throws from every call it gets.
class ThrowingHandler : public SilentModelEvents {
public:
    void OnItemAdded(const std::string&) override { throw std::runtime_error("handler failure"); }
    // Throws something not derived from std::exception, which a catch of std::exception alone
    // would let through.
    void OnItemChanged(const std::string&) override { throw 42; }
};

TEST_F(TranscoderModelEventQueueTest, AHandlerThatThrowsOrUnregistersItselfLeavesTheOthersTheirCalls)
{
    LogRecorder errors(google::GLOG_ERROR);
    SelfUnregisteringHandler leaving(queue);
    ThrowingHandler thrower;
    ChangeLog log(*this, false);
    // The log goes last, so in a walk in registration order the two troublesome handlers come
    // before it.
    for (ITranscoderModelEvent* handler : std::vector<ITranscoderModelEvent*>{&leaving, &thrower, &log})
        queue.RegisterEventHandler(handler);
    {
        std::lock_guard<std::mutex> lock(guard);
        queue.Post([](ITranscoderModelEvent& handler) { handler.OnItemAdded("a"); });
        queue.Post([](ITranscoderModelEvent& handler) { handler.OnItemChanged("a"); });
    }
    queue.Deliver();
    Change("b");
    // The handler was called for the change of "a" and had left before "b".
    EXPECT_EQ(leaving.calls, 1);
    EXPECT_EQ(log.Uids(), (std::vector<std::string>{"a", "b"}));
    const auto messages = errors.Messages();
    // One message per throw: added "a", changed "a" and changed "b".
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("handler failure"), std::string::npos) << messages[0];
    queue.UnregisterEventHandler(&thrower);
    queue.UnregisterEventHandler(&log);
}

} // namespace
