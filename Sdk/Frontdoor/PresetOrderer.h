#pragma once

#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Frontdoor/PresetGroup.h"
#include "Sdk/Frontdoor/PresetList.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

// The tree of preset groups and the order of the presets, as a file gives them (Property text form):
//
//   {"presetOrder": {
//     "group": {"tag": "video",
//               "group": {"tag": "format_mp4", "preset": "mp4_h264_aac", "preset": "mp4_h264_aac_1080p"},
//               "group": {"tag": "format_mkv", "preset": "mkv_h264_aac"}},
//     "group": {"tag": "audio", "group": {"tag": "format_mp3", "preset": "mp3_128"}}}}
//
// A group names its tag and holds sub-groups and preset ids in any mix. The presets' order is that of a walk of
// the tree, each group before its sub-groups' presets in their file order.
//
// Create only keeps the path; Load reads the file, which PresetStorage::LoadPresets does. The storage's owner
// uses it on one thread, the GUI thread.
class PresetOrderer : public RefCounted {
public:
    static boost::intrusive_ptr<PresetOrderer> Create(const std::string& path);

    // Reads the file; throws Ordane::Core::IOException when it is missing, unreadable or not in the layout above,
    // keeping what it had read before.
    void Load();

    // The top groups of the tree; empty until Load.
    const std::vector<PresetGroup>& GetGroups() const { return m_groups; }

    // The presets in the tree's order: those it lists, each at its first place, then the others in their own order.
    PresetList Order(const PresetList& presets) const;

private:
    explicit PresetOrderer(const std::string& path);
    ~PresetOrderer() override = default;

    const std::string m_path;
    std::vector<PresetGroup> m_groups;
};

} // namespace Frontdoor
} // namespace Ordane
