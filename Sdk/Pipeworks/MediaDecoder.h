#pragma once

#include <string>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Ratio.h"

struct AVCodecContext;
struct AVFrame;

namespace Ordane {
namespace Proc {

class MediaFrame;
class MediaInput;
class MediaPacket;
struct MediaStreamParameters;

// FFmpeg's decoder of one stream of a MediaInput. Packets go in, frames come out, in FFmpeg's send and receive
// rhythm. A damaged packet is skipped with a warning; failures throw Ordane::Core::IOException, as does a stream
// with too many damaged packets. One thread at a time.
class MediaDecoder {
public:
    // Opens the decoder of the input's stream with that many threads of its own (0: as many as FFmpeg picks):
    // the implementation of that FFmpeg name ("h264_cuvid"), or FFmpeg's default one when it is empty. The decoder
    // does not refer to the input afterwards.
    MediaDecoder(const MediaInput& input, int streamIndex, int threads,
                 const std::string& implementation = std::string());
    ~MediaDecoder();
    MediaDecoder(const MediaDecoder&) = delete;
    MediaDecoder& operator=(const MediaDecoder&) = delete;

    // Reads the input on from where it is to the stream's first picture, and decodes it with a default decoder of one
    // thread; false when none decodes.
    static bool DecodeFirstFrame(MediaInput& input, int streamIndex, MediaFrame& frame);

    int GetStreamIndex() const { return m_streamIndex; }
    // Sets what the opened decoder says its frames will be over the container's parameters: an audio decoder
    // picks its sample format when it opens. The frames may still differ, and tell it (MediaFrame::Describe).
    void Describe(MediaStreamParameters& parameters) const;

    // Hands the decoder a packet of its stream; false when it takes none until a frame has been received.
    bool SendPacket(const MediaPacket& packet);
    // Tells the decoder that no packet follows, so that it gives out the frames it holds back.
    void SendEnd();
    // The next decoded frame; false when the decoder needs more packets or has given out everything, and the frame
    // then keeps what it held.
    bool ReceiveFrame(MediaFrame& frame);
    // Drops every packet and frame the decoder holds, as after a seek: it then takes packets from the new
    // position, starting at a key frame.
    void Flush();

private:
    // Throws IOException naming the codec, the action and FFmpeg's error text.
    [[noreturn]] void Fail(const std::string& action, int error) const;
    // Counts a damaged packet, or throws when the stream has too many.
    void Skip(const std::string& action, int error);

    // Past this many skips, a stream with more than half its packets so far damaged is broken, not damaged in spots.
    static constexpr int kToleratedSkips = 3;

    const int m_streamIndex;
    // The input's start, which frame times are counted from.
    const avTime m_start;
    // A frame of no time of its own (a raw H.264 stream's) is shown here, right after the one before it; its rate
    // sets how long a frame lasts that does not say.
    avTime m_next = avTimeNone;
    const Core::Ratio m_frameRate;
    int m_packets = 0;
    int m_skipped = 0;
    AVCodecContext* m_context = nullptr;
    AVFrame* m_received = nullptr;  // what FFmpeg decodes into, moved to the caller's frame on success
};

} // namespace Proc
} // namespace Ordane
