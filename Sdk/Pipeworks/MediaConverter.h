#pragma once

#include <atomic>
#include <functional>

#include "Sdk/Pipeworks/ConversionRequest.h"

namespace Ordane {
namespace Proc {

// Converts one request: demux -> decode -> filter graph -> encode -> mux, writing request.outputPath.
//
// Run is called on the caller's worker thread and returns when the file is complete. Failures throw
// TranscodingException with the TranscodingErrors code of what really failed (the sources: SOURCE_FILE_IO_ERROR;
// the output file: CAN_NOT_CREATE_OUTPUT_FILE; a missing coder: ENCODER_NOT_EXISTS or DECODER_NOT_EXISTS; a codec or
// subtitle stream the container cannot store: UNSUPPORTED_CODEC_BY_FORMAT or UNSUPPORTED_STREAM_TYPE_BY_FORMAT);
// a stop throws it with OPERATION_ABORTED. The output file is left where it is on failure: the caller removes it.
class MediaConverter {
public:
    // The share of the output's duration written so far, 0..1, rising; called on the thread of Run.
    typedef std::function<void(double)> ProgressCallback;

    explicit MediaConverter(const ConversionRequest& request);
    ~MediaConverter();
    MediaConverter(const MediaConverter&) = delete;
    MediaConverter& operator=(const MediaConverter&) = delete;

    // stop is polled between packets and by libavformat's interrupt callbacks, so a stop ends the run at once; any
    // thread may raise it while Run reads it.
    void Run(const ProgressCallback& progress, const std::atomic<bool>& stop);

private:
    const ConversionRequest m_request;
};

} // namespace Proc
} // namespace Ordane
