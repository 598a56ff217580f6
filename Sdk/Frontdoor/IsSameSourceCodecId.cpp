/*
 * Holds a codec id and compares it with that of a stream's source.
 */
#include "Sdk/Frontdoor/IsSameSourceCodecId.h"

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"

namespace Ordane {
namespace Frontdoor {

IsSameSourceCodecId::IsSameSourceCodecId(const std::string& codecId) : m_codecId(codecId) {}

bool IsSameSourceCodecId::operator()(const boost::intrusive_ptr<const StreamInfoBase>& stream) const
{
    // The null test comes first, so the codec is looked up for a real stream alone.
    return stream && GetOriginalFormatCodec(stream)[Conf::IFormatCodec::TAG_CODEC_ID].GetString() == m_codecId;
}

} // namespace Frontdoor
} // namespace Ordane
