#include "Sdk/Pipeworks/CodecLookup.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "Sdk/Dialset/FFCodecs.h"

namespace Ordane {
namespace Proc {

namespace {

bool IsUsable(const AVCodec* implementation)
{
    return implementation && !(implementation->capabilities & AV_CODEC_CAP_EXPERIMENTAL);
}

bool Implements(const AVCodec* implementation, const std::string& codecId)
{
    const AVCodecDescriptor* codec = avcodec_descriptor_get(implementation->id);
    return codec && codecId == codec->name;
}

std::vector<std::string> Available(const std::string& codecId, const std::vector<std::string>& names,
                                   const AVCodec* (*find)(const char*))
{
    std::vector<std::string> available;
    for (const std::string& name : names) {
        const AVCodec* implementation = find(name.c_str());
        if (IsUsable(implementation) && Implements(implementation, codecId))
            available.push_back(name);
    }
    return available;
}

} // namespace

bool IsEncoderAvailable(const std::string& implementation)
{
    return IsUsable(avcodec_find_encoder_by_name(implementation.c_str()));
}

bool IsDecoderAvailable(const std::string& implementation)
{
    return IsUsable(avcodec_find_decoder_by_name(implementation.c_str()));
}

std::vector<std::string> GetAvailableEncoders(const std::string& codecId)
{
    return Available(codecId, Conf::GetFFCodecImplementations(codecId).encoders, &avcodec_find_encoder_by_name);
}

std::vector<std::string> GetAvailableDecoders(const std::string& codecId)
{
    return Available(codecId, Conf::GetFFCodecImplementations(codecId).decoders, &avcodec_find_decoder_by_name);
}

} // namespace Proc
} // namespace Ordane
