#pragma once

namespace Ordane {
namespace Proc {

// a * b / c rounded half up, through a double: -1 when c is 0 or the result is beyond an int.
int MulDiv(int a, int b, int c);

} // namespace Proc
} // namespace Ordane
