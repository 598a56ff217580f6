#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// A media time in microseconds for the log: "H:MM:SS.mmm", a minus sign before a negative one, "none" for the
// smallest 64-bit value (no time).
std::string T2S(long long time);

} // namespace Proc
} // namespace Ordane
