#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Ratio.h"

struct AVAudioFifo;
struct AVCodec;
struct AVCodecContext;
struct AVFrame;

namespace Ordane {
namespace Proc {

class FilterGraph;
class MediaFrame;
class MediaOutput;
class MediaPacket;

// FFmpeg's encoder of one audio or video stream. Made for a codec, it tells what it takes (so that a filter graph
// can be built to deliver it), is opened for what that graph gives out, and then turns frames into packets in
// FFmpeg's send and receive rhythm. Packet times count in the encoder's own time base, which MediaOutput knows.
//
// Failures throw TranscodingException: ENCODER_NOT_EXISTS when this build has no such implementation of the codec,
// OUT_OF_MEMORY, else TRANSCODING_EXCEPTION, each naming the codec and FFmpeg's reason. One thread at a time.
class MediaEncoder {
public:
    struct Settings {
        // Bits per second; 0 leaves the encoder's default (lossless and PCM codecs).
        long long bitrate = 0;
        // Codec threads; 0 takes all cores.
        int threads = 0;
        // The container stores codec headers once, not in the stream (MediaOutput::TakesGlobalHeaders).
        bool globalHeader = false;
        // Video: the rate on whose grid the pictures' times fall, finer than the graph's frame rate when the rate
        // varies; 0/1: the graph's frame rate.
        Core::Ratio tickRate{0, 1};
    };

    // MPEG-4 part 2 codes times in 16 bits: it takes no time base finer than 1/65535 s.
    static constexpr int MPEG4_FINEST_TICKS = 65535;

    // The implementation (FFmpeg's encoder name: "libx264") of the codec (FFmpeg's codec name: "h264"); the
    // conversion picks it by the encoder policy (CodecLookup). Whether a hardware one finds its device shows at Open.
    MediaEncoder(const std::string& codecId, const std::string& implementation);
    ~MediaEncoder();
    MediaEncoder(const MediaEncoder&) = delete;
    MediaEncoder& operator=(const MediaEncoder&) = delete;

    const std::string& GetCodecId() const { return m_codecId; }

    // What the encoder takes; an empty list: anything.
    std::vector<std::string> GetPixelFormats() const;
    // The least width and height of a picture it opens for, which FFmpeg does not tell: libx265's 16; else 1.
    int GetLeastSide() const;
    std::vector<Core::Ratio> GetFrameRates() const;
    std::vector<std::string> GetSampleFormats() const;
    std::vector<int> GetSampleRates() const;
    // The layouts the encoder declares, else those it is known to take (libopus, AAC, ...): FFmpeg's masks.
    std::vector<std::uint64_t> GetChannelLayouts() const;

    // Opens the encoder for the frames that come out of the graph, their colours tagged as the graph tells them.
    void Open(const FilterGraph& frames, const Settings& settings);

    // Hands the encoder a frame (its time counted from the output's start); the frame is left empty. Audio of any
    // frame size is regrouped into the encoder's own; a hole of more than a frame (and at most kMaxSilenceSeconds)
    // before it is filled with silence, the first frame's too (between the output's start and it).
    void SendFrame(MediaFrame& frame);
    // Tells the encoder that no frame follows, so that it gives out the samples and packets it holds back.
    void SendEnd();
    // The next packet; false when the encoder needs more frames or has given out everything.
    bool ReceivePacket(MediaPacket& packet);

private:
    friend class MediaOutput;

    // Throws the TranscodingException of an FFmpeg error of the action, which names the encoder as its sentence
    // has it ("open the encoder"): "Cannot <action> [<implementation>] [<reason>]".
    [[noreturn]] void Fail(const std::string& action, int error) const;
    // Samples per frame the encoder needs every frame but the last to hold; 0: any.
    int FrameSize() const;
    // An audio frame of the encoder's format with room for that many samples; the caller frees it.
    AVFrame* NewAudioFrame(int samples) const;
    void QueueSilence(int samples);
    // Hands the encoder what it can take next: a frame of queued samples, or the end; false when nothing is due.
    bool SendQueued();
    void Send(const AVFrame* frame);

    // No frame stamped yet.
    static constexpr long long kNoTime = INT64_MIN;
    // A longer hole in the sound is a jump of the source's clock, not missing sound: it is closed, never held in
    // memory as silence.
    static constexpr int kMaxSilenceSeconds = 10;

    const std::string m_codecId;
    const AVCodec* m_codec = nullptr;
    AVCodecContext* m_context = nullptr;
    // Audio waits here until it fills a frame of the encoder's size: frames of a size the encoder does not take,
    // or a short one before the end, would be refused.
    AVAudioFifo* m_samples = nullptr;
    // Audio frames are stamped by their count of samples, so rounding never leaves a gap or an overlap: the time
    // of the first queued sample.
    long long m_nextSample = kNoTime;
    bool m_ending = false;
    bool m_ended = false;
    // Video frames never share a time, which encoders refuse: only a picture that lands on the tick of the one
    // before it is moved, one tick later.
    long long m_lastPts = kNoTime;
};

} // namespace Proc
} // namespace Ordane
