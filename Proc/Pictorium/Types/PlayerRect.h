#pragma once

#include <cstdint>

#include "Proc/Pictorium/Types/PlayerPoint.h"
#include "Proc/Pictorium/Types/Rect.h"

namespace Ordane {
namespace Proc {

// The renderers' rectangle, by its edges: width = right - left. Pure functions below; the comparing ones normalise
// each rectangle per axis (smaller and larger edge) on the edges' 32-bit values.
struct PlayerRect {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};

// (x, y, x + width, y + height).
PlayerRect ToPlayerRect(const Rect& rect);
// The reverse, in 32-bit values.
Rect toOrdaneRect(const PlayerRect& rect);
void SetRectEmpty(PlayerRect* rect);
// Only when left = right and top = bottom: a line of zero width is not empty.
bool IsRectEmpty(const PlayerRect& rect);
void OffsetRect(PlayerRect* rect, int dx, int dy);
void SetRect(PlayerRect* rect, int left, int top, int right, int bottom);
// Rectangles that only touch intersect, in a line. Without an intersection out is emptied and the answer is false.
// out may be one of the two.
bool IntersectRect(PlayerRect* out, const PlayerRect* a, const PlayerRect* b);
bool EqualRect(const PlayerRect* a, const PlayerRect* b);
// Edges included, without normalising.
bool PointInRect(const PlayerRect* rect, const PlayerPoint& point);

} // namespace Proc
} // namespace Ordane
