/*
 * Turns the decoder's frames into pictures with a time and a duration, and finds the right picture
 * after a seek. A read decodes under the lock, stamps each frame, passes over those that end
 * before the pending target, and hands out the first one left. Restart sets that target and clears
 * the clock that stamping carries from frame to frame, so stamping must see each decoded frame in
 * order, passed over or not.
 */
#include "Sdk/Pipeworks/DecodedVideoStream.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
}

#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

namespace {

// Microseconds per frame, rounded down: 30000/1001 gives 33366. The floor of 1 keeps a frame's
// span from being empty at absurdly high rates.
avTime FrameDurationOf(const Core::Ratio& rate)
{
    if (rate.numerator < 1 || rate.denominator < 1)
        return DecodedVideoStream::kDefaultFrameDuration;
    return std::max<avTime>(1, 1000000 * rate.denominator / rate.numerator);
}

boost::intrusive_ptr<Conf::IFormatCodecVideo> Describe(const MediaStreamParameters& parameters)
{
    const boost::intrusive_ptr<Conf::IFormatCodecVideo> description = Conf::IFormatCodecVideo::Create();
    // One unusable part discards both, so 0/1 or 4/0 becomes 1/1 rather than a mixed ratio.
    const bool square = parameters.pixelAspect.numerator < 1 || parameters.pixelAspect.denominator < 1;
    description->InitByPixelAspect(parameters.width, parameters.height, square ? 1 : parameters.pixelAspect.numerator,
                                   square ? 1 : parameters.pixelAspect.denominator);
    description->SetFrameRate(parameters.frameRate.numerator, parameters.frameRate.denominator);
    return description;
}

} // namespace

DecodedVideoStream::DecodedVideoStream(DecodedMediaSource& source, const MediaInput& input, int streamIndex,
                                       const std::string& decoder, const MediaStreamParameters& parameters,
                                       int timeBaseNum, int timeBaseDen)
    : DecodedStream(source, input, streamIndex, decoder, timeBaseNum, timeBaseDen, Describe(parameters)),
      m_frameDuration(FrameDurationOf(parameters.frameRate))
{
}

DecodedVideoStream::~DecodedVideoStream() = default;

boost::intrusive_ptr<IDataVideo> DecodedVideoStream::Read()
{
    boost::intrusive_ptr<IDataVideo> picture;
    ReadUnderLock("video", [this, &picture] { picture = DecodeFrame(); });
    return picture;
}

boost::intrusive_ptr<IDataVideo> DecodedVideoStream::DecodeFrame()
{
    MediaFrame frame;
    boost::intrusive_ptr<MediaDataVideo> passed;
    while (m_track.Decode(frame, m_source)) {
        boost::intrusive_ptr<MediaDataVideo> picture = Stamp(frame);
        // A span excludes its end: with 40000 long frames and a target of 80000, the frame from
        // 40000 is passed over and the one from 80000 is delivered.
        if (m_target == avTimeNone || picture->GetTime() + picture->GetDuration() > m_target)
            return Deliver(picture);
        passed = picture;
    }
    // The target lay at or past the end.
    return passed ? Deliver(passed) : nullptr;
}

void DecodedVideoStream::Restart(avTime target)
{
    m_track.Restart();
    m_target = target;
    // A first frame without a time is stamped with the target itself, so it ends after it and is
    // delivered at once.
    m_position = target;
    // Otherwise, after a seek backwards, Stamp would push the earlier frames up to the old end.
    m_lastEnd = avTimeNone;
    m_failed = false;
}

boost::intrusive_ptr<MediaDataVideo> DecodedVideoStream::Stamp(MediaFrame& frame)
{
    // Container times are outside input: the clock must never see them run backwards.
    avTime time = frame.GetTime();
    // With the last frame ending at 80000, a frame marked 70000 or not marked at all starts at
    // 80000; one marked 90000 keeps its time and leaves a gap.
    if (time == avTimeNone)
        time = m_lastEnd != avTimeNone ? m_lastEnd : m_position;
    else if (m_lastEnd != avTimeNone)
        time = std::max(time, m_lastEnd);
    AVFrame* decoded = frame.m_frame;
    const avTime packetDuration = decoded->pkt_duration > 0 ? m_track.TicksToMicroseconds(decoded->pkt_duration) : 0;
    // Also covers a packet duration so short that it converts to 0 microseconds.
    const avTime duration = packetDuration > 0 ? packetDuration : m_frameDuration;
    m_lastEnd = time + duration;
    frame.SetTime(time);
    if (decoded->sample_aspect_ratio.num < 1 || decoded->sample_aspect_ratio.den < 1)
        decoded->sample_aspect_ratio = AVRational{1, 1};
    return MediaDataVideo::Create(frame, duration);
}

boost::intrusive_ptr<IDataVideo> DecodedVideoStream::Deliver(const boost::intrusive_ptr<MediaDataVideo>& picture)
{
    // The target is used up by one delivery; later reads take whatever frame comes next.
    m_target = avTimeNone;
    m_position = picture->GetTime() + picture->GetDuration();
    return picture;
}

} // namespace Proc
} // namespace Ordane
