#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/IStream.h"
#include "Sdk/Pipeworks/SourceTrack.h"

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MediaInput;

// What the video and the audio stream of a DecodedMediaSource share: the source's reference count and mutex, the
// stream's description, its track, its position, its seek request and the start of each read.
class DecodedStream : public virtual IStream {
public:
    long AddRef() const override;
    long GetRefCount() const override;
    long Release() const override;

    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    // The source's: never avTimeNone.
    avTime GetDuration() const override;
    // The end of the last frame or block read: 0 after opening, the target right after a seek.
    avTime GetPosition() override;
    // A target below 0 counts as 0; the requester is not used.
    void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) override;
    // The first DoSeek after the RequestSeek of either stream seeks both.
    void DoSeek() override;

    // Packets of this stream demuxed while the other stream was read; at most kParkedPacketLimit.
    std::size_t GetParkedPacketCount() const;

protected:
    DecodedStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex, const std::string& decoder,
                  int timeBaseNum, int timeBaseDen, boost::intrusive_ptr<const Conf::IFormatCodec> description);
    ~DecodedStream() override = default;

    // Read's common part, on the thread that reads: takes the source's mutex and, unless the stream failed, finds
    // its place again where the demuxer was moved for the other stream, then decodes under that mutex. A decode
    // failure stops the stream (kind: "audio" or "video").
    void ReadUnderLock(const char* kind, const std::function<void()>& decode);

    // The members below, under the source's mutex.

    // Once the demuxer has moved (a seek, or this stream finding its place again): reads on from the demuxer's new
    // position up to the target.
    virtual void Restart(avTime target) = 0;
    // The requested target, once; empty when no seek was requested.
    boost::optional<avTime> TakeSeekRequest();

    DecodedMediaSource& m_source;
    SourceTrack m_track;
    const boost::intrusive_ptr<const Conf::IFormatCodec> m_description;
    boost::optional<avTime> m_seekRequest;
    // What ends at or before it is decoded and dropped; avTimeNone once it is reached.
    avTime m_target = 0;
    avTime m_position = 0;
    // The decoder failed: nothing follows until a seek.
    bool m_failed = false;

private:
    // Under the source's mutex. A damaged or cut-off file: logged, and nothing more is read until a seek.
    void StopAfterDecodeFailure(const char* kind, const std::exception& error);
};

} // namespace Proc
} // namespace Ordane
