#pragma once

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

class IAudioDataProvider;

// The sound output as the player core drives it; its position is the player's clock while sound plays. Called on
// the core's job and video threads; the renderer pulls its sound from the provider on a thread of its own.
class IAudioRenderer : public virtual IRefCountable {
public:
    // The source of the sound blocks, not owned; false when the renderer cannot play.
    virtual bool Initialize(IAudioDataProvider* provider) = 0;
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
    // The media position, in microseconds, that the clock starts from.
    virtual void SetStartingPosition(long long position) = 0;
    // The clock, in microseconds.
    virtual long long GetCurrentPosition() = 0;

protected:
    ~IAudioRenderer() override = default;
};

} // namespace Proc
} // namespace Ordane
