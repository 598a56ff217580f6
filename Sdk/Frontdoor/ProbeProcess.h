#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "Sdk/Frontdoor/CancelToken.h"

namespace Ordane {
namespace Frontdoor {

// Runs one probe program to its end and collects what it wrote: posix_spawn of the program itself (no shell, no
// PATH search; the arguments reach it as they are), standard input from /dev/null, standard output kept, standard
// error drained with only its end kept for the log. The program runs in a process group of its own, which is killed
// when the time limit passes or the token is raised, so nothing it started outlives it. Any thread; each run is
// independent.
class ProbeProcess {
public:
    // Standard output beyond this is no analysis answer; the program is killed.
    static constexpr std::size_t OUTPUT_LIMIT = 64 << 20;
    // The last bytes of standard error kept for the log.
    static constexpr std::size_t ERROR_TAIL = 4096;

    enum Ending {
        ENDED_EXITED,        // code is the exit status
        ENDED_SIGNALLED,     // code is the signal that ended it
        ENDED_TIMED_OUT,     // killed at the time limit
        ENDED_CANCELLED,     // killed because the token was raised
        ENDED_OUTPUT_TOO_LONG  // killed past OUTPUT_LIMIT
    };

    struct Result {
        Ending ending = ENDED_EXITED;
        int code = 0;
        std::string output;
        std::string errorTail;
    };

    // Throws Ordane::Core::IOException when the program cannot be started or watched.
    static Result Run(const std::string& program, const std::vector<std::string>& arguments,
                      std::chrono::milliseconds limit, const CancelToken& cancel);
};

} // namespace Frontdoor
} // namespace Ordane
