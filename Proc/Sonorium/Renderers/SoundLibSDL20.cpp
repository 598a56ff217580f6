/*
 * Builds SDL2 sound buffers and hands out only those that opened the audio device.
 */
#include "Proc/Sonorium/Renderers/SoundLibSDL20.h"

#include "Proc/Sonorium/Renderers/SoundBufferSDL20.h"

namespace Ordane {
namespace Proc {

int SoundLibSDL20::SetCooperativeLevel(void*, unsigned int)
{
    return 0;
}

boost::intrusive_ptr<ISoundBuffer> SoundLibSDL20::CreateSoundBuffer(const SoundBufferDesc* desc)
{
    if (desc == nullptr)
        return {};
    const boost::intrusive_ptr<SoundBufferSDL20> buffer(new SoundBufferSDL20(*desc));
    // The constructor reports failure through IsOpen, so a refused buffer is let go here.
    if (!buffer->IsOpen())
        return {};
    return buffer;
}

} // namespace Proc
} // namespace Ordane
