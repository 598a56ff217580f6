#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Keystone/Ratio.h"
#include "Sdk/Pipeworks/ColourDescription.h"

namespace Ordane {
namespace Proc {

// What the demuxer knows of one stream of a MediaInput, in the system's own types. Zero, an empty text or avTimeNone
// stands for a value the input does not tell.
struct MediaStreamParameters {
    enum Kind { KIND_VIDEO, KIND_AUDIO, KIND_SUBTITLE, KIND_OTHER };
    // How the pictures are stored, as the demuxer or decoder tells (FFmpeg's field order): whole frames, fields,
    // or not told (as FFmpeg's MPEG-4 part 2 reading leaves it, whose frames still carry their own flag).
    enum Scan { SCAN_UNKNOWN, SCAN_PROGRESSIVE, SCAN_INTERLACED };

    Kind kind = KIND_OTHER;
    // FFmpeg's codec name (AVCodecDescriptor::name: "h264", "aac", "subrip").
    std::string codecName;
    // Bits per second.
    long long bitrate = 0;
    avTime duration = avTimeNone;
    // A cover picture stored with the media (one still image), not a moving video stream.
    bool attachedPicture = false;
    // The stream's tags as the container stores them ("language", "title", ...).
    std::map<std::string, std::string> metadata;

    // Video.
    int width = 0;
    int height = 0;
    Core::Ratio frameRate{0, 1};
    // The lowest rate on whose grid every picture's time falls (libavformat's guess); above frameRate, the average,
    // when the rate varies (screen recordings, phones in low light). 0/1 when unknown.
    Core::Ratio baseFrameRate{0, 1};
    // Width of a pixel over its height; 0/1 when the input does not say (square pixels).
    Core::Ratio pixelAspect{0, 1};
    // FFmpeg's pixel format name ("yuv420p").
    std::string pixelFormat;
    Scan scan = SCAN_UNKNOWN;
    // Degrees the stored pictures are turned clockwise to be shown upright (the stream's display matrix, as
    // phones record portrait video): 0, 90, 180 or 270. Width, height and pixel aspect are the stored pictures'.
    int rotation = 0;
    // How the pictures' code values are to be read, as the stream tells.
    ColourDescription colour;

    // Audio. The layout is a mask of speaker positions (Conf::ChannelLayout); a stream that names no positions
    // gets the usual layout of its channel count.
    std::uint64_t channelLayout = 0;
    int channels = 0;
    int sampleRate = 0;
    // FFmpeg's sample format name ("fltp").
    std::string sampleFormat;
};

} // namespace Proc
} // namespace Ordane
