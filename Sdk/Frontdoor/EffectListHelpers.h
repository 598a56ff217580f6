#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/ConversionRequest.h"

namespace Ordane {
namespace Frontdoor {

// An item's effect lists hold filter descriptions, each a Property named by its filter's class id
// (Proc::IFilterCutController::CLASS_ID, Proc::IFilterApplyEffectsVideo::CLASS_ID, ...).

// The first entry of the class; null when the list holds none. Valid until the list changes.
const Core::Property* FindEffectInList(const std::vector<Core::Property>& list, const std::string& classId);

// Replaces the first entry named like the effect, or appends the effect when there is none.
void UpdateEffectInList(std::vector<Core::Property>& list, const Core::Property& effect);

// Removes every entry of the class; false when there was none.
bool RemoveEffectInList(std::vector<Core::Property>& list, const std::string& classId);

// The interval of the list's cut entry (Proc::IFilterCutController), both sides open when there is none. The trim
// markers store it unchecked: a start before the media's is its start.
Proc::StreamCut CutIntervalOf(const std::vector<Core::Property>& globalEffects);

} // namespace Frontdoor
} // namespace Ordane
