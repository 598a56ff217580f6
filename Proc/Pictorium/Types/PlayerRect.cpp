/*
 * Converts between rectangles given by edges and by origin and size, and does the geometry on the
 * first kind. IntersectRect and EqualRect pass both arguments through Normalise, so swapped edges
 * describe the same area to them; the other functions take edges as they stand. No state is kept
 * between calls.
 */
#include "Proc/Pictorium/Types/PlayerRect.h"

#include <algorithm>

namespace Ordane {
namespace Proc {

namespace {

struct Normalised {
    std::int32_t left, top, right, bottom;
};

// Each edge is cut to 32 bits before the ordering, so {10, 5, 2, 8} becomes {2, 5, 10, 8}.
Normalised Normalise(const PlayerRect& rect)
{
    const auto left = static_cast<std::int32_t>(rect.left);
    const auto top = static_cast<std::int32_t>(rect.top);
    const auto right = static_cast<std::int32_t>(rect.right);
    const auto bottom = static_cast<std::int32_t>(rect.bottom);
    return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

} // namespace

PlayerRect ToPlayerRect(const Rect& rect)
{
    // Widened before adding: x = 2147483647 with width 1 gives right = 2147483648 instead of
    // overflowing 32 bits.
    return {rect.x, rect.y, static_cast<std::int64_t>(rect.x) + rect.width,
            static_cast<std::int64_t>(rect.y) + rect.height};
}

Rect toOrdaneRect(const PlayerRect& rect)
{
    return {static_cast<std::int32_t>(rect.left), static_cast<std::int32_t>(rect.top),
            static_cast<std::int32_t>(rect.right - rect.left), static_cast<std::int32_t>(rect.bottom - rect.top)};
}

void SetRectEmpty(PlayerRect* rect)
{
    *rect = PlayerRect();
}

bool IsRectEmpty(const PlayerRect& rect)
{
    return rect.left == rect.right && rect.top == rect.bottom;
}

void OffsetRect(PlayerRect* rect, int dx, int dy)
{
    rect->left += dx;
    rect->right += dx;
    rect->top += dy;
    rect->bottom += dy;
}

void SetRect(PlayerRect* rect, int left, int top, int right, int bottom)
{
    *rect = {left, top, right, bottom};
}

bool IntersectRect(PlayerRect* out, const PlayerRect* a, const PlayerRect* b)
{
    // Both inputs are read into locals before out is written, which is what lets out be a or b.
    const Normalised first = Normalise(*a);
    const Normalised second = Normalise(*b);
    if (first.right < second.left || second.right < first.left || first.bottom < second.top ||
        second.bottom < first.top) {
        SetRectEmpty(out);
        return false;
    }
    *out = {std::max(first.left, second.left), std::max(first.top, second.top), std::min(first.right, second.right),
            std::min(first.bottom, second.bottom)};
    return true;
}

bool EqualRect(const PlayerRect* a, const PlayerRect* b)
{
    const Normalised first = Normalise(*a);
    const Normalised second = Normalise(*b);
    return first.left == second.left && first.top == second.top && first.right == second.right &&
           first.bottom == second.bottom;
}

bool PointInRect(const PlayerRect* rect, const PlayerPoint& point)
{
    return rect->left <= point.x && point.x <= rect->right && rect->top <= point.y && point.y <= rect->bottom;
}

} // namespace Proc
} // namespace Ordane
