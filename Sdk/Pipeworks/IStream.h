#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/Statistics.h"

namespace Ordane {
namespace Proc {

// A source of decoded media that a reader pulls from: the player engine's input, or a filter over another stream.
// Reference counted, passed as boost::intrusive_ptr. Not thread-safe unless an implementation says otherwise:
// whoever owns the stream makes one call at a time. Failures throw Ordane::Exception.
//
// The operations a filter of a processing graph needs besides reading and seeking have default bodies, so that a
// plain source implements only what a reader calls.
class IStream : public virtual IRefCountable {
public:
    // Gives a filter its description (the Property its class id names); a plain stream ignores it.
    virtual void Initialize(const Core::Property&) {}
    // The description the stream works by; an empty container named "" when it has none.
    virtual Core::Property GetSettings() const { return Core::Property(std::string()); }
    // The stream's description: an Ordane::Conf::IFormatCodecAudio for an audio stream, an IFormatCodecVideo for a
    // video stream; null when the stream cannot tell. One operation serves both the description a stream was made
    // with and the one it delivers: a stream that delivers something else (a selector in a state without pictures)
    // overrides it.
    virtual boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const = 0;
    // In microseconds; avTimeNone when unknown.
    virtual avTime GetDuration() const = 0;
    // Where the next read starts, in microseconds; avTimeNone when unknown.
    virtual avTime GetPosition() = 0;
    // The next data, whatever its kind: IStreamVideo and IStreamAudio answer their Read. Empty at the end.
    virtual boost::intrusive_ptr<IRefCountable> ReadStream() = 0;
    // The first step of a seek: notes the target in microseconds and the stream that asks for it (empty for the
    // client), so that streams that share an input seek it once.
    virtual void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) = 0;
    // The second step: carries out the requested seek; the next read starts at the target.
    virtual void DoSeek() = 0;
    // Whether the last seek reached its target; a stream that cannot miss answers true.
    virtual bool GetSeekResult() { return true; }
    // Core::MakeStatistics records of the stream, with those of the streams it reads added as children.
    virtual Core::Property GetStatistic() const { return Core::MakeStatistics("GetStatistic", 0, 0); }
    // Asks the stream to stop for good; a filter passes it on to the streams it reads.
    virtual void Terminate() {}
    virtual bool IsTerminated() const { return false; }
    // Drops buffers and caches that a later read can make again.
    virtual void ReleaseInternalData() {}

protected:
    ~IStream() override = default;
};

} // namespace Proc
} // namespace Ordane
