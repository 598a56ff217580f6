#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/ConversionRequest.h"

namespace Ordane {
namespace Proc {

// Converts one request: demux -> decode -> filter graph -> encode -> mux, writing request.outputPath. Each codec's
// implementation is the first in the request's policy order that works here and opens; a join reads its members
// one after the other into the encoders made for the first. A stream's filter chain is built again, into the same
// encoder, when its decoded frames change size, format or channels (libavfilter cannot follow such a change). Where
// the container stores them, the output also takes the tags and cover pictures of its main source (that of the first
// video or audio stream) and the file attachments (fonts) of the sources of its subtitles. A video stream that keeps
// a PQ or HLG source's depth keeps its colour tags and mastering metadata; one tone-mapped into 8 bits is tagged
// BT.709 (FilterGraphBuilder). A cut's sources are read only until each of their streams has passed its end, so what
// follows the cut costs neither time nor memory.
//
// Run is called on the caller's worker thread, which reads the sources, and returns when the file is complete; each
// decoded stream and each encoder has a worker thread of its own for the run, joined before Run returns. Failures throw
// TranscodingException with the TranscodingErrors code of what really failed (reading or decoding the sources:
// SOURCE_FILE_IO_ERROR; the filter chain or an encoder: TRANSCODING_EXCEPTION with FFmpeg's reason; the output file:
// CAN_NOT_CREATE_OUTPUT_FILE; a coder missing from the build, or none of the allowed ones working on
// this machine: ENCODER_NOT_EXISTS or DECODER_NOT_EXISTS; every implementation disabled by the request's policy:
// ALL_ENCODERS_DISABLED or ALL_DECODERS_DISABLED; members that cannot be joined: the join codes 18 to 22; a codec
// the container cannot store: UNSUPPORTED_CODEC_BY_FORMAT (subtitles it cannot store are left out, and nothing
// left to write is NO_ELIGIBLE_STREAMS);
// more audio and video streams than it holds: TOO_MANY_STREAMS_FOR_FORMAT, before the file is created);
// a stop throws it with OPERATION_ABORTED. The output file is left where it is on failure: the caller removes it.
class MediaConverter {
public:
    // The share of the output's duration written so far, 0..1, rising; called on the thread of Run.
    typedef std::function<void(double)> ProgressCallback;
    // A codec implementation that the run opened.
    struct Coder {
        bool encoder = false;
        // FFmpeg's name: "libx264", "h264_cuvid".
        std::string implementation;
        // The device type it runs on (CodecLookup's GetEncoderDevice, GetDecoderDevice); empty: software.
        std::string device;
    };
    // Every video and audio coder opened so far; called on the thread of Run once the output's are open, before
    // anything is written, and again when a join member has opened its decoders.
    typedef std::function<void(const std::vector<Coder>&)> CodersCallback;
    // Each packet read from the sources: its stream's index in its source and MediaInput::GetPacketTime's time; called
    // on the thread of Run. How far a run reads can be measured so.
    typedef std::function<void(int stream, avTime time)> ReadCallback;

    explicit MediaConverter(const ConversionRequest& request);
    ~MediaConverter();
    MediaConverter(const MediaConverter&) = delete;
    MediaConverter& operator=(const MediaConverter&) = delete;

    // stop is polled between packets and by libavformat's interrupt callbacks, so a stop ends the run at once; any
    // thread may raise it while Run reads it.
    void Run(const ProgressCallback& progress, const std::atomic<bool>& stop,
             const CodersCallback& opened = CodersCallback(), const ReadCallback& read = ReadCallback());

    // Packets queued for each decoded stream's worker, and filtered frames for each encoder's: enough to keep every
    // stage busy, few enough that a 1080p run holds only a handful of pictures more than a one-thread loop.
    static constexpr std::size_t PACKET_QUEUE_LENGTH = 32;
    static constexpr std::size_t FRAME_QUEUE_LENGTH = 8;
    // A packet that tells only when it is shown, or no time at all, may come before packets shown earlier: the
    // reading of such a stream stops this far past the cut, beyond any decoder's reordering.
    static constexpr avTime REORDER_MARGIN = 1000000;

private:
    const ConversionRequest m_request;
};

} // namespace Proc
} // namespace Ordane
