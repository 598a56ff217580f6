#pragma once

#include <atomic>
#include <cstdint>

#include "Proc/Screenbox/Core/IPlayerTimeSource.h"

namespace Ordane {
namespace Testing {

// A wall clock that stands still until the test moves it. Safe on any thread.
class ManualPlayerTimeSource : public Proc::IPlayerTimeSource {
public:
    explicit ManualPlayerTimeSource(std::int64_t start = 0) : m_now(start) {}

    std::int64_t Now() const override { return m_now; }
    // Microseconds; never backwards.
    void Advance(std::int64_t microseconds) { m_now += microseconds; }

private:
    std::atomic<std::int64_t> m_now;
};

} // namespace Testing
} // namespace Ordane
