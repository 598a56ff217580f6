/*
 * Checks a * b / c rounded to the nearest int with halves going up, so -3 / 2 gives -1; a zero
 * divisor or an overflowing result also gives -1.
 */
#include <climits>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/MulDiv.h"

using Ordane::Proc::MulDiv;

TEST(MulDiv, RoundsHalfUpAndAnswersMinusOneForNoResult)
{
    const struct {
        int a, b, c;
        int result;
    } cases[] = {
        {3, 1, 2, 2},
        {5, 7, 0, -1},
        {-3, 1, 2, -1},
        {-5, 1, 2, -2},
        {1920, 9, 16, 1080},
        {7, 2, 3, 5},
        {INT_MAX, 2, 1, -1},
        {INT_MIN, 2, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << " * " << c.b << " / " << c.c);
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result);
    }
}
