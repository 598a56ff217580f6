#pragma once

#include <cstddef>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/IStreamVideo.h"
#include "Sdk/Pipeworks/SourceTrack.h"

namespace Ordane {
namespace Proc {

class DecodedMediaSource;
class MediaDataVideo;
class MediaFrame;
class MediaInput;
struct MediaStreamParameters;

// The pictures of a DecodedMediaSource's video stream, fully decoded, in the decoder's pixel format (the renderers
// convert). Each frame's time is the decoder's best-effort time from the input's start, never before the end of
// the frame before it; its duration is the packet's, else one frame at the stream's rate.
//
// Shares the source's reference count and takes its mutex in every call (DecodedMediaSource).
class DecodedVideoStream : public IStreamVideo {
public:
    // Where neither the packets nor the stream tell a frame's duration: 25 frames per second.
    static constexpr avTime kDefaultFrameDuration = 40000;

    ~DecodedVideoStream() override;

    long AddRef() const override;
    long GetRefCount() const override;
    long Release() const override;

    // Frame rate, size and pixel aspect (1/1 when the file does not tell).
    boost::intrusive_ptr<const Conf::IFormatCodec> GetFormatCodec() const override;
    // The source's: never avTimeNone.
    avTime GetDuration() const override;
    // The end of the last frame read: 0 after opening, the target right after a seek.
    avTime GetPosition() override;
    // A target below 0 counts as 0; the requester is not used. The next frame read after DoSeek is the one whose
    // time span holds the target, or the last frame for a target at or past the end.
    void RequestSeek(long long time, boost::intrusive_ptr<IStream> requester) override;
    // The first DoSeek after the RequestSeek of either stream seeks both.
    void DoSeek() override;
    // The next frame; empty at the end of the stream, and from where a damaged or cut-off file cannot be decoded
    // further.
    boost::intrusive_ptr<IDataVideo> Read() override;

    // Packets of this stream demuxed while the audio stream was read; at most kParkedPacketLimit.
    std::size_t GetParkedPacketCount() const;

private:
    friend class DecodedMediaSource;

    DecodedVideoStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex,
                       const std::string& decoder, const MediaStreamParameters& parameters, int timeBaseNum,
                       int timeBaseDen);

    // The members below, under the source's mutex.

    // The requested target, once; empty when no seek was requested.
    boost::optional<avTime> TakeSeekRequest();
    // Reads on from the demuxer's new position up to the target.
    void Restart(avTime target);
    // Gives the frame its time, duration and pixel aspect.
    boost::intrusive_ptr<MediaDataVideo> Stamp(MediaFrame& frame);
    boost::intrusive_ptr<IDataVideo> Deliver(const boost::intrusive_ptr<MediaDataVideo>& picture);

    DecodedMediaSource& m_source;
    SourceTrack m_track;
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> m_description;
    const avTime m_frameDuration;
    boost::optional<avTime> m_seekRequest;
    // Frames that end at or before it are decoded and dropped; avTimeNone once it is reached.
    avTime m_target = 0;
    avTime m_position = 0;
    // The end of the last frame decoded; avTimeNone after a seek.
    avTime m_lastEnd = avTimeNone;
    // The decoder failed: no frame follows until a seek.
    bool m_failed = false;
};

} // namespace Proc
} // namespace Ordane
