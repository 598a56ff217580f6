/*
 * Compares two descriptions by kind first, then by index and path for a source stream, or member
 * by member for a composite.
 */
#include "Sdk/Frontdoor/IsSourceStreamMatch.h"

#include <algorithm>
#include <typeinfo>

#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/StreamInfoEx.h"

namespace Ordane {
namespace Frontdoor {

bool IsSourceStreamMatch::Predicate(const StreamInfoBase& first, const StreamInfoBase& second)
{
    // Equal dynamic types are what make the static_casts of the second description below valid.
    if (typeid(first) != typeid(second))
        return false;
    if (const auto* source = dynamic_cast<const StreamInfoEx*>(&first)) {
        const auto& other = static_cast<const StreamInfoEx&>(second);
        return source->GetIndex() == other.GetIndex() && source->GetSourceFilePath() == other.GetSourceFilePath();
    }
    const auto* composite = dynamic_cast<const StreamInfoComposite*>(&first);
    if (!composite)
        return false;
    const ConstStreamInfoList& members = composite->GetMembers();
    const ConstStreamInfoList& others = static_cast<const StreamInfoComposite&>(second).GetMembers();
    // With both ends given, lists of different lengths compare unequal; two empty ones match.
    // Members may be composites themselves, hence the recursion, and must not be null.
    return std::equal(members.begin(), members.end(), others.begin(), others.end(),
                      [](const auto& member, const auto& other) { return Predicate(*member, *other); });
}

} // namespace Frontdoor
} // namespace Ordane
