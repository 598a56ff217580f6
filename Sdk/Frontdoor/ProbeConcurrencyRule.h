#pragma once

#include <cstdint>

namespace Ordane {
namespace Frontdoor {

// How many probe processes the media information queue runs at once: the one rule for it, which the program reads
// when it builds its queue. Pure functions, any thread.
//
// The figures behind it (15 cores, 23 GiB, small clips of every kind the list takes):
// - one probe costs about 0.06 s of processor time, as much as "ffprobe -show_streams -show_format" on the same
//   file, and spends the rest of its wall time starting and reading: one probe per core keeps the cores busy
//   without queueing probes behind each other (4 at once analysed a thousand clips 3.7x slower than ffprobe run
//   with one process per core);
// - a probe's peak resident memory is 55 MB for a small clip and 79 MB for 1080p (most of it the shared
//   libraries), a DVD folder's about the same; PROBE_PEAK_BYTES rounds that up.
// So a probe per core, as many as PROBE_PEAK_BYTES each fit in a quarter of the physical memory, at least one and
// never more than MAX_PROBES_AT_ONCE (each holds a worker thread, a process and its pipes).
class ProbeConcurrencyRule {
public:
    static constexpr std::uint64_t PROBE_PEAK_BYTES = 96ULL << 20;
    static constexpr unsigned int MEMORY_SHARE_DIVISOR = 4;
    static constexpr int MAX_PROBES_AT_ONCE = 32;

    // Probes at once on a machine of that many cores (0: not known, counts as one) and that much physical memory
    // (0: not known, no bound from it).
    static int ProbesAtOnce(unsigned int cores, std::uint64_t memoryBytes);
    // The same for this machine.
    static int ProbesAtOnceHere();
};

} // namespace Frontdoor
} // namespace Ordane
