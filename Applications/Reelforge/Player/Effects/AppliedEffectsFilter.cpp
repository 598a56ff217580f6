/*
 * Edits the nested effects of one apply-effects entry on a private copy. The constructor copies
 * the entry out of the list, LastIndex searches it for Last and RemoveLast, and no edit reaches
 * the list before WriteTo; RemoveFrom works on the list alone.
 */
#include "Applications/Reelforge/Player/Effects/AppliedEffectsFilter.h"

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"

using Ordane::Core::Property;
using Ordane::Proc::IFilterApplyEffectsVideo;

AppliedEffectsFilter::AppliedEffectsFilter(const std::vector<Property>& list)
    : entry("")
{
    if (const Property* found = Ordane::Frontdoor::FindEffectInList(list, IFilterApplyEffectsVideo::CLASS_ID))
        entry = *found;
}

std::size_t AppliedEffectsFilter::LastIndex(const std::string& classId) const
{
    const Property& effects = entry[IFilterApplyEffectsVideo::EFFECTS];
    // Counting from Count down to 1 and using i - 1 keeps the unsigned index from wrapping below
    // zero. With classes A, B, A, a search for A gives 2 and a search for C gives 3, the count.
    for (std::size_t i = effects.Count(); i > 0; --i) {
        if (effects[i - 1][Ordane::Conf::IPreset::KEY_CLASS_ID].GetString() == classId)
            return i - 1;
    }
    return effects.Count();
}

Property* AppliedEffectsFilter::Last(const std::string& classId)
{
    const std::size_t index = LastIndex(classId);
    if (index == entry[IFilterApplyEffectsVideo::EFFECTS].Count())
        return nullptr;
    // The index test above has shown that the effects child exists, so the result of FindChild is
    // used without a null check.
    return &entry.FindChild(IFilterApplyEffectsVideo::EFFECTS)->GetChild(index);
}

void AppliedEffectsFilter::RemoveLast(const std::string& classId)
{
    const std::size_t index = LastIndex(classId);
    if (index < entry[IFilterApplyEffectsVideo::EFFECTS].Count())
        entry.FindChild(IFilterApplyEffectsVideo::EFFECTS)->RemoveChild(index);
}

void AppliedEffectsFilter::Add(const Property& effect)
{
    // The fresh entry is named by the class id, the name by which the controller recognises an
    // apply-effects entry.
    if (IsEmptyEffect(entry))
        entry = Property(IFilterApplyEffectsVideo::CLASS_ID);
    entry.SetChild(IFilterApplyEffectsVideo::EFFECTS).Add(effect);
}

bool AppliedEffectsFilter::HasEffects() const
{
    return entry[IFilterApplyEffectsVideo::EFFECTS].Count() > 0;
}

void AppliedEffectsFilter::WriteTo(std::vector<Property>& list) const
{
    Ordane::Frontdoor::UpdateEffectInList(list, entry);
}

void AppliedEffectsFilter::RemoveFrom(std::vector<Property>& list)
{
    Ordane::Frontdoor::RemoveEffectInList(list, IFilterApplyEffectsVideo::CLASS_ID);
}

bool IsEmptyEffect(const Property& effect)
{
    return effect.GetType() == Ordane::ptNone ||
           (effect.GetType() == Ordane::ptContainer && effect.GetName().empty() && effect.Count() == 0);
}
