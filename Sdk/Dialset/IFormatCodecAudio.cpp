#include "Sdk/Dialset/IFormatCodecAudio.h"

#include <utility>

namespace Ordane {
namespace Conf {

IFormatCodecAudio::IFormatCodecAudio() : IFormatCodec(TAG_FORMAT_CODEC_AUDIO)
{
}

boost::intrusive_ptr<IFormatCodecAudio> IFormatCodecAudio::Create()
{
    return new IFormatCodecAudio;
}

int IFormatCodecAudio::GetSampleFormat() const
{
    // libavutil's AVSampleFormat numbers, which the player hands to its audio output; Dialset itself calls nothing of
    // FFmpeg, and its tests check the table against av_get_sample_fmt.
    static const std::pair<const char*, int> formats[] = {
        {"u8", 0},  {"s16", 1},  {"s32", 2},  {"flt", 3},  {"dbl", 4},
        {"u8p", 5}, {"s16p", 6}, {"s32p", 7}, {"fltp", 8}, {"dblp", 9},
    };
    const std::string name = m_description[TAG_SAMPLE_FORMAT].GetString();
    for (const auto& format : formats) {
        if (name == format.first)
            return format.second;
    }
    return -1;
}

ChannelLayout IFormatCodecAudio::GetChannelLayout() const
{
    return ChannelLayoutFromTextID(m_description[TAG_LAYOUT].GetString());
}

} // namespace Conf
} // namespace Ordane
