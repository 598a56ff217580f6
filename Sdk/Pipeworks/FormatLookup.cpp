#include "Sdk/Pipeworks/FormatLookup.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace Ordane {
namespace Proc {

namespace {

const AVOutputFormat* FindMuxer(const std::string& formatId)
{
    // av_guess_format also takes a comma list or a name of another case: only the exact name counts.
    const AVOutputFormat* muxer = av_guess_format(formatId.c_str(), nullptr, nullptr);
    return muxer && formatId == muxer->name ? muxer : nullptr;
}

} // namespace

bool IsMuxerAvailable(const std::string& formatId)
{
    return FindMuxer(formatId) != nullptr;
}

bool DoesMuxerTakeSubtitles(const std::string& formatId)
{
    const AVOutputFormat* muxer = FindMuxer(formatId);
    if (!muxer)
        return false;
    if (muxer->subtitle_codec != AV_CODEC_ID_NONE)
        return true;
    // MP4 names no default subtitle codec but writes timed text; a muxer that cannot tell answers below zero.
    for (AVCodecID codec : {AV_CODEC_ID_MOV_TEXT, AV_CODEC_ID_SUBRIP, AV_CODEC_ID_ASS, AV_CODEC_ID_WEBVTT,
                            AV_CODEC_ID_DVD_SUBTITLE}) {
        if (avformat_query_codec(muxer, codec, FF_COMPLIANCE_NORMAL) == 1)
            return true;
    }
    return false;
}

} // namespace Proc
} // namespace Ordane
