/*
 * Checks the thread layer under the player: creating, pausing, resuming, joining and detaching
 * workers. Pausing is cooperative, so a suspended worker runs on until it next calls
 * block_while_paused. Most tests share one worker that marks its progress with events, and the
 * test steers it by setting go and by suspending or resuming the handle. The fixture compares the
 * number of running threads before and after each test, so a worker left behind fails it.
 */
#include <chrono>
#include <stdexcept>

#include <boost/shared_ptr.hpp>
#include <boost/thread/exceptions.hpp>
#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayerThreading.h"

using Ordane::Proc::PLAYER_CREATE_SUSPENDED;
using Ordane::Proc::PLAYER_INFINITE;
using Ordane::Proc::PLAYER_WAIT_SIGNALED;
using Ordane::Proc::PlayerCloseHandle;
using Ordane::Proc::PlayerCreateThread;
using Ordane::Proc::PlayerEvent;
using Ordane::Proc::PlayerGetCurrentThreadId;
using Ordane::Proc::PlayerResumeThread;
using Ordane::Proc::PlayerSetEvent;
using Ordane::Proc::PlayerSetThreadPriority;
using Ordane::Proc::PlayerSuspendThread;
using Ordane::Proc::PlayerThreadsRunning;
using Ordane::Proc::PlayerWaitForSingleObject;

namespace {

// The fixture below is also called PlayerThread, so the worker type is spelled out in full and
// names are imported one by one; a using directive for the whole namespace would make the short
// name ambiguous.
typedef boost::shared_ptr<Ordane::Proc::PlayerThread> Handle;

// Long enough that only a hang reaches it.
const unsigned int kWatchdog = 10000;
// How long a test looks for something that must not happen; a correct layer never shows it, however long.
const unsigned int kLookAway = 100;

// What a worker reports, step by step; the test tells it when to go on past its first pause.
struct Steps {
    // These events are manual-reset: a step once reached stays visible, even to a test that looks
    // late or more than once.
    PlayerEvent entered{true, false};
    PlayerEvent pastFirstPause{true, false};
    PlayerEvent go{true, false};
    PlayerEvent pastSecondPause{true, false};
    boost::thread::id id;
};

// Pauses where the system's workers do: before its first piece of work, and after a wait. Setting pastSecondPause
// is its last touch of the steps.
unsigned int PausingWorker(Ordane::Proc::PlayerThread* thread)
{
    // The steps live on the test's stack, so a test must not return before the worker has finished
    // with them.
    Steps& steps = *static_cast<Steps*>(thread->GetUserData());
    // Written before entered is set, so the test can read it once it has seen that event.
    steps.id = PlayerGetCurrentThreadId();
    PlayerSetEvent(&steps.entered);
    thread->block_while_paused();
    PlayerSetEvent(&steps.pastFirstPause);
    PlayerWaitForSingleObject(&steps.go, PLAYER_INFINITE);
    thread->block_while_paused();
    PlayerSetEvent(&steps.pastSecondPause);
    return 0;
}

bool Reached(PlayerEvent& step, unsigned int timeout = kWatchdog)
{
    return PlayerWaitForSingleObject(&step, timeout) == PLAYER_WAIT_SIGNALED;
}

// Every case leaves as many threads running as it found.
class PlayerThread : public ::testing::Test {
protected:
    void SetUp() override { m_running = PlayerThreadsRunning(); }
    void TearDown() override { EXPECT_EQ(PlayerThreadsRunning(), m_running); }

    // A detached worker cannot be joined: waits for its count to go.
    void AwaitDetachedWorkersEnded() const
    {
        // Gives up after the watchdog time without reporting anything; TearDown then fails on the
        // count.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWatchdog);
        while (PlayerThreadsRunning() != m_running && std::chrono::steady_clock::now() < deadline)
            boost::this_thread::yield();
    }

    int m_running = 0;
};

} // namespace

TEST_F(PlayerThread, ASuspendedStartHoldsTheWorkerInItsFirstPauseUntilResumed)
{
    for (unsigned int flags : {0u, PLAYER_CREATE_SUSPENDED}) {
        SCOPED_TRACE(flags);
        Steps steps;
        boost::thread::id id;
        // Even with the suspended flag the worker function is entered at once. It is held at its
        // first block_while_paused, which is why entered is reached in both rounds and
        // pastFirstPause only after the resume.
        Handle thread = PlayerCreateThread(0, PausingWorker, &steps, flags, &id);
        ASSERT_TRUE(Reached(steps.entered));
        EXPECT_EQ(steps.id, id);
        EXPECT_EQ(PlayerThreadsRunning(), m_running + 1);
        if (flags & PLAYER_CREATE_SUSPENDED) {
            EXPECT_FALSE(Reached(steps.pastFirstPause, kLookAway));
            EXPECT_EQ(PlayerResumeThread(thread), 1);
        }
        EXPECT_TRUE(Reached(steps.pastFirstPause));
        PlayerSetEvent(&steps.go);
        EXPECT_EQ(PlayerWaitForSingleObject(thread, PLAYER_INFINITE), 0);
        // The thread has ended by now, so a time-out of 0 is enough: the event must already be
        // set.
        EXPECT_TRUE(Reached(steps.pastSecondPause, 0));
        // Closing also empties the caller's handle, as the next check shows.
        PlayerCloseHandle(thread);
        EXPECT_FALSE(thread);
    }
}

