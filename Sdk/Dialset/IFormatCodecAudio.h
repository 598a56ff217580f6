#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodec.h"

namespace Ordane {
namespace Conf {

// An audio stream's codec description, named TAG_FORMAT_CODEC_AUDIO.
class IFormatCodecAudio : public IFormatCodec {
public:
    // The name of an audio stream's description.
    inline static const std::string TAG_FORMAT_CODEC_AUDIO = "formatCodecAudio";
    // The channel layout's text id (string; ChannelLayouts.h).
    inline static const std::string TAG_LAYOUT = "layout";
    // Samples per second (int64).
    inline static const std::string TAG_SAMPLE_RATE = "sampleRate";
    // FFmpeg's sample format name (string; av_get_sample_fmt_name).
    inline static const std::string TAG_SAMPLE_FORMAT = "sampleFormat";
    // Signed 16-bit interleaved samples.
    inline static const std::string TAG_SAMPLE_FMT_S16 = "s16";

    // Codec ids (FFCodecs.h) that the error texts single out.
    inline static const std::string CODEC_ID_MP3 = "mp3";
    inline static const std::string CODEC_ID_AC3 = "ac3";

    using IFormatCodec::operator=;

    // An empty description.
    static boost::intrusive_ptr<IFormatCodecAudio> Create();

    // The AVSampleFormat number of TAG_SAMPLE_FORMAT, from libavutil's names of its ten sample formats ("u8" 0 to
    // "dblp" 9); -1 for another name or none.
    int GetSampleFormat() const;
    // The layout named by TAG_LAYOUT; 0 for none.
    ChannelLayout GetChannelLayout() const;

private:
    IFormatCodecAudio();
    ~IFormatCodecAudio() override = default;
};

} // namespace Conf
} // namespace Ordane
