#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// A source of decoded media that a reader pulls from: the player engine's input, or a filter over another stream.
// Reference counted, passed as boost::intrusive_ptr. Not thread-safe: whoever owns the stream makes one call at a
// time. Failures throw Ordane::Exception.
class IStream : public virtual IRefCountable {
public:
    // The stream's description: an Ordane::Conf::IFormatCodecAudio for an audio stream, an IFormatCodecVideo for a
    // video stream; null when the stream cannot tell.
    virtual boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const = 0;
    // In microseconds; avTimeNone when unknown.
    virtual avTime GetDuration() const = 0;
    // Where the next read starts, in microseconds; avTimeNone when unknown.
    virtual avTime GetPosition() = 0;
    // The first step of a seek: notes the target in microseconds and the stream that asks for it (empty for the
    // client), so that streams that share an input seek it once.
    virtual void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) = 0;
    // The second step: carries out the requested seek; the next read starts at the target.
    virtual void DoSeek() = 0;

protected:
    ~IStream() override = default;
};

} // namespace Proc
} // namespace Ordane
