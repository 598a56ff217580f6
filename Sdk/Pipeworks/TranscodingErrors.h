#pragma once

namespace Ordane {
namespace Proc {

// Why the conversion of one item failed; 0 means no failure. Stored with the item, so the values never change. A
// fixed underlying type: a code this build does not know, read back from a stored item, is still a value of it.
enum TranscodingErrors : int {
    NO_ERROR_CODE = 0,
    NO_ELIGIBLE_STREAMS = 1,
    UNSUPPORTED_MEDIA_TYPE = 2,
    DATAHELPER_UNAVAILABLE = 3,
    UNSUPPORTED_STREAM_TYPE_BY_FORMAT = 4,
    TOO_MANY_STREAMS_FOR_FORMAT = 5,
    UNSUPPORTED_CODEC_BY_FORMAT = 6,
    NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET = 7,
    ENCODER_NOT_EXISTS = 8,
    DECODER_NOT_EXISTS = 9,
    ALL_ENCODERS_DISABLED = 10,
    ALL_DECODERS_DISABLED = 11,
    TRANSCODING_EXCEPTION = 12,
    OUT_OF_MEMORY = 13,
    IPC_ERROR = 14,
    INTERNAL_ERROR = 15,
    OPERATION_ABORTED = 16,
    COPY_PROTECTED_MEDIA = 17,
    INCONSISTENT_VIDEO_STREAMS_FOR_JOIN = 18,
    INCONSISTENT_AUDIO_STREAMS_FOR_JOIN = 19,
    NO_VIDEO_STREAMS_FOR_VIDEO_JOIN = 20,
    NO_AUDIO_STREAMS_FOR_AUDIO_JOIN = 21,
    NOT_ENOUGH_FILES_FOR_JOIN = 22,
    CAN_NOT_CREATE_OUTPUT_FILE = 23,
    SOURCE_FILE_IO_ERROR = 24,
    UNKNOWN_CONVERSION_ERROR = 25
};

} // namespace Proc
} // namespace Ordane
