/*
 * Keeps a source stream's path beside its analysed description. The index and codec name are read
 * from that description at each call, so there is no second copy to keep in step with it.
 */
#include "Sdk/Frontdoor/StreamInfoEx.h"

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"

namespace Ordane {
namespace Frontdoor {

StreamInfoEx::StreamInfoEx(const std::string& sourcePath, const Core::Property& description, TranscodingMode mode,
                           const EffectList& effects)
    : StreamInfoBase(mode, effects), m_sourcePath(sourcePath), m_description(description)
{
}

unsigned int StreamInfoEx::GetIndex() const
{
    return static_cast<unsigned int>(m_description[MediaSourceInfo::STREAM_INDEX].GetInt64());
}

std::string StreamInfoEx::GetCodecName() const
{
    return m_description[Conf::IFormatCodec::TAG_CODEC_ID].GetString();
}

} // namespace Frontdoor
} // namespace Ordane
