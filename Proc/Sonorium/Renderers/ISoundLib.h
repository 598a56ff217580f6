#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Sonorium/Renderers/ISoundBuffer.h"
#include "Proc/Sonorium/Renderers/SoundBufferDesc.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// Makes the sound buffers the audio renderer plays through. Called on the renderer's threads.
class ISoundLib : public virtual IRefCountable {
public:
    // 0; nothing to set on this platform.
    virtual int SetCooperativeLevel(void* window, unsigned int level) = 0;
    // A new buffer that plays (silence until its Play), or empty when the description cannot be played.
    virtual boost::intrusive_ptr<ISoundBuffer> CreateSoundBuffer(const SoundBufferDesc* desc) = 0;

protected:
    ~ISoundLib() override = default;
};

} // namespace Proc
} // namespace Ordane
