#pragma once

#include <string>

#include "Sdk/Dialset/IFormat.h"

namespace Ordane {
namespace Conf {

// A media file's container description; a preset's tree holds its output container the same way (IPreset.h).
class IFormatFile : public IFormat {
public:
    // The output container (string): one of the format ids below or another FFmpeg muxer name.
    inline static const std::string TAG_CONTAINER = "container";
    // The title of a file or a stream (string, in the TAG_METADATA tree).
    inline static const std::string TAG_TITLE = "title";

    // Container format ids: FFmpeg's muxer names (AVOutputFormat::name), which the engine writes with.
    inline static const std::string FORMAT_AIFF = "aiff";
    inline static const std::string FORMAT_MP3 = "mp3";
    inline static const std::string FORMAT_WAV = "wav";
    inline static const std::string FORMAT_AAC = "adts"; // raw AAC in ADTS frames, the .aac file
    inline static const std::string FORMAT_MP4 = "mp4";
    inline static const std::string FORMAT_IPOD = "ipod"; // FFmpeg's MPEG-4 muxer of .m4a files
    inline static const std::string FORMAT_MOV = "mov";
    inline static const std::string FORMAT_CAF = "caf";
    inline static const std::string FORMAT_AU = "au";
    inline static const std::string FORMAT_M4V = "m4v"; // FFmpeg's raw MPEG-4 video, the .m4v file

    // Format groups of the file dialogs (SupportedFormats.h), also keys of the "core" message domain.
    inline static const std::string GROUP_ALL_VIDEO = "video";
    inline static const std::string GROUP_ALL_AUDIO = "audio";

    using IFormat::operator=;

protected:
    using IFormat::IFormat;
    ~IFormatFile() override = default;
};

} // namespace Conf
} // namespace Ordane
