/*
 * The filter's tags are tried on the preset one by one, and the first one it carries hides it;
 * with no tags at all, each preset is accepted.
 */
#include "Sdk/Frontdoor/PresetFilterByTag.h"

namespace Ordane {
namespace Frontdoor {

PresetFilterByTag::PresetFilterByTag(const std::vector<std::string>& tags) : m_tags(tags)
{
}

boost::intrusive_ptr<const PresetFilterByTag> PresetFilterByTag::Create(const std::vector<std::string>& tags)
{
    return new PresetFilterByTag(tags);
}

bool PresetFilterByTag::Accepts(const Conf::IPreset& preset) const
{
    for (const std::string& tag : m_tags) {
        if (preset.HasTag(tag))
            return false;
    }
    return true;
}

} // namespace Frontdoor
} // namespace Ordane
