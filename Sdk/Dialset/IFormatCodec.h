#pragma once

#include <string>

#include "Sdk/Dialset/IFormat.h"

namespace Ordane {
namespace Conf {

// The description of one stream's codec: a source stream as analysed, or an output stream's codec entry in a
// preset (IPreset.h).
class IFormatCodec : public IFormat {
public:
    // FFmpeg's codec name (AVCodecDescriptor::name: "h264", "aac"); the codec ids of FFCodecs.h.
    inline static const std::string TAG_CODEC_ID = "codecId";
    // Bits per second (int64).
    inline static const std::string TAG_BITRATE = "bitrate";
    // How an output codec's bitrate is chosen (string): TAG_BITRATE_MODE_CBR or TAG_BITRATE_MODE_CBR_AUTO. Only
    // codecs whose bitrate can be chosen carry it; lossless and PCM codecs have neither it nor TAG_BITRATE.
    //
    // A customized preset keeps this child and changes its value: the child is never renamed to a mode value.
    // A codec entry that lost TAG_BITRATE_MODE would count as not adjustable, and the item could never be resized
    // again; so the two mode values below are values only, never names of children.
    inline static const std::string TAG_BITRATE_MODE = "bitrateMode";
    // The bitrate is TAG_BITRATE, at the encoder's nearest supported step when it cannot take it exactly.
    inline static const std::string TAG_BITRATE_MODE_CBR = "cbr";
    // The engine chooses the bitrate: TAG_BITRATE is the preset's rate for a 1920x1080 picture at 30 frames per
    // second (video) or for stereo (audio), and the engine scales it to the output's pixel rate or channel count.
    inline static const std::string TAG_BITRATE_MODE_CBR_AUTO = "cbrAuto";
    // ISO 639-2 code of the stream's language (string, in the TAG_METADATA tree).
    inline static const std::string TAG_LANGUAGE = "language";

    using IFormat::operator=;

protected:
    using IFormat::IFormat;
    ~IFormatCodec() override = default;
};

} // namespace Conf
} // namespace Ordane
