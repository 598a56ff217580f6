/*
 * Reads the steady clock in microseconds; its epoch is unspecified, so only differences between
 * readings mean anything.
 */
#include "Proc/Screenbox/Core/SteadyPlayerTimeSource.h"

#include <chrono>

namespace Ordane {
namespace Proc {

std::int64_t SteadyPlayerTimeSource::Now() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace Proc
} // namespace Ordane
