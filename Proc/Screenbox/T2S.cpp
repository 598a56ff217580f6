/*
 * Formats the magnitude and puts the sign in front: -3661500000 gives "-1:01:01.500".
 */
#include "Proc/Screenbox/T2S.h"

#include <cstdio>
#include <limits>

namespace Ordane {
namespace Proc {

std::string T2S(long long time)
{
    if (time == std::numeric_limits<long long>::min())
        return "none";
    const bool negative = time < 0;
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(time) : time;
    // Anything below a millisecond is cut off, not rounded, so -500 prints as "-0:00:00.000".
    const unsigned long long milliseconds = magnitude / 1000;
    char text[48];
    std::snprintf(text, sizeof text, "%s%llu:%02llu:%02llu.%03llu", negative ? "-" : "", milliseconds / 3600000,
                  milliseconds / 60000 % 60, milliseconds / 1000 % 60, milliseconds % 1000);
    return text;
}

} // namespace Proc
} // namespace Ordane
