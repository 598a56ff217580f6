#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IStreamAudio.h"
#include "Sdk/Pipeworks/IStreamVideo.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"

namespace Ordane {
namespace Proc {

class DecodedAudioStream;
class DecodedVideoStream;
class MediaPacket;
class SourceTrack;

// One opened media file decoded for playing: one of its video streams and one of its audio streams, each read as
// decoded frames (DecodedVideoStream, DecodedAudioStream) and sought to the frame or sample.
//
// Reference counted. The streams share the source's count: a stream handed out keeps the whole source alive, and
// the source frees both when the last reference of any of them goes.
//
// Threads: the video and the audio stream may be read and sought from different threads at once. Every call of
// the streams takes the source's one mutex, which serialises the demuxer, both decoders and the parked packets.
// Reading a stream demuxes on demand and parks the packets of the other stream until that one is read.
class DecodedMediaSource : public RefCounted {
public:
    // At most this many packets wait for the stream that is not being read (about 5 s of 48 kHz AAC or PCM sound,
    // 10 s of 25 fps video): past it they are dropped, and that stream finds its place again by a seek of its own
    // at its next read.
    static constexpr std::size_t kParkedPacketLimit = 256;
    // How far before a target the demuxer is sought when there is sound: containers may store the packet that
    // holds the target's sample before the video's key frame.
    static constexpr avTime kSoundSeekPreroll = 500000;

    // Opens the file as MediaInput opens files and the decoders of the two streams (-1: none); videoDecoder is an
    // FFmpeg decoder name, empty for FFmpeg's default one. Throws Ordane::Core::IOException naming the file when it
    // cannot be opened or a stream index is not a stream of that kind.
    static boost::intrusive_ptr<DecodedMediaSource> Open(const std::string& path, int videoStreamIndex,
                                                         int audioStreamIndex,
                                                         const std::string& videoDecoder = std::string());
    // The same over files read one after the other as one input (a DVD title's VOB files, in reading order).
    static boost::intrusive_ptr<DecodedMediaSource> Open(const std::vector<std::string>& files, int videoStreamIndex,
                                                         int audioStreamIndex,
                                                         const std::string& videoDecoder = std::string());

    // Empty when the source was opened without that stream.
    boost::intrusive_ptr<IStreamVideo> GetVideoStream() const;
    boost::intrusive_ptr<IStreamAudio> GetAudioStream() const;
    // What the demuxer tells of the opened streams (a display matrix's turn, the scan, the pixel format...); empty
    // parameters for a stream the source was opened without.
    const MediaStreamParameters& GetVideoParameters() const { return m_videoParameters; }
    const MediaStreamParameters& GetAudioParameters() const { return m_audioParameters; }

private:
    friend class DecodedAudioStream;
    friend class DecodedStream;
    friend class DecodedVideoStream;
    friend class SourceTrack;

    explicit DecodedMediaSource(const std::vector<std::string>& files);
    ~DecodedMediaSource() override;

    // The members below, under m_mutex.

    // The next packet for the track, parking the other track's packets; null at the input's end, or where a
    // damaged or cut-off input cannot be read further.
    std::unique_ptr<MediaPacket> DemuxFor(SourceTrack& track);
    // Carries out the requested seeks of both streams with one seek of the demuxer; a stream that asked for none
    // finds its place again at its next read.
    void SeekRequestedStreams();
    // Moves the demuxer back to a position of the track alone, so that the other track drops the packets it has
    // taken already.
    void SeekForTrack(SourceTrack& track, avTime position);
    SourceTrack* TrackOf(int streamIndex) const;
    void SeekInput(avTime target);

    const std::string m_path;
    mutable std::mutex m_mutex;
    MediaInput m_input;
    // Of both streams; 0 when the file tells none.
    avTime m_duration = 0;
    bool m_inputEnded = false;
    // A stream's RequestSeek came, and no DoSeek yet.
    bool m_seekRequested = false;
    MediaStreamParameters m_videoParameters;
    MediaStreamParameters m_audioParameters;
    std::unique_ptr<DecodedVideoStream> m_video;
    std::unique_ptr<DecodedAudioStream> m_audio;
};

} // namespace Proc
} // namespace Ordane
