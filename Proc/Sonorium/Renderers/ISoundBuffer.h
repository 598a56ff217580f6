#pragma once

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// A looping buffer of samples that plays from its play cursor. Offsets are bytes from the buffer's start; results
// are 0 for success. Writers fill it in place through Lock while it plays, keeping away from the cursor.
class ISoundBuffer : public virtual IRefCountable {
public:
    // Moves the play cursor; an offset outside the buffer is ignored.
    virtual void SetCurrentPosition(unsigned int offset) = 0;
    // 0 (silent) to 100 (the samples as they are).
    virtual int SetVolume(int volume) = 0;
    // Plays from the cursor, looping; flags are not read.
    virtual int Play(unsigned int flags) = 0;
    // From its return on, silence plays and the cursor stands still.
    virtual void Stop() = 0;
    virtual bool IsPlaying() = 0;
    virtual int GetCurrentPosition(unsigned int* offset) = 0;
    // The cursor as GetCurrentPosition gives it and, read together with it, how many of the bytes before it the
    // device has taken but not played yet: the cursor moves a whole device block at a time, the sound does not.
    virtual int GetPlayPosition(unsigned int* offset, unsigned int* unplayed) = 0;
    // The buffer's own bytes from offset to offset + bytes, to be written in place; 1 and no region when the region
    // is not wholly inside the buffer.
    virtual int Lock(unsigned int offset, unsigned int bytes, void** region, unsigned int* regionBytes) = 0;
    virtual int Unlock(void* region, unsigned int bytes) = 0;

protected:
    ~ISoundBuffer() override = default;
};

} // namespace Proc
} // namespace Ordane
