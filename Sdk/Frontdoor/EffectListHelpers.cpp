#include "Sdk/Frontdoor/EffectListHelpers.h"

#include <algorithm>

namespace Ordane {
namespace Frontdoor {

namespace {

auto NamedAs(const std::string& classId)
{
    return [&classId](const Core::Property& entry) { return entry.GetName() == classId; };
}

} // namespace

const Core::Property* FindEffectInList(const std::vector<Core::Property>& list, const std::string& classId)
{
    const auto found = std::find_if(list.begin(), list.end(), NamedAs(classId));
    return found == list.end() ? nullptr : &*found;
}

void UpdateEffectInList(std::vector<Core::Property>& list, const Core::Property& effect)
{
    const auto found = std::find_if(list.begin(), list.end(), NamedAs(effect.GetName()));
    if (found == list.end())
        list.push_back(effect);
    else
        *found = effect;
}

bool RemoveEffectInList(std::vector<Core::Property>& list, const std::string& classId)
{
    const auto end = std::remove_if(list.begin(), list.end(), NamedAs(classId));
    const bool removed = end != list.end();
    list.erase(end, list.end());
    return removed;
}

} // namespace Frontdoor
} // namespace Ordane
