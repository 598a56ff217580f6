/*
 * Asks the preset once, at construction, whether it has any video stream; each later visit relies
 * on that answer.
 */
#include "Sdk/Frontdoor/WatermarkResizer.h"

#include <algorithm>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"

namespace Ordane {
namespace Frontdoor {

WatermarkResizer::WatermarkResizer(const Core::Property& presetDescription)
    : m_outputHasVideo(
          !Conf::Preset::Create(presetDescription)->GetStreamIndices(Conf::IPreset::STREAM_TYPE_VIDEO).empty())
{
}

void WatermarkResizer::Visit(StreamInfoBase& stream)
{
    if (m_outputHasVideo)
        return;
    StreamInfoBase::EffectList effects = stream.GetEffectList();
    // remove_if moves the kept entries forward in their order, and erase then cuts off the
    // leftover tail.
    effects.erase(std::remove_if(effects.begin(), effects.end(), Proc::IFilterWatermark::IsWatermark), effects.end());
    stream.SetEffectList(effects);
}

} // namespace Frontdoor
} // namespace Ordane
