/*
 * Thins out a stream's effect list by putting two questions to each entry: whether its class
 * occurs among the global effects, and whether Counts finds it to be the one of its kind that is
 * read. Entries that pass are copied in their old order; nothing is moved. Visit stores the
 * outcome in the stream, while Optimized leaves its argument untouched.
 */
#include "Sdk/Frontdoor/ReorderingAndOptimizeEffectList.h"

#include <string>

#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"

namespace Ordane {
namespace Frontdoor {

namespace {

bool LastCounts(const Core::Property& entry)
{
    const std::string& name = entry.GetName();
    return name == Proc::IFilterResize::CLASS_ID || name == Proc::IFilterFrameRate::CLASS_ID ||
           name == Proc::IFilterApplyEffectsVideo::CLASS_ID;
}

// Whether the entry at the position is the one of its kind that the builder reads.
bool Counts(const std::vector<Core::Property>& effects, std::size_t position)
{
    const Core::Property& entry = effects[position];
    // Compares addresses, not contents, so of two equal watermarks just one is kept. This needs
    // the entry to be a reference into the same list that is searched.
    if (Proc::IFilterWatermark::IsWatermark(entry))
        return Proc::IFilterWatermark::FindInList(effects) == &entry;
    if (!LastCounts(entry))
        return true;
    // For resize, frame rate, resize, the first entry meets a later one of its name and is
    // dropped; the other two stay.
    for (std::size_t later = position + 1; later < effects.size(); ++later) {
        if (effects[later].GetName() == entry.GetName())
            return false;
    }
    return true;
}

} // namespace

ReorderingAndOptimizeEffectList::ReorderingAndOptimizeEffectList(const std::vector<Core::Property>& globalEffects)
    : m_globalEffects(globalEffects)
{
}

std::vector<Core::Property> ReorderingAndOptimizeEffectList::Optimized(const std::vector<Core::Property>& effects) const
{
    std::vector<Core::Property> kept;
    for (std::size_t position = 0; position < effects.size(); ++position) {
        // Counts looks at the full original list, not at the entries kept so far, so its verdict
        // does not depend on earlier removals.
        if (!FindEffectInList(m_globalEffects, effects[position].GetName()) && Counts(effects, position))
            kept.push_back(effects[position]);
    }
    return kept;
}

void ReorderingAndOptimizeEffectList::Visit(StreamInfoBase& stream)
{
    stream.SetEffectList(Optimized(stream.GetEffectList()));
}

} // namespace Frontdoor
} // namespace Ordane
