#pragma once

#include <boost/function.hpp>
#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

// A stream test that compares each stream with one stream given up front, by a comparison of two descriptions such
// as IsSourceStreamMatch::Predicate:
//   std::find_if(list.begin(), list.end(), IsEqualTo(enabled, IsSourceStreamMatch::Predicate))
// A null stream on either side never passes.
class IsEqualTo {
public:
    typedef boost::function<bool(const StreamInfoBase&, const StreamInfoBase&)> Comparison;

    IsEqualTo(const boost::intrusive_ptr<const StreamInfoBase>& stream, const Comparison& comparison);

    bool operator()(const boost::intrusive_ptr<const StreamInfoBase>& stream) const;

private:
    boost::intrusive_ptr<const StreamInfoBase> m_stream;
    Comparison m_comparison;
};

} // namespace Frontdoor
} // namespace Ordane
