/*
 * Turns a preset's stream entries into lists a conversion can walk: the descriptions of a type,
 * the one that serves a given output stream, its codec entry and its filters. The lists are
 * copies, while DescriptionFor and CodecOf return references into their argument, which must
 * outlive them.
 */
#include "Sdk/Pipeworks/PresetStreams.h"

#include <algorithm>
#include <cstdint>

namespace Ordane {
namespace Proc {

std::vector<Core::Property> StreamDescriptions(const Conf::IPreset& preset, const std::string& type)
{
    std::vector<Core::Property> descriptions;
    for (std::uint32_t index : preset.GetStreamIndices(type))
        descriptions.push_back(preset.GetStreamDescription(index));
    return descriptions;
}

const Core::Property& DescriptionFor(const std::vector<Core::Property>& descriptions, std::size_t n)
{
    // With two descriptions, n = 0 takes the first; n = 1 and n = 5 both take the second.
    return descriptions[std::min(n, descriptions.size() - 1)];
}

const Core::Property& CodecOf(const Core::Property& description, bool video)
{
    return description[video ? Conf::IPreset::KEY_FILTER_VIDEO_CODEC : Conf::IPreset::KEY_FILTER_AUDIO_CODEC];
}

std::vector<Core::Property> StreamFilters(const Core::Property& description, const ConversionStream& stream)
{
    std::vector<Core::Property> filters;
    for (std::size_t i = 0; i < description.Count(); ++i) {
        const Core::Property& child = description[i];
        // Plain values are skipped too, as only containers describe filters.
        if (child.GetType() == ptContainer && child.GetName() != Conf::IPreset::KEY_FILTER_VIDEO_CODEC &&
            child.GetName() != Conf::IPreset::KEY_FILTER_AUDIO_CODEC)
            filters.push_back(child);
    }
    filters.insert(filters.end(), stream.effects.begin(), stream.effects.end());
    return filters;
}

} // namespace Proc
} // namespace Ordane
