/*
 * Builds the watermark's mixer description and its merge settings, and finds the watermark again
 * in an effect list. The two containers are made separately; joining them is left to the caller.
 */
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"

#include <algorithm>

#include "Sdk/Pipeworks/Effects/IBlend.h"
#include "Sdk/Pipeworks/Effects/IFilterVideoMixer.h"

namespace Ordane {
namespace Proc {

Core::Property IFilterWatermark::MakeSettings()
{
    Core::Property settings(IFilterVideoMixer::CLASS_ID);
    settings.CreateChildT(IS_WATERMARK, true);
    return settings;
}

Core::Property IFilterWatermark::MakeCombiningSettings(double x, double y, double width, double height,
                                                       long long transparency)
{
    // Nameless, and without KEEP_ASPECT: a caller that wants it adds it. Neither the rectangle nor
    // the transparency is checked against its range.
    Core::Property settings("");
    settings.CreateChildT(SLAVE_RELATIVE_X, x);
    settings.CreateChildT(SLAVE_RELATIVE_Y, y);
    settings.CreateChildT(SLAVE_RELATIVE_WIDTH, width);
    settings.CreateChildT(SLAVE_RELATIVE_HEIGHT, height);
    settings.CreateChildT(IBlend::BLENDING_ALPHA, transparency);
    return settings;
}

bool IFilterWatermark::IsWatermark(const Core::Property& entry)
{
    // Only the child's presence counts, so an entry with isWatermark set to false is still a
    // watermark.
    return entry.GetName() == IFilterVideoMixer::CLASS_ID && entry.ChildExists(IS_WATERMARK);
}

const Core::Property* IFilterWatermark::FindInList(const std::vector<Core::Property>& list)
{
    const auto found = std::find_if(list.begin(), list.end(), IsWatermark);
    // Points into the caller's vector, not to a copy.
    return found == list.end() ? nullptr : &*found;
}

} // namespace Proc
} // namespace Ordane