TEST_F(PlayerThread, ASuspendedWorkerStopsAtItsNextPauseAndGoesOnWhenResumed)
{
    Steps steps;
    Handle thread = PlayerCreateThread(0, PausingWorker, &steps, 0, nullptr);
    ASSERT_TRUE(Reached(steps.pastFirstPause));
    // The worker is held before its second pause by go, which is not set yet. Setting go before
    // suspending would let it slip past that pause.
    EXPECT_EQ(PlayerSuspendThread(thread), 0);
    PlayerSetEvent(&steps.go);
    EXPECT_FALSE(Reached(steps.pastSecondPause, kLookAway));
    EXPECT_EQ(PlayerResumeThread(thread), 1);
    EXPECT_TRUE(Reached(steps.pastSecondPause));
    // TearDown counts the threads right after this test, so the worker has to be gone by then.
    PlayerWaitForSingleObject(thread, 0);
    PlayerCloseHandle(thread);
}

TEST_F(PlayerThread, ReleasingTheLastHandleOfAPausedWorkerLetsItRunOnDetached)
{
    Steps steps;
    Handle thread = PlayerCreateThread(0, PausingWorker, &steps, PLAYER_CREATE_SUSPENDED, nullptr);
    ASSERT_TRUE(Reached(steps.entered));
    Handle copy = thread;
    // Closing one of two handles changes nothing for the worker. Only when the copy goes too is
    // the pause lifted, without any call to resume.
    PlayerCloseHandle(thread);
    EXPECT_FALSE(Reached(steps.pastFirstPause, kLookAway)) << "a holder is left";
    PlayerCloseHandle(copy);

    EXPECT_TRUE(Reached(steps.pastFirstPause));
    // The worker pauses once more on the handle that nobody outside holds any longer.
    PlayerSetEvent(&steps.go);
    EXPECT_TRUE(Reached(steps.pastSecondPause));
    AwaitDetachedWorkersEnded();
}

// An empty handle gives -1 for suspend and resume and 0 for a wait, which returns at once even
// with PLAYER_INFINITE.
TEST_F(PlayerThread, EmptyHandlesGiveTheNeutralAnswers)
{
    Handle none;
    EXPECT_EQ(PlayerSuspendThread(none), -1);
    EXPECT_EQ(PlayerResumeThread(none), -1);
    PlayerSetThreadPriority(none, 2);
    EXPECT_EQ(PlayerWaitForSingleObject(none, PLAYER_INFINITE), 0);
    PlayerCloseHandle(none);
    EXPECT_FALSE(none);
}

TEST_F(PlayerThread, AWorkerThatJoinsItselfGetsTheThreadLibrarysError)
{
    struct Outcome {
        PlayerEvent done{true, false};
        bool refused = false;
    } outcome;
    Handle thread = PlayerCreateThread(
        0,
        [](Ordane::Proc::PlayerThread* self) -> unsigned int {
            Outcome& outcome = *static_cast<Outcome*>(self->GetUserData());
            try {
                // Joining the calling thread could never finish, so Boost throws instead. The
                // error is caught here, inside the worker, and passed to the test through the
                // flag.
                PlayerWaitForSingleObject(self->shared_from_this(), PLAYER_INFINITE);
            } catch (const boost::thread_resource_error&) {
                outcome.refused = true;
            }
            PlayerSetEvent(&outcome.done);
            return 0;
        },
        &outcome, 0, nullptr);
    EXPECT_TRUE(Reached(outcome.done));
    // The refused join leaves the thread joinable from outside. This wait also keeps outcome, a
    // local of the test, alive until the worker is done with it.
    PlayerWaitForSingleObject(thread, PLAYER_INFINITE);
    PlayerCloseHandle(thread);
    EXPECT_TRUE(outcome.refused);
}

// An exception that escaped from the thread itself would end the whole process through
// std::terminate, so the layer has to stop it. The wait answers 0, just as after a normal return.
TEST_F(PlayerThread, AnExceptionLeavingTheWorkerEndsOnlyItsThread)
{
    Handle thread = PlayerCreateThread(
        0, [](Ordane::Proc::PlayerThread*) -> unsigned int { throw std::runtime_error("worker failed"); }, nullptr,
        0, nullptr);
    EXPECT_EQ(PlayerWaitForSingleObject(thread, PLAYER_INFINITE), 0);
    PlayerCloseHandle(thread);
}
