/*
 * Treats a vector of properties as a table keyed by entry name: finding, replacing and removing
 * share one name test, and reading the cut interval builds on the find.
 */
#include "Sdk/Frontdoor/EffectListHelpers.h"

#include <algorithm>

#include "Sdk/Pipeworks/Effects/IFilterCutController.h"

namespace Ordane {
namespace Frontdoor {

namespace {

// The predicate keeps a reference to the name, so it must be used up within the expression that
// makes it, while the string still lives.
auto NamedAs(const std::string& classId)
{
    return [&classId](const Core::Property& entry) { return entry.GetName() == classId; };
}

// A missing or differently typed time leaves that side of the interval open.
avTime TimeOf(const Core::Property& interval, const std::string& key)
{
    const Core::Property* time = interval.FindChild(key);
    return time && time->GetType() == ptInt64 ? static_cast<avTime>(time->GetInt64()) : avTimeNone;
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
    // remove_if only moves the kept entries forward, in their order. The result has to be compared
    // with the end before erase invalidates both iterators.
    const auto end = std::remove_if(list.begin(), list.end(), NamedAs(classId));
    const bool removed = end != list.end();
    list.erase(end, list.end());
    return removed;
}

Proc::StreamCut CutIntervalOf(const std::vector<Core::Property>& globalEffects)
{
    Proc::StreamCut cut;
    const Core::Property* entry = FindEffectInList(globalEffects, Proc::IFilterCutController::CLASS_ID);
    // The interval is the entry's second child, so the count is tested before index 1 is used.
    if (!entry || entry->GetType() != ptContainer || entry->Count() < 2 || (*entry)[1].GetType() != ptContainer)
        return cut;
    const Core::Property& interval = (*entry)[1];
    cut.start = TimeOf(interval, Proc::IFilterCutController::START_TIME);
    cut.end = TimeOf(interval, Proc::IFilterCutController::END_TIME);
    // A start of 0 or less cuts nothing off, so it becomes an open side; the end is left as
    // stored.
    if (cut.start != avTimeNone && cut.start <= 0)
        cut.start = avTimeNone;
    return cut;
}

} // namespace Frontdoor
} // namespace Ordane
