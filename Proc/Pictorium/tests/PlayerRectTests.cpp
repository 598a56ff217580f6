/*
 * Checks the rectangle helpers on rectangles stored as four edges, so right and bottom are
 * coordinates and not sizes. Two conventions run through the cases: points and rectangles that
 * only touch an edge still count, and intersection and equality put swapped edges in order first,
 * while the point test does not.
 */
#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/PlayerRect.h"
#include "Proc/Pictorium/tests/PlayerRectComparison.h"

using namespace Ordane::Proc;

TEST(PlayerRect, IsEmptyOnlyWithoutWidthAndHeight)
{
    // No width but some height, as in {5, 5, 5, 9}, is still not empty; both extents must be zero.
    const struct {
        PlayerRect rect;
        bool empty;
    } cases[] = {
        {{5, 5, 5, 9}, false},
        {{5, 5, 9, 5}, false},
        {{5, 5, 5, 5}, true},
        {{0, 0, 0, 0}, true},
        {{0, 0, 10, 10}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.rect));
        EXPECT_EQ(IsRectEmpty(c.rect), c.empty);
    }
}

TEST(PlayerRect, IntersectsWhenTouchingAndAfterNormalising)
{
    // In the touching row left is max(0, 10) = 10 and right is min(10, 20) = 10, so a strip of
    // zero width still counts as an intersection.
    const struct {
        const char* name;
        PlayerRect a;
        PlayerRect b;
        bool intersect;
        PlayerRect out;
    } cases[] = {
        {"touching", {0, 0, 10, 10}, {10, 0, 20, 10}, true, {10, 0, 10, 10}},
        {"apart", {0, 0, 10, 10}, {11, 0, 20, 10}, false, {0, 0, 0, 0}},
        {"reversed", {10, 10, 0, 0}, {5, 5, 20, 20}, true, {5, 5, 10, 10}},
        {"apart vertically", {0, 0, 10, 10}, {0, 20, 10, 30}, false, {0, 0, 0, 0}},
        {"inside", {0, 0, 100, 100}, {-10, 20, 30, 40}, true, {0, 20, 30, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Non-zero start values prove that a miss zeroes the output instead of leaving it alone.
        PlayerRect out = {1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.intersect);
        EXPECT_EQ(out, c.out);
        // The result may overwrite one of the two.
        PlayerRect a = c.a;
        EXPECT_EQ(IntersectRect(&a, &a, &c.b), c.intersect);
        EXPECT_EQ(a, c.out);
    }
}

TEST(PlayerRect, EqualComparesNormalisedRectangles)
{
    const PlayerRect rect = {0, 0, 10, 10};
    const PlayerRect reversed = {10, 10, 0, 0};
    const PlayerRect flippedVertically = {0, 10, 10, 0};
    const PlayerRect taller = {0, 0, 10, 11};
    EXPECT_TRUE(EqualRect(&rect, &reversed));
    EXPECT_TRUE(EqualRect(&flippedVertically, &rect));
    EXPECT_FALSE(EqualRect(&rect, &taller));
}

TEST(PlayerRect, ConvertsFromAndToTheControlsRectangle)
{
    // Right is x + width, -10 + 100 = 90, and bottom is y + height, -20 + 50 = 30.
    const PlayerRect edges = ToPlayerRect(Rect{-10, -20, 100, 50});
    EXPECT_EQ(edges, (PlayerRect{-10, -20, 90, 30}));
    const Rect back = toOrdaneRect(edges);
    EXPECT_EQ(back.x, -10);
    EXPECT_EQ(back.y, -20);
    EXPECT_EQ(back.width, 100);
    EXPECT_EQ(back.height, 50);
}

TEST(PlayerRect, PointsOnTheEdgesAreInsideAndNothingIsNormalised)
{
    const PlayerRect rect = {0, 0, 10, 10};
    for (const PlayerPoint& inside : {PlayerPoint{0, 0}, PlayerPoint{10, 10}, PlayerPoint{5, 0}}) {
        SCOPED_TRACE(::testing::Message() << inside.x << "," << inside.y);
        EXPECT_TRUE(PointInRect(&rect, inside));
    }
    for (const PlayerPoint& outside : {PlayerPoint{-1, 5}, PlayerPoint{11, 5}, PlayerPoint{5, 11}}) {
        SCOPED_TRACE(::testing::Message() << outside.x << "," << outside.y);
        EXPECT_FALSE(PointInRect(&rect, outside));
    }
    const PlayerRect reversed = {10, 10, 0, 0};
    // With left 10 and right 0, no x lies between them.
    EXPECT_FALSE(PointInRect(&reversed, PlayerPoint{5, 5}));
}

TEST(PlayerRect, SetsEmptiesAndMovesRectangles)
{
    PlayerRect rect;
    SetRect(&rect, 1, 2, 30, 40);
    // Opposite edges move together, 1 - 3 = -2 and 30 - 3 = 27, so the width stays 29.
    OffsetRect(&rect, -3, 4);
    EXPECT_EQ(rect, (PlayerRect{-2, 6, 27, 44}));
    SetRectEmpty(&rect);
    EXPECT_EQ(rect, (PlayerRect{0, 0, 0, 0}));
}
