#pragma once

#include <string>

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Frontdoor {

// What a stream description says of its source. A composite answers for its first member (an empty answer when it
// has none). Each throws std::invalid_argument for a null stream.

// The source stream's description as analysed (MediaSourceInfo.h): codec id, bitrate, size, metadata.
Core::Property GetOriginalFormatCodec(const boost::intrusive_ptr<const StreamInfoBase>& stream);
// UTF-8 path of the file the stream comes from.
std::string GetSourceFilePath(const boost::intrusive_ptr<const StreamInfoBase>& stream);

// A test of one stream, such as IsEqualTo, IsSameSourceCodecId or IsSameSourcePath.
typedef boost::function<bool(const boost::intrusive_ptr<const StreamInfoBase>&)> StreamPredicate;

// The first stream of the list that passes the test; null when none does.
boost::intrusive_ptr<const StreamInfoBase> FindStreamByPredicate(const ConstStreamInfoList& streams,
                                                                 const StreamPredicate& predicate);

} // namespace Frontdoor
} // namespace Ordane
