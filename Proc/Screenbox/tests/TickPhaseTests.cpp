/*
 * Checks, from a table of lateness and duration in microseconds, by how much the tick after a
 * shown picture is postponed.
 */
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/TickPhase.h"

using namespace Ordane::Proc;

TEST(TickPhase, TheTickAfterAPictureMovesToJustAfterTheNextPicturesTimeOnlyForPicturesOfTwoTicksOrMore)
{
    const long long ms = 1000;
    // The values fit ticks 20 ms apart and a lead of 2 ms. For 10 ms late and 40 ms long, the next
    // picture is due in 30 ms; aiming at 32 and taking off one whole tick leaves 12. At 5 ms late
    // the rest would be 17, within 3 ms of a full tick, so nothing is postponed. Pictures shorter
    // than 40 ms are left alone.
    const struct {
        const char* what;
        long long lateness;
        long long duration;
        long long postponement;
    } cases[] = {
        {"25 fps, 10 ms late: the next picture 2 ms late", 10 * ms, 40 * ms, 12 * ms},
        {"25 fps, 19 ms late", 19 * ms, 40 * ms, 3 * ms},
        {"25 fps, within the lead and its slack", 3 * ms, 40 * ms, 0},
        {"25 fps, at the lead", 2 * ms, 40 * ms, 0},
        {"25 fps, at the end of the slack", 5 * ms, 40 * ms, 0},
        {"25 fps, sooner than the lead", 500, 40 * ms, 1500},
        {"24 fps: the next picture comes 1.67 ms later in the tick", 3 * ms, 41667, 667},
        {"a 1 s still", 7 * ms, 1000 * ms, 15 * ms},
        {"a tick lost: 30 ms late, the next tick finds the next picture", 30 * ms, 40 * ms, 0},
        {"the next tick finds the next picture just due", 21 * ms, 40 * ms, 1 * ms},
        {"behind: the next picture is due already", 45 * ms, 40 * ms, 0},
        {"just behind", 40 * ms, 40 * ms, 0},
        {"30 fps: shown on most ticks", 10 * ms, 33333, 0},
        {"60 fps", 10 * ms, 16667, 0},
        {"a picture without duration", 10 * ms, 0, 0},
        {"a picture shown before its time", -1 * ms, 40 * ms, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TickPostponementAfter(c.lateness, c.duration), c.postponement) << c.what;
}
