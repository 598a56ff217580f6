#pragma once

#include <mutex>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Core/Interfaces/EventHandlerList.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/IPresetStorageEvent.h"
#include "Sdk/Frontdoor/PresetFilterByTag.h"
#include "Sdk/Frontdoor/PresetGroup.h"
#include "Sdk/Frontdoor/PresetList.h"
#include "Sdk/Frontdoor/PresetOrderer.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Frontdoor {

// The standard presets shipped with the product and the user's own presets, in one list.
//
// A presets file, standard or user, is a Property tree in its text form whose root "presets" holds one "preset"
// child per preset, each in the layout of Conf::IPreset:
//   {"presets": {"preset": {"id": "mp3_128", ...}, "preset": {...}}}
//
// Loading: the standard file must be there and whole, or LoadPresets throws. The user's file is the user's data:
// when it is missing there simply are no user presets; when it cannot be read or parsed it is reported (ERROR)
// and skipped, never fatal, and the next save keeps its bytes beside the new file as "<file>.damaged". A user
// entry that cannot be listed (not a preset of the layout, an id already taken, or hidden by the filter) is
// reported likewise and written back unchanged by every save, so no preset of the user's is ever lost.
//
// Threads and locks: m_mutex guards every member below it. The getters and the name functions may run on any
// thread. SetPresetOrderer, SetPresetFilter, LoadPresets, SavePresets, AddUserPreset and DeleteUserPreset run on
// the GUI thread, whose observers (the event-handler list this class is) they call after releasing m_mutex.
class PresetStorage : public RefCounted, public Core::EventHandlerList<IPresetStorageEvent> {
public:
    // Preset names (a standard preset's English name is its key), the group tags of PresetOrderer's tree, and
    // "%1 (custom)" for UserPresetName.
    inline static const std::string MESSAGE_DOMAIN = "presets";

    static boost::intrusive_ptr<PresetStorage> Create();

    // Both take effect at the next LoadPresets.
    void SetPresetOrderer(const boost::intrusive_ptr<PresetOrderer>& orderer);
    void SetPresetFilter(const boost::intrusive_ptr<const PresetFilterByTag>& filter);

    // Reads the standard presets, the orderer's file and the user's presets, replacing what was loaded, and loads
    // the presets message domain. Throws Ordane::Core::IOException when the standard file or the orderer's file is
    // missing, unreadable or damaged, leaving the loaded presets as they were. An empty user path means no user
    // presets.
    void LoadPresets(const std::string& standardPath, const std::string& userPath);
    // Writes the user presets to userPath through a temporary file in its folder that replaces the old file only
    // once it is complete, creating the folders on the way. Standard presets are never written: a standardPath
    // other than "" and an empty userPath throw std::invalid_argument. Throws Ordane::Core::IOException when the
    // file cannot be written; the old file then stays as it was.
    void SavePresets(const std::string& standardPath, const std::string& userPath);

    // Stores a copy of the preset as a user preset: a new id, the tag Conf::IPreset::KEY_USER_PRESET, and neither
    // KEY_DEFAULT_PRESET nor IS_TEMPORARY. Answers the stored preset, then calls OnNewPreset. Throws
    // std::invalid_argument for a null preset and Conf::PresetException for one the filter hides.
    boost::intrusive_ptr<const Conf::IPreset> AddUserPreset(const boost::intrusive_ptr<const Conf::IPreset>& preset);
    // Removes a user preset, then calls OnDeleteUserPreset. Throws Conf::PresetException, naming the id, for a
    // standard preset or an id the storage does not hold.
    void DeleteUserPreset(const std::string& id);

    // Null for an id the storage does not hold.
    boost::intrusive_ptr<const Conf::IPreset> GetPreset(const std::string& id) const;
    // Empties presets, then fills it with the loaded presets that carry the tag, in list order.
    void GetPresetsByTag(const std::string& tag, PresetList& presets) const;
    // The standard presets, then the user's, in the orderer's order.
    PresetList GetPresets() const;
    // The top groups of the orderer's tree as the last LoadPresets read it; empty before it and without an orderer.
    std::vector<PresetGroup> GetGroups() const;

    // The name to show, UTF-8: a user preset's own name, a standard preset's name in the interface language; ""
    // for a null preset.
    static std::string LocalizedName(const boost::intrusive_ptr<const Conf::IPreset>& preset);
    // The name of a user preset made from this one: its localized name marked as customized.
    static std::string UserPresetName(const boost::intrusive_ptr<const Conf::IPreset>& preset);

private:
    PresetStorage() = default;
    ~PresetStorage() override = default;

    // m_presets from the standard and the user presets; m_mutex held.
    void ArrangePresets();

    mutable std::mutex m_mutex;
    boost::intrusive_ptr<PresetOrderer> m_orderer;
    boost::intrusive_ptr<const PresetFilterByTag> m_filter;
    PresetList m_standardPresets;
    PresetList m_userPresets;
    // User entries that are not listed, written back by every save.
    std::vector<Core::Property> m_unlistedUserEntries;
    // The user file that could not be read at the last load; empty when it could.
    std::string m_damagedUserFile;
    PresetList m_presets;
    std::vector<PresetGroup> m_groups;
};

} // namespace Frontdoor
} // namespace Ordane
