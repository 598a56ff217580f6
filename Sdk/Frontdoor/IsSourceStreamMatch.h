#pragma once

#include "Sdk/Frontdoor/StreamInfoBase.h"

namespace Ordane {
namespace Frontdoor {

// Whether two descriptions stand for the same source streams, whatever their ids, modes and filters: streams of one
// kind, file and index, or composites whose members match one by one.
class IsSourceStreamMatch {
public:
    static bool Predicate(const StreamInfoBase& first, const StreamInfoBase& second);
};

} // namespace Frontdoor
} // namespace Ordane
