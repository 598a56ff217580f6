#pragma once

#include <string>
#include <vector>

#include "Sdk/Keystone/Property.h"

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

} // namespace Frontdoor
} // namespace Ordane
