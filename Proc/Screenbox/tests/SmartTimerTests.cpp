/*
 * Runs real timers at short periods and checks how they deliver ticks, by calling a callback or by
 * setting an event, and how they stop, survive exceptions and postpone a tick. The callbacks run
 * on the timer's thread and reach the test's data through the user data pointer; events and
 * atomics carry the results back. That data is declared before the timer, so the timer is
 * destroyed first and no tick can reach a dead object. Waits that expect a signal have a long
 * limit, so a hang becomes a failure.
 */
#include <atomic>
#include <chrono>
#include <cstdint>
#include <iostream>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/SteadyPlayerTimeSource.h"

using namespace Ordane::Proc;

namespace {

// Long enough that only a hang reaches it.
const unsigned int kWatchdog = 10000;
const unsigned int kPeriod = 5;
const int kTicks = 5;

// What a callback saw: the arguments and times of the first kTicks ticks, and how many there were.
struct TickLog {
    std::atomic<int> ticks{0};
    PlayerEvent enough{true, false};
    std::vector<std::int64_t> times = std::vector<std::int64_t>(kTicks);
    std::vector<unsigned long> timers = std::vector<unsigned long>(kTicks);
    bool otherArgumentsEmpty = true;
};

const SteadyPlayerTimeSource kClock;

TickLog& LogOf(unsigned int* userData)
{
    return *reinterpret_cast<TickLog*>(userData);
}

unsigned int* UserData(void* object)
{
    return reinterpret_cast<unsigned int*>(object);
}

void CountTick(unsigned long timer, unsigned int message, unsigned int* userData, unsigned int* reserved1,
               unsigned int* reserved2)
{
    TickLog& log = LogOf(userData);
    // The old value is this tick's index, 0 for the first. Ticks from index 5 on are counted but
    // leave the log alone, since the test may be reading it by then.
    const int tick = log.ticks++;
    if (tick >= kTicks)
        return;
    log.times[tick] = kClock.Now();
    log.timers[tick] = timer;
    log.otherArgumentsEmpty = log.otherArgumentsEmpty && message == 0 && !reserved1 && !reserved2;
    // Index 4 is the fifth and last logged tick, so all slots are filled when the waiting test
    // wakes.
    if (tick + 1 == kTicks)
        PlayerSetEvent(&log.enough);
}

// Counts, then throws something on every tick.
void ThrowingTick(unsigned long timer, unsigned int message, unsigned int* userData, unsigned int* reserved1,
                  unsigned int* reserved2)
{
    CountTick(timer, message, userData, reserved1, reserved2);
    // The count is already raised here, so the first tick throws a standard exception, the second
    // an int, and so on in turn. The fifth sets enough before it throws, and it comes only if the
    // timer outlived the four throws before it.
    if (LogOf(userData).ticks % 2)
        throw std::runtime_error("tick failed");
    throw 1;
}

// In event mode the timer takes the event through its callback parameter, so the pointer is
// disguised as a function and must never be paired with callback flags.
PlayerTimerCallback AsCallback(PlayerEvent* event)
{
    return reinterpret_cast<PlayerTimerCallback>(event);
}

void PrintMeanInterval(const char* mode, const std::vector<std::int64_t>& times)
{
    // Five times enclose four intervals: from 1000 to 21000 the mean is 20000 / 4 = 5000. It needs
    // at least two times, and the result is only printed, because a loaded machine can stretch it.
    std::cout << mode << ": mean interval " << (times.back() - times.front()) / static_cast<std::int64_t>(times.size() - 1) << " us for a "
              << kPeriod << " ms period\n";
}

} // namespace

