#pragma once

#include <string>
#include <vector>

namespace Ordane {
namespace Frontdoor {

// One group of the preset tree (PresetOrderer).
struct PresetGroup {
    // The presets of the group carry this tag; it is also the key of the group's name in the presets message
    // domain.
    std::string tag;
    std::vector<PresetGroup> groups;
    // The ids of the presets listed in the group, in order.
    std::vector<std::string> presetIds;
};

} // namespace Frontdoor
} // namespace Ordane
