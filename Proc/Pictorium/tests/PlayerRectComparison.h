#pragma once

#include <ostream>

#include "Proc/Pictorium/Types/PlayerRect.h"

// Rectangles in EXPECT_EQ and in failure messages.
namespace Ordane {
namespace Proc {

inline bool operator==(const PlayerRect& a, const PlayerRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline std::ostream& operator<<(std::ostream& out, const PlayerRect& rect)
{
    return out << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}

} // namespace Proc
} // namespace Ordane
