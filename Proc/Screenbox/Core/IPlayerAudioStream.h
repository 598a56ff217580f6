#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataAudio.h"
#include "Sdk/Pipeworks/IStreamAudio.h"

namespace Ordane {
namespace Proc {

// An audio stream as the player core reads it: its format read once, and a seek that answers false instead of
// throwing. One thread at a time, as the wrapped stream.
class IPlayerAudioStream : public virtual IRefCountable {
public:
    // The next block; empty at the end. The count is not used (the core passes 0).
    virtual boost::intrusive_ptr<IDataAudio> ReadAudio(unsigned int count) = 0;
    // In microseconds; a target at or past the end goes to just before it. False when the stream failed.
    virtual bool Seek(long long position) = 0;
    // In microseconds.
    virtual long long GetCurTime() = 0;
    virtual long long GetDuration() const = 0;
    // False for a stream of no duration.
    virtual bool HasData() = 0;
    // The AVSampleFormat number; -1 when the stream did not tell.
    virtual int GetFormat() = 0;
    virtual int GetChannels() = 0;
    // Samples per second.
    virtual int GetFrequency() = 0;
    virtual boost::intrusive_ptr<IStreamAudio> GetInternal() const = 0;

protected:
    ~IPlayerAudioStream() override = default;
};

} // namespace Proc
} // namespace Ordane
