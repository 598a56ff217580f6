#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

struct WaveFormat;

// What ISoundLib::CreateSoundBuffer makes: a looping buffer of bufferBytes bytes of samples in waveFormat.
struct SoundBufferDesc {
    std::uint32_t flags = 0;  // not read: every buffer loops
    std::uint32_t bufferBytes = 0;
    const WaveFormat* waveFormat = nullptr;  // not owned, read during CreateSoundBuffer only
};

} // namespace Proc
} // namespace Ordane
