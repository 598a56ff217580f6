/*
 * Checks how many items of a run are converted at once and how many codec threads each gets, from
 * the picture size, the number of items and the cores. A table covers the general rule; the fixed
 * share and the forced split follow it.
 */
#include <gtest/gtest.h>

#include "Sdk/Mintworks/ConcurrencyRule.h"

namespace {

TEST(ConcurrencyRuleTest, ItemsAtOnceAndCodecThreadsFollowThePictureAndTheCores)
{
    // Where several items run, the threads are the cores divided by the items, rounded down: 15 /
    // 3 = 5, 15 / 2 = 7, 15 / 8 = 1. An item alone is given 0 threads here, not the core count.
    const struct {
        std::string name;
        long long pixels;
        std::size_t items;
        unsigned int cores;
        std::size_t atOnce;
        int threads;
    } cases[] = {
        {"1080p alone on every core", 1920LL * 1080, 6, 15, 1, 0},
        {"720p three at a time", 1280LL * 720, 6, 15, 3, 5},
        {"720p on 8 cores alone", 1280LL * 720, 6, 8, 1, 0},
        {"360p many at once", 640LL * 360, 20, 15, 8, 1},
        {"audio at most the cap", 0, 20, 15, ConcurrencyRule::MAX_ITEMS_AT_ONCE, 1},
        {"audio on 4 cores", 0, 20, 4, 4, 1},
        {"never more than the run's items", 1280LL * 720, 2, 15, 2, 7},
        {"a join is one item", 640LL * 360, 1, 15, 1, 0},
        {"no core count known", 0, 6, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConcurrencyRule::Share share = ConcurrencyRule::ForItem(c.pixels, c.items, c.cores);
        EXPECT_EQ(share.itemsAtOnce, c.atOnce);
        EXPECT_EQ(share.codecThreads, c.threads);
    }
    // The setting off: one at a time with one codec thread, whatever the machine.
    EXPECT_EQ(ConcurrencyRule::Single().itemsAtOnce, 1u);
    EXPECT_EQ(ConcurrencyRule::Single().codecThreads, 1);
    // The tests' forced count splits the cores, at least one thread each.
    EXPECT_EQ(ConcurrencyRule::Split(2, 15).codecThreads, 7);
    // 2 cores over 4 items would round down to 0, so the least of one thread applies.
    EXPECT_EQ(ConcurrencyRule::Split(4, 2).codecThreads, 1);
}

} // namespace
