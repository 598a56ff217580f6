#pragma once

#include "Sdk/Keystone/AvTime.h"

struct AVFrame;

namespace Ordane {
namespace Proc {

class DecodedAudioStream;
class DecodedVideoStream;
class FilterGraph;
class FramePixelConverter;
class FrameScaler;
class MasteringMetadata;
class MediaDataVideo;
class MediaDecoder;
class MediaEncoder;
class ResampleFilter;
class VideoFilterStream;
struct MediaStreamParameters;

// One decoded picture or block of samples, filled by a MediaDecoder. Owns its data; reusable: each decode replaces
// what it held. One thread at a time.
class MediaFrame {
public:
    MediaFrame();
    ~MediaFrame();
    MediaFrame(const MediaFrame&) = delete;
    MediaFrame& operator=(const MediaFrame&) = delete;

    // Picture size in pixels; 0 for audio.
    int GetWidth() const;
    int GetHeight() const;
    // Samples per channel; 0 for a picture.
    int GetSamples() const;
    // When the frame is shown, from the start of the media; avTimeNone when the stream does not tell.
    avTime GetTime() const { return m_time; }
    // Moves the frame on the time line, as a cut does, which counts the output's times from its start.
    void SetTime(avTime time) { m_time = time; }
    // Sets what the frame tells of its stream into the parameters: a picture's size and pixel format, or the
    // samples' rate, format and channels.
    void Describe(MediaStreamParameters& parameters) const;

private:
    friend class DecodedAudioStream;
    friend class DecodedVideoStream;
    friend class FilterGraph;
    friend class FramePixelConverter;
    friend class FrameScaler;
    friend class MasteringMetadata;
    friend class MediaDataVideo;
    friend class MediaDecoder;
    friend class MediaEncoder;
    friend class ResampleFilter;
    friend class VideoFilterStream;

    AVFrame* m_frame;
    avTime m_time = avTimeNone;
};

} // namespace Proc
} // namespace Ordane
