/*
 * Turns the order file into a tree of PresetGroup and sorts preset lists by it. Load parses and
 * checks the whole file, with ReadGroup recursing through the groups, and sets m_groups only once
 * nothing more can fail. Order flattens m_groups through ListIds and picks the presets id by id,
 * so before Load it gives back its input order.
 */
#include "Sdk/Frontdoor/PresetOrderer.h"

#include <set>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/PropertySerializer.h"

namespace Ordane {
namespace Frontdoor {

namespace {

const char kRoot[] = "presetOrder";
const char kGroup[] = "group";
const char kTag[] = "tag";
const char kPreset[] = "preset";

[[noreturn]] void ThrowBadFile(const std::string& path, const std::string& problem)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription("The preset order file [" + path
                                                                         + "] is damaged: " + problem)));
}

// An empty string does not count as text, so a group can have neither an empty tag nor an empty
// preset id.
bool IsText(const Core::Property& node)
{
    return node.GetType() == ptString && !node.GetString().empty();
}

PresetGroup ReadGroup(const Core::Property& node, const std::string& path)
{
    PresetGroup group;
    if (node.GetType() != ptContainer || !IsText(node[kTag]))
        ThrowBadFile(path, "a group has no tag");
    group.tag = node[kTag].GetString();
    for (std::size_t i = 0; i < node.Count(); ++i) {
        const Core::Property& child = node[i];
        // A preset whose id is empty or not a string fails the second test and ends in the last
        // branch, which throws.
        if (child.GetName() == kGroup)
            group.groups.push_back(ReadGroup(child, path));
        else if (child.GetName() == kPreset && IsText(child))
            group.presetIds.push_back(child.GetString());
        else if (child.GetName() != kTag)
            ThrowBadFile(path, "group [" + group.tag + "] holds [" + child.GetName() + "]");
    }
    return group;
}

// A group's own ids come first even when the file puts a sub-group before them: a group holding a
// sub-group with "a" and then the preset "b" gives b, a.
void ListIds(const std::vector<PresetGroup>& groups, std::vector<std::string>& ids)
{
    for (const PresetGroup& group : groups) {
        ids.insert(ids.end(), group.presetIds.begin(), group.presetIds.end());
        ListIds(group.groups, ids);
    }
}

} // namespace

PresetOrderer::PresetOrderer(const std::string& path) : m_path(path)
{
}

boost::intrusive_ptr<PresetOrderer> PresetOrderer::Create(const std::string& path)
{
    return new PresetOrderer(path);
}

void PresetOrderer::Load()
{
    Core::Property tree;
    try {
        Core::PropertySerializer::Deserialize(tree, Core::DataInputFile::Create(m_path));
    } catch (const Core::IOException& e) {
        ThrowBadFile(m_path, e.what());
    }
    if (tree.GetName() != kRoot || tree.GetType() != ptContainer)
        ThrowBadFile(m_path, std::string("its root is not [") + kRoot + "]");
    std::vector<PresetGroup> groups;
    for (std::size_t i = 0; i < tree.Count(); ++i) {
        if (tree[i].GetName() != kGroup)
            ThrowBadFile(m_path, "the root holds [" + tree[i].GetName() + "]");
        groups.push_back(ReadGroup(tree[i], m_path));
    }
    m_groups = groups;
}

PresetList PresetOrderer::Order(const PresetList& presets) const
{
    std::vector<std::string> ids;
    ListIds(m_groups, ids);
    PresetList ordered;
    std::set<const Conf::IPreset*> placed;
    // With the ids b, a, b and the presets a, x, b, this loop places b and then a; the second b
    // finds its preset already placed. An id that no preset has is passed over.
    for (const std::string& id : ids) {
        for (const auto& preset : presets) {
            if (preset->GetId() == id && placed.insert(preset.get()).second)
                ordered.push_back(preset);
        }
    }
    for (const auto& preset : presets) {
        if (placed.insert(preset.get()).second)
            ordered.push_back(preset);
    }
    return ordered;
}

} // namespace Frontdoor
} // namespace Ordane
