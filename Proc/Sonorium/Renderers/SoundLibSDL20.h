#pragma once

#include "Proc/Sonorium/Renderers/ISoundLib.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The sound library over SDL2's audio device. SDL's audio subsystem must be up (an SDLDeviceAudio user lives).
class SoundLibSDL20 : public ISoundLib, public RefCounted {
public:
    SoundLibSDL20() = default;

    int SetCooperativeLevel(void* window, unsigned int level) override;
    // Empty for a null description and for any description SoundBufferSDL20 cannot open.
    boost::intrusive_ptr<ISoundBuffer> CreateSoundBuffer(const SoundBufferDesc* desc) override;

private:
    ~SoundLibSDL20() override = default;
};

} // namespace Proc
} // namespace Ordane
