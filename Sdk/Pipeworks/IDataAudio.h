#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// One block of decoded sound. Reference counted; never written once it is handed out, so any number of threads may
// read it.
class IDataAudio : public virtual IRefCountable {
public:
    // Samples per channel.
    virtual int GetSampleCount() const = 0;
    // Samples per second.
    virtual int GetSampleRate() const = 0;
    virtual int GetChannelCount() const = 0;
    virtual AVSampleFormat GetSampleFormat() const = 0;
    // The first plane: for a packed format every channel's samples, interleaved. Valid as long as this object.
    virtual const std::uint8_t* GetData() const = 0;
    // When the block plays and for how long, in microseconds; avTimeNone when unknown.
    virtual avTime GetTime() const = 0;
    virtual avTime GetDuration() const = 0;

protected:
    ~IDataAudio() override = default;
};

} // namespace Proc
} // namespace Ordane
