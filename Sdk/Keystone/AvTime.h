#pragma once

#include <cstdint>
#include <limits>

namespace Ordane {

// Media times and positions in microseconds.
typedef std::int64_t avTime;

// The smallest value stands for "no time".
const avTime avTimeNone = std::numeric_limits<avTime>::min();

} // namespace Ordane
