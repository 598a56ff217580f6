#include "Proc/Screenbox/Core/TickPhase.h"

namespace Ordane {
namespace Proc {

namespace {

// A tick lands this long after a picture's time, so that a clock read a little early still finds the picture due.
const long long kLead = 2000;
// A tick up to this much later than the lead stays where it is: the ticks do not chase the clock's jitter.
const long long kSlack = 3000;

long long Modulo(long long value, long long period)
{
    const long long rest = value % period;
    return rest < 0 ? rest + period : rest;
}

} // namespace

long long TickPostponementAfter(long long lateness, long long duration)
{
    if (lateness < 0 || duration < 2 * kVideoTickMicroseconds)
        return 0;
    // How late the next picture would be shown if the ticks kept their phase.
    const long long next = Modulo(lateness - duration, kVideoTickMicroseconds);
    if (next >= kLead && next <= kLead + kSlack)
        return 0;
    return Modulo(kLead - next, kVideoTickMicroseconds);
}

} // namespace Proc
} // namespace Ordane
