#include "Proc/Pictorium/Types/MulDiv.h"

#include <limits>

namespace Ordane {
namespace Proc {

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // Half up, then toward zero: -1.5 gives -1.
    const double result = a * (static_cast<double>(b) / c) + 0.5;
    if (result >= std::numeric_limits<int>::max() + 1.0 || result <= std::numeric_limits<int>::min() - 1.0)
        return -1;
    return static_cast<int>(result);
}

} // namespace Proc
} // namespace Ordane
