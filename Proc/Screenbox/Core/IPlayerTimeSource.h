#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

// The player engine's wall clock. 64 bits of microseconds do not wrap in the life of a process, unlike the 32 bits
// of timeGetTime; tests hand the engine a source of their own that steps as they say.
class IPlayerTimeSource {
public:
    virtual ~IPlayerTimeSource() = default;
    // Microseconds from an arbitrary start; never less than an earlier answer. Safe on any thread.
    virtual std::int64_t Now() const = 0;
};

} // namespace Proc
} // namespace Ordane
