#include "Proc/Screenbox/Core/TickPhase.h"

namespace Ordane {
namespace Proc {

namespace {

// A tick lands this long after a picture's time, so that a clock read a little early still finds the picture due.
const long long kLead = 2000;
// A tick up to this much later than the lead stays where it is: the ticks do not chase the clock's jitter.
const long long kSlack = 3000;

} // namespace

long long TickPostponementAfter(long long lateness, long long duration)
{
    // Behind, the next picture is due at once: moving ticks later would only put it off.
    if (lateness < 0 || duration < 2 * kVideoTickMicroseconds || lateness >= duration)
        return 0;
    // The first tick from now that finds the next picture due, and how late it would find it.
    const long long ticks = (duration - lateness + kVideoTickMicroseconds - 1) / kVideoTickMicroseconds;
    const long long next = lateness + ticks * kVideoTickMicroseconds - duration;
    if (next < kLead)
        return kLead - next;
    // Ticks only move later, so it is the tick before, when that one finds nothing due, that comes to land there.
    if (next > kLead + kSlack && ticks >= 2)
        return kLead - next + kVideoTickMicroseconds;
    return 0;
}

} // namespace Proc
} // namespace Ordane
