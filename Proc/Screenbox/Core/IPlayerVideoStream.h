#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Pipeworks/IDataVideo.h"
#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// A video stream as the player core reads it: its format read once, and a seek that answers false instead of
// throwing. One thread at a time, as the wrapped stream.
class IPlayerVideoStream : public virtual IRefCountable {
public:
    // In microseconds; a target at or past the end goes to just before it. False when the stream failed.
    virtual bool Seek(long long position) = 0;
    // In microseconds.
    virtual long long GetCurTime() = 0;
    virtual long long GetDuration() const = 0;
    // In pixels; 0 when the stream did not tell.
    virtual int GetWidth() = 0;
    virtual int GetHeight() = 0;
    // Frames per second; 0 when the stream did not tell.
    virtual double GetFrameRate() = 0;
    // The next frame; empty at the end.
    virtual boost::intrusive_ptr<IDataVideo> ReadImage() = 0;
    // Reads and drops count frames: true when the last read gave one; false for 0 without reading.
    virtual bool SkipVideo(unsigned int count) = 0;
    // False for a stream of no duration.
    virtual bool HasData() = 0;
    virtual boost::intrusive_ptr<IStreamVideo> GetInternal() const = 0;

protected:
    ~IPlayerVideoStream() override = default;
};

} // namespace Proc
} // namespace Ordane
