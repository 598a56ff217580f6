#pragma once

#include <cstdint>

#include "Proc/Sonorium/Renderers/ObtainBitsPerSample.h"
#include "Proc/Sonorium/Renderers/SoundBufferDesc.h"
#include "Proc/Sonorium/Renderers/WaveFormat.h"

namespace Ordane {
namespace Testing {

// A wave format record and a buffer description that points at it, filled as the audio renderer fills them.
struct TestSoundFormat {
    TestSoundFormat(std::int32_t formatTag, std::uint16_t channels, std::uint32_t rate, std::uint32_t bufferBytes)
    {
        const auto bits = static_cast<std::uint16_t>(Proc::ObtainBitsPerSample(static_cast<AVSampleFormat>(formatTag)));
        wave.formatTag = formatTag;
        wave.channels = channels;
        wave.samplesPerSecond = rate;
        wave.blockAlign = static_cast<std::uint16_t>(bits / 8 * channels);
        wave.averageBytesPerSecond = wave.blockAlign * rate;
        wave.bitsPerSample = bits;
        desc.flags = 1;
        desc.bufferBytes = bufferBytes;
        desc.waveFormat = &wave;
    }
    // The description points into the record.
    TestSoundFormat(const TestSoundFormat&) = delete;
    TestSoundFormat& operator=(const TestSoundFormat&) = delete;

    Proc::WaveFormat wave;
    Proc::SoundBufferDesc desc;
};

} // namespace Testing
} // namespace Ordane
