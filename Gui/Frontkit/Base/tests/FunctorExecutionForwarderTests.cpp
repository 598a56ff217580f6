/*
 * Checks that a forwarder carries calls from any thread to the GUI thread and runs them there from
 * the event loop. Forward only queues a copy of the call; nothing runs until processEvents is
 * called, which the cases use to separate "queued" from "done". Calls posted by one thread keep
 * their order, a call that throws does not stop the next, and calls still queued when the
 * forwarder dies are released without running. The tests themselves run on the GUI thread, so they
 * can read the log without a lock.
 */
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <boost/bind/bind.hpp>
#include <boost/function.hpp>
#include <glog/logging.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaType>
#include <QThread>

#include "Gui/Frontkit/Base/FunctorExecutionForwarder.h"
#include "tests/support/LogRecorder.h"

using Ordane::Gui::FunctorExecutionForwarder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// What the forwarded calls did, and on which thread. Written on the GUI thread, read there after the calls ran.
struct CallLog {
    // The two vectors grow together: threads[i] is the thread that ran calls[i].
    std::vector<std::string> calls;
    std::vector<QThread*> threads;

    void Record(const std::string& call)
    {
        calls.push_back(call);
        threads.push_back(QThread::currentThread());
    }

    // An empty log also gives true, so the cases check the calls themselves as well.
    bool AllOnTheGuiThread() const
    {
        for (QThread* thread : threads) {
            if (thread != QCoreApplication::instance()->thread())
                return false;
        }
        return true;
    }
};

void Throw()
{
    throw std::runtime_error("the call failed");
}

} // namespace

TEST(FunctorExecutionForwarderTest, IsAQueuedSelfConnectionUnderItsOwnNames)
{
    FunctorExecutionForwarder first;
    FunctorExecutionForwarder second;
    EXPECT_STREQ(first.metaObject()->className(), "Ordane::Gui::FunctorExecutionForwarder");
    // Qt copies the arguments of a queued connection and looks their types up by the name in the
    // signature, so the type must be registered under exactly this name.
    EXPECT_EQ(QMetaType::fromName("FunctorType"), QMetaType::fromType<FunctorExecutionForwarder::FunctorType>());
    EXPECT_GE(first.metaObject()->indexOfSignal("ExecuteFunctor(FunctorType)"), 0);
    EXPECT_EQ(first.parent(), nullptr);

    // Each forwarder runs its own calls, once each.
    CallLog log;
    first.Forward(boost::bind(&CallLog::Record, &log, "first"));
    second.Forward(boost::bind(&CallLog::Record, &log, "second"));
    QCoreApplication::processEvents();
    EXPECT_THAT(log.calls, ElementsAre("first", "second"));
}

TEST(FunctorExecutionForwarderTest, ACallForwardedOnItsOwnThreadRunsOnTheNextPassOfTheEventLoop)
{
    FunctorExecutionForwarder forwarder;
    CallLog log;
    forwarder.Forward(boost::bind(&CallLog::Record, &log, "call"));
    EXPECT_THAT(log.calls, IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_THAT(log.calls, ElementsAre("call"));
}

TEST(FunctorExecutionForwarderTest, CallsFromAWorkerRunOnTheGuiThreadInTheOrderForwarded)
{
    FunctorExecutionForwarder forwarder;
    CallLog log;
    std::thread worker([&] {
        for (const char* call : {"one", "two", "three"})
            forwarder.Forward(boost::bind(&CallLog::Record, &log, std::string(call)));
    });
    worker.join();
    // The worker has ended by now, so an empty log proves that Forward did not run the calls on
    // the worker's thread.
    EXPECT_THAT(log.calls, IsEmpty());
    QCoreApplication::processEvents();
    EXPECT_THAT(log.calls, ElementsAre("one", "two", "three"));
    EXPECT_TRUE(log.AllOnTheGuiThread());
}

TEST(FunctorExecutionForwarderTest, CallsFromManyWorkersAtOnceKeepEachWorkersOrder)
{
    constexpr int kWorkers = 6;
    constexpr int kCalls = 500;
    FunctorExecutionForwarder forwarder;
    CallLog log;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        // The worker's number is captured by value, because the loop changes w while the threads
        // are running.
        workers.emplace_back([&forwarder, &log, w] {
            for (int i = 0; i < kCalls; ++i)
                forwarder.Forward(boost::bind(&CallLog::Record, &log, std::to_string(w) + " " + std::to_string(i)));
        });
    }
    // The GUI thread runs calls while the workers still post.
    while (log.calls.size() < static_cast<std::size_t>(kWorkers * kCalls))
        QCoreApplication::processEvents();
    for (std::thread& worker : workers)
        worker.join();
    // The loop above stops at 6 * 500 = 3000 calls. One more pass with all workers finished would
    // bring out a call queued twice, and the exact count below would then fail.
    QCoreApplication::processEvents();

    ASSERT_EQ(log.calls.size(), static_cast<std::size_t>(kWorkers * kCalls));
    // Workers may interleave freely, but each one's own numbers must rise without gaps. For "3
    // 17", stoi reads 3 and stops at the blank, and the call must equal "3 " followed by next[3],
    // which has to be 17 at that point.
    std::vector<int> next(kWorkers, 0);
    for (const std::string& call : log.calls) {
        const int w = std::stoi(call);
        EXPECT_EQ(call, std::to_string(w) + " " + std::to_string(next[w]));
        ++next[w];
    }
    EXPECT_TRUE(log.AllOnTheGuiThread());
}

