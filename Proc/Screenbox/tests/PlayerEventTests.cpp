/*
 * Checks the event that the player's threads signal each other with: how auto-reset and
 * manual-reset events keep or lose their signal, how a time-out ends a wait, and what null
 * pointers answer. Two of the tests need one thread only; the other two start real threads, which
 * write their results before they signal, so that the waiting side can read them.
 */
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayerThreading.h"

using namespace Ordane::Proc;

namespace {

// Long enough that only a hang reaches it.
const unsigned int kWatchdog = 10000;

} // namespace

TEST(PlayerEvent, WaitsConsumeAnAutoResetSignalAndLeaveAManualOneUntilReset)
{
    const int S = PLAYER_WAIT_SIGNALED;
    const int T = PLAYER_WAIT_TIMEOUT;
    const struct {
        const char* name;
        bool manualReset;
        bool initiallySignalled;
        bool set;
        int waits[3];  // three waits with time-out 0, one after the other
    } cases[] = {
        {"auto-reset, signalled at creation", false, true, false, {S, T, T}},
        {"auto-reset, set", false, false, true, {S, T, T}},
        {"auto-reset, never set", false, false, false, {T, T, T}},
        {"manual-reset, signalled at creation", true, true, false, {S, S, S}},
        {"manual-reset, set", true, false, true, {S, S, S}},
        {"manual-reset, never set", true, false, false, {T, T, T}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerEvent* event = PlayerCreateEvent(c.manualReset, c.initiallySignalled);
        if (c.set) {
            EXPECT_EQ(PlayerSetEvent(event), 1);
        }
        for (int expected : c.waits)
            EXPECT_EQ(PlayerWaitForSingleObject(event, 0), expected);
        // An auto-reset event has already lost its signal to the waits above. A signalled
        // manual-reset one keeps it until this call, which turns the next wait from S to T.
        PlayerResetEvent(event);
        EXPECT_EQ(PlayerWaitForSingleObject(event, 0), T);
        // A time-out other than 8 is a limit in milliseconds.
        EXPECT_EQ(PlayerWaitForSingleObject(event, 30), T);
        PlayerCloseHandle(event);
    }
}

TEST(PlayerEvent, TimeOutEightWaitsUntilAnotherThreadSetsTheEvent)
{
    PlayerEvent event(false, false);
    std::atomic<bool> setting{false};
    std::thread setter([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        // Stored before the event is set, so a wait ended by the signal finds it true, while one
        // that returned during the 50 ms would find it false.
        setting = true;
        PlayerSetEvent(&event);
    });
    EXPECT_EQ(PlayerWaitForSingleObject(&event, PLAYER_INFINITE), PLAYER_WAIT_SIGNALED);
    EXPECT_TRUE(setting) << "the wait ended before the event was set";
    setter.join();
}

TEST(PlayerEvent, NullEventsAnswerZeroAndDoNothing)
{
    EXPECT_EQ(PlayerSetEvent(nullptr), 0);
    PlayerResetEvent(nullptr);
    // Even an endless wait on null returns at once. The cast names the event overload, since
    // thread handles share these function names.
    EXPECT_EQ(PlayerWaitForSingleObject(static_cast<PlayerEvent*>(nullptr), PLAYER_INFINITE), 0);
    EXPECT_EQ(PlayerWaitForSingleObject(static_cast<PlayerEvent*>(nullptr), 0), 0);
    PlayerCloseHandle(static_cast<PlayerEvent*>(nullptr));
}

TEST(PlayerEvent, OneSetWakesExactlyOneOfTwoAutoResetWaiters)
{
    PlayerEvent event(false, false);
    PlayerEvent woke(false, false);
    std::atomic<int> woken{0};
    const auto waiter = [&] {
        if (event.wait(PLAYER_INFINITE)) {
            // Counted before woke is set, so the test reads a settled number after its own wait.
            ++woken;
            woke.setEvent();
        }
    };
    std::thread first(waiter);
    std::thread second(waiter);

    // The waiters need not be waiting yet: an auto-reset signal stays until one wait takes it.
    event.setEvent();
    EXPECT_TRUE(woke.wait(kWatchdog));
    // A correct event never wakes the second waiter here, however long this looks.
    EXPECT_FALSE(woke.wait(100));
    EXPECT_EQ(woken, 1);
    EXPECT_EQ(PlayerWaitForSingleObject(&event, 0), PLAYER_WAIT_TIMEOUT) << "the signal was not consumed";

    // Frees the remaining waiter; without this signal one of the joins would hang.
    event.setEvent();
    EXPECT_TRUE(woke.wait(kWatchdog));
    first.join();
    second.join();
    EXPECT_EQ(woken, 2);
}
