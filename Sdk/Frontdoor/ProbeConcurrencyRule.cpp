/*
 * Derives the number of simultaneous probes from cores and memory, keeping the machine query apart
 * from the arithmetic, which depends on its arguments alone.
 */
#include "Sdk/Frontdoor/ProbeConcurrencyRule.h"

#include <algorithm>
#include <thread>

#include <unistd.h>

namespace Ordane {
namespace Frontdoor {

int ProbeConcurrencyRule::ProbesAtOnce(unsigned int cores, std::uint64_t memoryBytes)
{
    std::uint64_t probes = std::max(1u, cores);
    // With 16 cores and 4 GiB, a quarter is 1024 MiB, which holds 10 probes of 96 MiB, so 10 run.
    if (memoryBytes > 0)
        probes = std::min(probes, memoryBytes / MEMORY_SHARE_DIVISOR / PROBE_PEAK_BYTES);
    // Below 384 MiB of memory the division above gives 0, which the lower bound raises to 1.
    return static_cast<int>(std::clamp<std::uint64_t>(probes, 1, MAX_PROBES_AT_ONCE));
}

int ProbeConcurrencyRule::ProbesAtOnceHere()
{
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const std::uint64_t memory =
        pages > 0 && pageSize > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize) : 0;
    return ProbesAtOnce(std::thread::hardware_concurrency(), memory);
}

} // namespace Frontdoor
} // namespace Ordane
