/*
 * Answers questions about a preset by walking its stream descriptions in index order: whether one
 * of a given type exists, and which settings the first video description holds for a given filter.
 * The public functions only choose the type or filter id and leave the work to two shared helpers.
 * Both helpers throw std::invalid_argument for a null preset. Without a video description the
 * check returns false but a settings lookup throws PresetException, so the check comes first where
 * video is optional.
 */
#include "Applications/Reelforge/Player/PreviewPresetLookups.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Dialset/PresetException.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"

using Ordane::Conf::IPreset;
using Ordane::Core::Property;

namespace {

void CheckPreset(const boost::intrusive_ptr<const IPreset>& preset)
{
    if (!preset)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("Preset is NULL")));
}

bool IsOfType(const Property& description, const std::string& streamType)
{
    // A missing type child reads as an empty node, whose text is "": no stream type.
    return description[IPreset::KEY_TYPE_ID].GetString() == streamType;
}

bool StreamTypeAvailable(const boost::intrusive_ptr<const IPreset>& preset, const std::string& streamType)
{
    CheckPreset(preset);
    for (std::uint32_t i = 0; i < preset->GetStreamDescriptionCount(); ++i) {
        if (IsOfType(preset->GetStreamDescription(i), streamType))
            return true;
    }
    return false;
}

// A copy of the first video description's child of that name.
Property GetVideoFilterSettings(const boost::intrusive_ptr<const IPreset>& preset, const std::string& filterClassId)
{
    CheckPreset(preset);
    for (std::uint32_t i = 0; i < preset->GetStreamDescriptionCount(); ++i) {
        const Property description = preset->GetStreamDescription(i);
        // The first video description decides, even if it lacks the filter: a later one is not
        // searched, and the absent child comes back as an empty node, not as an exception.
        if (IsOfType(description, IPreset::STREAM_TYPE_VIDEO))
            return description[filterClassId];
    }
    BOOST_THROW_EXCEPTION(Ordane::AddStack(
        Ordane::Conf::PresetException()
        << Ordane::TagDescription("Video stream description has not been found in a preset")));
}

} // namespace

bool VideoAvailableInPreset(boost::intrusive_ptr<const IPreset> preset)
{
    return StreamTypeAvailable(preset, IPreset::STREAM_TYPE_VIDEO);
}

bool AudioAvailableInPreset(boost::intrusive_ptr<const IPreset> preset)
{
    return StreamTypeAvailable(preset, IPreset::STREAM_TYPE_AUDIO);
}

Property GetVideoResizeSettingsFromPreset(boost::intrusive_ptr<const IPreset> preset)
{
    return GetVideoFilterSettings(preset, Ordane::Proc::IFilterResize::CLASS_ID);
}

Property GetVideoFrameRateSettingsFromPreset(boost::intrusive_ptr<const IPreset> preset)
{
    return GetVideoFilterSettings(preset, Ordane::Proc::IFilterFrameRate::CLASS_ID);
}
