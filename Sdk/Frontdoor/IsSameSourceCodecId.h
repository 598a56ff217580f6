#pragma once

#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

// A stream test: whether the stream's source codec (Conf::IFormatCodec::TAG_CODEC_ID of GetOriginalFormatCodec) is
// the one given. A null stream never passes.
class IsSameSourceCodecId {
public:
    explicit IsSameSourceCodecId(const std::string& codecId);

    bool operator()(const boost::intrusive_ptr<const StreamInfoBase>& stream) const;

private:
    std::string m_codecId;
};

} // namespace Frontdoor
} // namespace Ordane
