#pragma once

// The working copy of the apply-effects entry of an item's video effect list, where the rotation and the colour
// balance live: found in the list, edited, then written back or removed. Of several effects of one kind the last
// is the one read and edited, as the engine applies it.

#include <cstddef>
#include <string>
#include <vector>

#include "Sdk/Keystone/Property.h"

class AppliedEffectsFilter {
public:
    // A copy of the list's entry; empty when the list has none.
    explicit AppliedEffectsFilter(const std::vector<Ordane::Core::Property>& list);

    // The last effect whose class id is that one; null when there is none. Valid until the next change.
    Ordane::Core::Property* Last(const std::string& classId);
    void RemoveLast(const std::string& classId);
    // Appends the effect, to a fresh entry when there was none.
    void Add(const Ordane::Core::Property& effect);
    bool HasEffects() const;

    // Replaces the list's entry with the copy, or appends it.
    void WriteTo(std::vector<Ordane::Core::Property>& list) const;
    // Removes the list's entry.
    static void RemoveFrom(std::vector<Ordane::Core::Property>& list);

private:
    // The index of the last effect of that class id, or the count of effects when there is none.
    std::size_t LastIndex(const std::string& classId) const;

    Ordane::Core::Property entry;
};

// No value at all, or a container without name and children: what stands for "no effect" in reports.
bool IsEmptyEffect(const Ordane::Core::Property& effect);
