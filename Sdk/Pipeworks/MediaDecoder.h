#pragma once

#include <string>
#include <utility>
#include <vector>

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
// rhythm. A packet that does not decode is skipped and counted, the stretches of them told in one warning when the
// decoder goes; what follows the gap keeps its own times, so that the picture before it is held and the sound is
// silent over it. Failures throw Ordane::Core::IOException: a lack of memory, and a stream of which nothing decodes
// for longer than MAX_DAMAGED_STRETCH. One thread at a time.
class MediaDecoder {
public:
    // Longer than the key-frame interval of streamed and recorded video (2 to 4 s), over which a decoder that lost
    // its references recovers; past it the output would be more hole than picture and sound.
    static constexpr avTime MAX_DAMAGED_STRETCH = 5000000;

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
    // Counts a damaged packet at the time of the last packet sent, or throws when nothing has decoded for too long
    // or memory ran out.
    void Skip(const std::string& action, int error);

    const int m_streamIndex;
    // The input's start, which frame times are counted from.
    const avTime m_start;
    // A frame of no time of its own (a raw H.264 stream's) is shown here, right after the one before it; its rate
    // sets how long a frame lasts that does not say.
    avTime m_next = avTimeNone;
    const Core::Ratio m_frameRate;
    // The time of the last packet sent; of the last frame decoded, or before the first of the first packet.
    avTime m_lastPacket = avTimeNone;
    avTime m_lastDecoded = avTimeNone;
    // Failures to give a frame since a packet was taken or a frame given: a decoder that keeps failing on what it
    // holds is broken, and would never let the time go on.
    int m_failuresInARow = 0;
    static constexpr int kMaxFailuresInARow = 64;
    // The packets skipped, the stretches of time they lie in (a decoded frame ends one) and FFmpeg's first reason.
    int m_skipped = 0;
    std::vector<std::pair<avTime, avTime>> m_damaged;
    bool m_inDamage = false;
    std::string m_reason;
    AVCodecContext* m_context = nullptr;
    AVFrame* m_received = nullptr;  // what FFmpeg decodes into, moved to the caller's frame on success
};

} // namespace Proc
} // namespace Ordane
