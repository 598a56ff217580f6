/*
 * Feeds one video and one audio stream from a single demuxer. Open checks the stream indexes and
 * builds the streams; their reads then ask DemuxFor for packets, which parks those of the other
 * stream on the way. Both streams share the demuxer's position, so each seek must also settle the
 * other track: it is restarted, abandoned to find its place later, or told to skip what it has
 * already taken. Apart from Open and the two stream getters, the methods expect the caller to hold
 * m_mutex.
 */
#include "Sdk/Pipeworks/DecodedMediaSource.h"

#include <algorithm>
#include <limits>
#include <utility>

#include <boost/optional.hpp>
#include <glog/logging.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/DecodedAudioStream.h"
#include "Sdk/Pipeworks/DecodedVideoStream.h"
#include "Sdk/Pipeworks/MediaErrors.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "Sdk/Pipeworks/SourceTrack.h"

namespace Ordane {
namespace Proc {

namespace {

// Larger than any seek target.
const avTime kNoTarget = std::numeric_limits<avTime>::max();

// Where a packet lies in its stream's decoding order.
long long StampOf(const AVPacket& packet)
{
    // The decoding time comes first because presentation times can run out of order where frames
    // are reordered.
    const long long stamp = packet.dts != AV_NOPTS_VALUE ? packet.dts : packet.pts;
    return stamp == AV_NOPTS_VALUE ? SourceTrack::kNoStamp : stamp;
}

} // namespace

boost::intrusive_ptr<DecodedMediaSource> DecodedMediaSource::Open(const std::string& path, int videoStreamIndex,
                                                                   int audioStreamIndex,
                                                                   const std::string& videoDecoder)
{
    return Open(std::vector<std::string>{path}, videoStreamIndex, audioStreamIndex, videoDecoder);
}

boost::intrusive_ptr<DecodedMediaSource> DecodedMediaSource::Open(const std::vector<std::string>& files,
                                                                   int videoStreamIndex, int audioStreamIndex,
                                                                   const std::string& videoDecoder)
{
    boost::intrusive_ptr<DecodedMediaSource> source(new DecodedMediaSource(files));
    const std::string& path = source->m_path;
    MediaInput& input = source->m_input;
    input.FindStreamInfo();
    // Checks the range before asking for the parameters, and the kind as well, so that an audio
    // index given for the video stream is refused.
    const auto parametersOf = [&](int index, MediaStreamParameters::Kind kind, const char* what) {
        if (index < 0 || index >= input.GetStreamCount() || input.GetStreamParameters(index).kind != kind)
            ThrowMediaError("No " + std::string(what) + " stream [" + std::to_string(index) + "] in the media file [" +
                            path + "]");
        return input.GetStreamParameters(index);
    };
    avTime longest = avTimeNone;
    const auto timeBase = [&](int index) { return input.m_context->streams[index]->time_base; };
    if (videoStreamIndex >= 0) {
        const MediaStreamParameters parameters =
            parametersOf(videoStreamIndex, MediaStreamParameters::KIND_VIDEO, "video");
        const AVRational base = timeBase(videoStreamIndex);
        source->m_videoParameters = parameters;
        // The stream gets a plain reference to the source and is owned by it; a counted one would
        // be a cycle that keeps both alive.
        source->m_video.reset(new DecodedVideoStream(*source, input, videoStreamIndex, videoDecoder, parameters,
                                                     base.num, base.den));
        longest = std::max(longest, parameters.duration);
    }
    if (audioStreamIndex >= 0) {
        const MediaStreamParameters parameters =
            parametersOf(audioStreamIndex, MediaStreamParameters::KIND_AUDIO, "audio");
        // The rate is a divisor when samples are turned into times, so it has to be at least 1.
        if (parameters.sampleRate < 1)
            ThrowMediaError("The audio stream [" + std::to_string(audioStreamIndex) + "] of the media file [" + path +
                            "] tells no sample rate");
        const AVRational base = timeBase(audioStreamIndex);
        source->m_audioParameters = parameters;
        source->m_audio.reset(new DecodedAudioStream(*source, input, audioStreamIndex, parameters, base.num,
                                                     base.den));
        longest = std::max(longest, parameters.duration);
    }
    const avTime whole = input.GetDuration();
    // The container's duration wins, then the longer of the opened streams; 0 stands for unknown,
    // so callers never see avTimeNone.
    source->m_duration = whole != avTimeNone ? whole : longest != avTimeNone ? longest : 0;
    return source;
}

// The first file's path names the whole input in messages.
DecodedMediaSource::DecodedMediaSource(const std::vector<std::string>& files)
    : m_path(files.empty() ? std::string() : files.front()), m_input(files)
{
}

// Defined here, where the stream classes held by unique_ptr are complete types.
DecodedMediaSource::~DecodedMediaSource() = default;

boost::intrusive_ptr<IStreamVideo> DecodedMediaSource::GetVideoStream() const
{
    // The returned pointer's reference is counted on the source through DecodedStream::AddRef;
    // null when there is no such stream.
    return m_video.get();
}

boost::intrusive_ptr<IStreamAudio> DecodedMediaSource::GetAudioStream() const
{
    return m_audio.get();
}

SourceTrack* DecodedMediaSource::TrackOf(int streamIndex) const
{
    if (m_video && m_video->m_track.GetStreamIndex() == streamIndex)
        return &m_video->m_track;
    if (m_audio && m_audio->m_track.GetStreamIndex() == streamIndex)
        return &m_audio->m_track;
    return nullptr;
}

std::unique_ptr<MediaPacket> DecodedMediaSource::DemuxFor(SourceTrack& track)
{
    // Once the end or a read error is met, the demuxer is left alone until SeekInput clears the
    // flag.
    while (!m_inputEnded) {
        std::unique_ptr<MediaPacket> packet(new MediaPacket);
        try {
            m_inputEnded = !m_input.ReadPacket(*packet);
        } catch (const Exception& error) {
            // What was read so far is shown: the preview ends where the file does.
            LOG(WARNING) << "The media file [" << m_path << "] cannot be read further: " << error.what();
            m_inputEnded = true;
        }
        if (m_inputEnded)
            break;
        SourceTrack* owner = TrackOf(packet->GetStreamIndex());
        // Drops packets of streams that were not opened and those the track does not take, such as
        // ones read again after SeekForTrack.
        if (!owner || !owner->Take(StampOf(*packet->m_packet)))
            continue;
        if (owner == &track)
            return packet;
        owner->Park(std::move(packet));
    }
    return nullptr;
}

// Called with m_seekRequested set, which means that at least one stream holds a target, so
// kNoTarget is not what the demuxer is sought to.
void DecodedMediaSource::SeekRequestedStreams()
{
    m_seekRequested = false;
    const boost::optional<avTime> video = m_video ? m_video->TakeSeekRequest() : boost::none;
    const boost::optional<avTime> audio = m_audio ? m_audio->TakeSeekRequest() : boost::none;
    // One seek serves both: with video at 10 s and audio at 12 s the demuxer goes by the 10 s
    // target, and each stream decodes and drops up to its own.
    SeekInput(std::min(video.value_or(kNoTarget), audio.value_or(kNoTarget)));
    if (m_video)
        video ? m_video->Restart(*video) : m_video->m_track.Abandon();
    if (m_audio)
        audio ? m_audio->Restart(*audio) : m_audio->m_track.Abandon();
}

void DecodedMediaSource::SeekInput(avTime target)
{
    // With sound, a target of 10000000 becomes 9500000, and one of 300000 becomes 0 rather than
    // negative.
    m_input.Seek(m_audio ? std::max<avTime>(0, target - kSoundSeekPreroll) : target);
    m_inputEnded = false;
}

// The calling stream restarts itself afterwards; only the other track is dealt with here.
void DecodedMediaSource::SeekForTrack(SourceTrack& track, avTime position)
{
    SeekInput(position);
    for (SourceTrack* other : {m_video ? &m_video->m_track : nullptr, m_audio ? &m_audio->m_track : nullptr}) {
        // Without this the other stream would get packets a second time that it has already
        // decoded or parked.
        if (other && other != &track)
            other->SkipTakenPackets();
    }
}

} // namespace Proc
} // namespace Ordane