TEST(SmartTimer, CallbackAndEventModesDeliverTicks)
{
    // With both the callback and the event flag set, the callback is expected to win.
    const struct {
        unsigned int flags;
        bool callbackMode;
    } cases[] = {{7, true}, {PLAYER_TIMER_CALLBACK, true}, {PLAYER_TIMER_CALLBACK | PLAYER_TIMER_SET_EVENT, true},
                 {9, false}, {PLAYER_TIMER_SET_EVENT, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        // The timer adds one thread while it lives. Taking the count afresh for each case shows
        // below that the destructor has ended that thread by the time it returns.
        const int running = PlayerThreadsRunning();
        TickLog log;
        PlayerEvent tick(false, false);
        {
            SmartTimer timer(kPeriod, c.callbackMode ? CountTick : AsCallback(&tick), UserData(&log), c.flags);
            EXPECT_EQ(PlayerThreadsRunning(), running + 1);
            if (c.callbackMode) {
                ASSERT_EQ(PlayerWaitForSingleObject(&log.enough, kWatchdog), PLAYER_WAIT_SIGNALED);
                EXPECT_TRUE(log.otherArgumentsEmpty);
                // The callback's first argument is the address of the timer object itself.
                for (unsigned long address : log.timers)
                    EXPECT_EQ(address, reinterpret_cast<unsigned long>(&timer));
            } else {
                // No callback runs in event mode, so the test thread notes the time after each
                // wait and uses the log's slots for it.
                for (std::int64_t& time : log.times) {
                    ASSERT_EQ(PlayerWaitForSingleObject(&tick, kWatchdog), PLAYER_WAIT_SIGNALED);
                    time = kClock.Now();
                }
            }
        }
        EXPECT_EQ(PlayerThreadsRunning(), running);
        PrintMeanInterval(c.callbackMode ? "callback" : "event", log.times);
    }
}

TEST(SmartTimer, WithoutCallbackOrEventFlagItTicksAndDoesNothing)
{
    for (unsigned int flags : {0u, PLAYER_TIMER_PERIODIC, 4u, 5u}) {
        SCOPED_TRACE(flags);
        TickLog log;
        PlayerEvent untouched(true, false);
        PlayerEvent reference(false, false);
        {
            const SmartTimer withCallback(kPeriod, CountTick, UserData(&log), flags);
            const SmartTimer withEvent(kPeriod, AsCallback(&untouched), nullptr, flags);
            // A timer of the same period in event mode tells when the two would have ticked several times.
            const SmartTimer clock(kPeriod, AsCallback(&reference), nullptr, 9);
            for (int tick = 0; tick < kTicks; ++tick)
                ASSERT_EQ(PlayerWaitForSingleObject(&reference, kWatchdog), PLAYER_WAIT_SIGNALED);
        }
        // Read after all three timers are gone, so no late tick can change the answer.
        EXPECT_EQ(log.ticks, 0);
        // A timeout of zero only polls: the event must never have been set.
        EXPECT_EQ(PlayerWaitForSingleObject(&untouched, 0), PLAYER_WAIT_TIMEOUT);
    }
}

TEST(SmartTimer, DestructionWaitsForARunningTickAndNoTickFollows)
{
    struct Latch {
        PlayerEvent entered{true, false};
        PlayerEvent release{true, false};
        std::atomic<int> ticks{0};
        std::atomic<bool> firstTickReturned{false};
    } latch;
    const auto blockingTick = [](unsigned long, unsigned int, unsigned int* userData, unsigned int*, unsigned int*) {
        Latch& latch = *reinterpret_cast<Latch*>(userData);
        // Only the first tick blocks; later ones are counted and return at once.
        if (latch.ticks++ > 0)
            return;
        PlayerSetEvent(&latch.entered);
        PlayerWaitForSingleObject(&latch.release, PLAYER_INFINITE);
        latch.firstTickReturned = true;
    };
    // Held by pointer so that another thread can destroy it while a tick is running.
    auto timer = std::make_unique<SmartTimer>(1, blockingTick, UserData(&latch), 7);
    ASSERT_EQ(PlayerWaitForSingleObject(&latch.entered, kWatchdog), PLAYER_WAIT_SIGNALED);

    std::atomic<bool> destroyed{false};
    bool tickReturnedFirst = false;
    int ticksAtDestruction = 0;
    std::thread destroyer([&] {
        timer.reset();
        // These plain variables are written after the destructor returns and read after the join,
        // which orders the two threads.
        tickReturnedFirst = latch.firstTickReturned;
        ticksAtDestruction = latch.ticks;
        destroyed = true;
    });
    // Gives the destroyer time to reach the timer's lock; what is checked holds however the threads interleave.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The first tick is still blocked on release, so a finished destructor would mean that it
    // didn't wait. This must not be an ASSERT: returning with the thread unjoined would terminate
    // the program.
    EXPECT_FALSE(destroyed);
    PlayerSetEvent(&latch.release);
    destroyer.join();
    EXPECT_TRUE(tickReturnedFirst);
    // Ticks may follow the first one until the destructor stops the timer, none after: a clock of the same period
    // ticks several times meanwhile.
    PlayerEvent reference(false, false);
    {
        const SmartTimer clock(1, AsCallback(&reference), nullptr, 9);
        for (int tick = 0; tick < 5; ++tick)
            ASSERT_EQ(PlayerWaitForSingleObject(&reference, kWatchdog), PLAYER_WAIT_SIGNALED);
    }
    EXPECT_EQ(latch.ticks, ticksAtDestruction);
}

TEST(SmartTimer, AThrowingCallbackDoesNotStopTheTicks)
{
    TickLog log;
    const SmartTimer timer(kPeriod, ThrowingTick, UserData(&log), 7);
    EXPECT_EQ(PlayerWaitForSingleObject(&log.enough, kWatchdog), PLAYER_WAIT_SIGNALED);
}

TEST(SmartTimer, APostponedTickComesThatMuchAfterTheTickBeforeAndTheTicksGoOn)
{
    struct Ticks {
        std::mutex mutex;
        std::vector<std::int64_t> times;  // guarded by mutex
        PlayerEvent changed{false, false};
    } ticks;
    const auto note = [](unsigned long, unsigned int, unsigned int* userData, unsigned int*, unsigned int*) {
        Ticks& ticks = *reinterpret_cast<Ticks*>(userData);
        {
            const std::lock_guard<std::mutex> lock(ticks.mutex);
            ticks.times.push_back(kClock.Now());
        }
        // Set after the lock is released, so the woken test doesn't run straight into a held
        // mutex.
        PlayerSetEvent(&ticks.changed);
    };
    const auto count = [&ticks] {
        const std::lock_guard<std::mutex> lock(ticks.mutex);
        return ticks.times.size();
    };
    const std::int64_t postponement = 300000;
    SmartTimer timer(kPeriod, note, UserData(&ticks), PLAYER_TIMER_CALLBACK);
    // The count is checked again after each wake, since one signal can stand for several ticks.
    // Two ticks before the postponement guarantee that the postponed one has a predecessor.
    while (count() < 2)
        ASSERT_EQ(PlayerWaitForSingleObject(&ticks.changed, kWatchdog), PLAYER_WAIT_SIGNALED);
    timer.Postpone(static_cast<std::uint32_t>(postponement));
    // A tick noted by now ran before the postponement: a postponed one comes 300 ms later than any of those.
    const std::int64_t postponed = kClock.Now();
    const std::size_t before = count();
    while (count() < before + 3)
        ASSERT_EQ(PlayerWaitForSingleObject(&ticks.changed, kWatchdog), PLAYER_WAIT_SIGNALED);

    // The timer is still ticking, so the times need the lock. It is declared after the timer and
    // released before the timer's destructor, which could otherwise wait forever for a tick that
    // wants the mutex.
    const std::lock_guard<std::mutex> lock(ticks.mutex);
    std::size_t first = 0;
    // Finds the first tick after the postponement. With times 5000, 10000 and 310000 and postponed
    // at 10200, first is 2 and the gap is exactly 300000. The loop stays in range because three
    // more ticks were awaited.
    while (ticks.times[first] <= postponed)
        ++first;
    ASSERT_GT(first, 0u);
    EXPECT_GE(ticks.times[first] - ticks.times[first - 1], postponement);
}
