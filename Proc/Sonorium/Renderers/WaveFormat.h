#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

// The samples a sound buffer plays: packed (interleaved) samples of one format.
struct WaveFormat {
    std::int32_t formatTag = 0;  // the AVSampleFormat number
    std::uint16_t channels = 0;
    std::uint32_t samplesPerSecond = 0;
    std::uint32_t averageBytesPerSecond = 0;
    std::uint16_t blockAlign = 0;  // bytes of one sample of every channel
    std::uint16_t bitsPerSample = 0;
};

} // namespace Proc
} // namespace Ordane
