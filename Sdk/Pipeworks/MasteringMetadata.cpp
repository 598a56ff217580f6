/*
 * Collects a video stream's HDR side data from the cheaper source first. Read looks at what the
 * container stores for the stream, and decodes one picture only when that yields nothing. Both
 * paths store their bytes under the stream's side data type, so the result does not show where
 * they came from.
 */
#include "Sdk/Pipeworks/MasteringMetadata.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/frame.h>
}

#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"

namespace Ordane {
namespace Proc {

namespace {

// One kind, as a stream and as a picture carry it.
struct Kind {
    AVPacketSideDataType stream;
    AVFrameSideDataType picture;
};
const Kind kKinds[] = {{AV_PKT_DATA_MASTERING_DISPLAY_METADATA, AV_FRAME_DATA_MASTERING_DISPLAY_METADATA},
                       {AV_PKT_DATA_CONTENT_LIGHT_LEVEL, AV_FRAME_DATA_CONTENT_LIGHT_LEVEL}};

} // namespace

MasteringMetadata MasteringMetadata::Read(MediaInput& input, int streamIndex)
{
    MasteringMetadata metadata;
    const AVStream* stream = input.StreamAt(streamIndex);
    for (const Kind& kind : kKinds) {
        size_t size = 0;
        // Null when the container has none of this kind; size is filled in by the call.
        const uint8_t* data = av_stream_get_side_data(stream, kind.stream, &size);
        // Built from a byte range, so zero bytes inside the data are kept.
        if (data)
            metadata.m_sideData.emplace_back(kind.stream, std::string(data, data + size));
    }
    MediaFrame picture;
    // One kind found in the container is enough to skip decoding, even if the other is absent.
    // When no picture can be decoded, the result is empty.
    if (!metadata.IsEmpty() || !MediaDecoder::DecodeFirstFrame(input, streamIndex, picture))
        return metadata;
    for (const Kind& kind : kKinds) {
        const AVFrameSideData* data = av_frame_get_side_data(picture.m_frame, kind.picture);
        if (data)
            metadata.m_sideData.emplace_back(kind.stream, std::string(data->data, data->data + data->size));
    }
    return metadata;
}

} // namespace Proc
} // namespace Ordane