TEST(FunctorExecutionForwarderTest, ACallRunsOnCopiesMadeWhenItWasForwarded)
{
    FunctorExecutionForwarder forwarder;
    CallLog log;
    std::string text = "as forwarded";
    // The bind stores its own copy of the text, so the assignment on the next line cannot reach
    // the queued call.
    forwarder.Forward(boost::bind(&CallLog::Record, &log, text));
    text = "changed afterwards";
    forwarder.Forward(boost::bind(&CallLog::Record, &log, std::string("from a temporary")));

    // Only the queued copy holds what the call binds, and the call releases it.
    const auto bound = std::make_shared<int>(0);
    {
        // The inner block destroys the caller's function before the count is taken, so only the
        // queue's copy can still hold the pointer.
        boost::function<void()> call = [bound, &log] { log.Record("bound"); };
        forwarder.Forward(call);
    }
    // Two owners: the local variable and the one queued copy. After the call has run, the count
    // must fall back to 1.
    EXPECT_EQ(bound.use_count(), 2);
    QCoreApplication::processEvents();
    EXPECT_THAT(log.calls, ElementsAre("as forwarded", "from a temporary", "bound"));
    EXPECT_EQ(bound.use_count(), 1);
}

TEST(FunctorExecutionForwarderTest, CallsStillQueuedAreDroppedWithTheForwarder)
{
    // The log is declared outside the block, so it outlives the forwarder and a call that ran late
    // would still have a valid place to record itself.
    CallLog log;
    const auto bound = std::make_shared<int>(0);
    {
        FunctorExecutionForwarder forwarder;
        forwarder.Forward([bound, &log] { log.Record("on the GUI thread"); });
        std::thread worker([&] { forwarder.Forward([bound, &log] { log.Record("from a worker"); }); });
        worker.join();
        // Three owners: the local variable, the call queued from this thread and the call queued
        // from the worker.
        EXPECT_EQ(bound.use_count(), 3);
    }
    // Destroying the forwarder has to free the queued calls at once, not at the next pass of the
    // event loop.
    EXPECT_EQ(bound.use_count(), 1);
    QCoreApplication::processEvents();
    EXPECT_THAT(log.calls, IsEmpty());
}

TEST(FunctorExecutionForwarderTest, AFailingCallIsLoggedAndTheNextOneRuns)
{
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);
    FunctorExecutionForwarder forwarder;
    CallLog log;
    forwarder.Forward(&Throw);
    // An empty function is handled as a failed call: it gives one error line that contains
    // "empty", and the call queued behind it still runs.
    forwarder.Forward(boost::function<void()>());
    forwarder.Forward(boost::bind(&CallLog::Record, &log, "after them"));
    QCoreApplication::processEvents();

    EXPECT_THAT(log.calls, ElementsAre("after them"));
    EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("the call failed"), HasSubstr("empty")));
}
