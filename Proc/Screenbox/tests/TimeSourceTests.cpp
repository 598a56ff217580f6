/*
 * Checks the player's microsecond clock in three ways: live 32-bit readings, the reduction of a
 * 64-bit elapsed time to 32 bits, and the 64-bit source read from several threads. Timed waits on
 * an event that nothing sets give a lower bound for elapsed time, and readings of the source taken
 * around them give an upper one. The wrap cases feed chosen elapsed values to TimeGetTimeAfter,
 * because a real wrap takes over an hour.
 */
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/SteadyPlayerTimeSource.h"

using namespace Ordane::Proc;

TEST(timeGetTime, CountsMicrosecondsOfTheSteadyClockFromTheFirstCall)
{
    const SteadyPlayerTimeSource source;
    const std::uint32_t first = timeGetTime();
    EXPECT_LT(first, 60u * 1000 * 1000) << "small on the first call in the process";

    std::uint32_t previous = first;
    for (int reading = 0; reading < 10000; ++reading) {
        const std::uint32_t now = timeGetTime();
        // Equal readings pass, since several calls can fall within one microsecond. ASSERT ends
        // the test at the first step back instead of reporting thousands.
        ASSERT_GE(now, previous);
        previous = now;
    }

    // Readings nested between the source's: the same clock, in microseconds (a wait of 20 ms is 20000 of them).
    const std::int64_t outerStart = source.Now();
    const std::uint32_t start = timeGetTime();
    PlayerEvent never(false, false);
    never.wait(20);
    const std::uint32_t end = timeGetTime();
    const std::int64_t outerEnd = source.Now();
    EXPECT_GE(end - start, 20000u);
    EXPECT_LE(end - start, outerEnd - outerStart);
}

TEST(timeGetTime, WrapsToTheElapsedMicrosecondsModulo2To32)
{
    // One wrap is 4294967296 microseconds, so two hours (7200000000) must come out as 2905032704.
    const std::int64_t wrap = std::int64_t(1) << 32;
    const struct {
        std::int64_t elapsed;
        std::uint32_t expected;
    } cases[] = {
        {0, 0},
        {1, 1},
        {wrap - 1, 4294967295u},
        {wrap, 0},
        {wrap + 5, 5},
        // 71.6 minutes and 2 hours of uptime, where a conversion through float went wrong.
        {wrap + 123456789, 123456789},
        {7200000000LL, static_cast<std::uint32_t>(7200000000LL - wrap)},
        {3 * wrap + 7, 7},
        {(std::int64_t(1) << 62) + 42, 42},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        EXPECT_EQ(TimeGetTimeAfter(c.elapsed), c.expected);
    }
}

TEST(SteadyPlayerTimeSource, NeverGoesBackOnAnyThread)
{
    const SteadyPlayerTimeSource source;
    const auto read = [&source](bool& monotonic) {
        std::int64_t previous = source.Now();
        for (int reading = 0; reading < 20000; ++reading) {
            const std::int64_t now = source.Now();
            monotonic = monotonic && now >= previous;
            previous = now;
        }
    };
    // A plain array gives each thread a bool of its own to write; std::vector<bool> packs its
    // elements and has no bool& to hand out.
    bool monotonic[4] = {true, true, true, true};
    std::vector<std::thread> readers;
    for (bool& result : monotonic)
        readers.emplace_back(read, std::ref(result));
    // The results may be read only after the joins, as the threads write them without a lock.
    for (std::thread& reader : readers)
        reader.join();
    for (bool result : monotonic)
        EXPECT_TRUE(result);

    const std::int64_t before = source.Now();
    PlayerEvent never(false, false);
    never.wait(10);
    EXPECT_GE(source.Now() - before, 10000) << "microseconds";
}
