/*
 * Builds the Property trees that describe video effects, for tests to use as input. ApplyEffects
 * gathers finished entries into one description; the other functions each make one entry or a part
 * of one. Color and UnsetColor give nameless nodes, which Captions names and puts into its own
 * tree.
 */
#include "Sdk/Pipeworks/tests/EffectEntries.h"

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"

namespace Ordane {
namespace Testing {

using Core::Property;
using namespace Proc;

Property ApplyEffects(const std::vector<Property>& effects)
{
    Property description(IFilterApplyEffectsVideo::CLASS_ID);
    // A reference into description, so the entries added below land in the tree that is returned,
    // in the order of effects.
    Property& list = description.SetChild(IFilterApplyEffectsVideo::EFFECTS);
    for (const Property& effect : effects)
        list.Add(effect);
    return description;
}

Property Rotation(long long angle, bool keepFrame)
{
    return IRotate::MakeSettings(angle, keepFrame);
}

Property ColorBalance(long long brightness, long long contrast, long long hue, long long saturation)
{
    return IEffectColorBalance::MakeSettings(brightness, contrast, hue, saturation);
}

Property Watermark(double x, double y, double width, double height, long long transparency, bool keepAspect)
{
    Property watermark = IFilterWatermark::MakeSettings();
    Property merge = IFilterWatermark::MakeCombiningSettings(x, y, width, height, transparency);
    // Set before merge is handed over, so that the linked settings hold it even if the call copies
    // them.
    merge.CreateChildT(IFilterWatermark::KEEP_ASPECT, keepAspect);
    Ordane::Conf::ITranscodingMetaGraph::AddSlaveStreamIndex(watermark, merge, 0);
    return watermark;
}

Property Color(long long rgb, long long alpha)
{
    Property color("");
    color.CreateChildT(ICaptionsSettings::COLOR_RGB, rgb);
    color.CreateChildT(ICaptionsSettings::COLOR_ALPHA, alpha);
    return color;
}

// Leaves out the COLOR_RGB child, which is not the same as black: Color(0, alpha) writes that
// child with the value 0.
Property UnsetColor(long long alpha)
{
    Property color("");
    color.CreateChildT(ICaptionsSettings::COLOR_ALPHA, alpha);
    return color;
}

Property Captions(const std::string& text, Property textColor, Property outlineColor)
{
    Property captions(ICaptionsSettings::CLASS_ID);
    captions.CreateChildT(ICaptionsSettings::TEXT, text);
    captions.CreateChildT(ICaptionsSettings::FONT_FAMILY, std::string("DejaVu Sans"));
    // Named before Add, so the entries carry their names in the tree. Both colours are taken by
    // value, so the caller's stay as they were.
    textColor.SetName(ICaptionsSettings::TEXT_COLOR);
    outlineColor.SetName(ICaptionsSettings::OUTLINE_COLOR);
    captions.Add(textColor);
    captions.Add(outlineColor);
    return captions;
}

Property Resize(long long width, long long height)
{
    Property resize(IFilterResize::CLASS_ID);
    resize.CreateChildT(Ordane::Conf::IFormatCodecVideo::TAG_WIDTH, width);
    resize.CreateChildT(Ordane::Conf::IFormatCodecVideo::TAG_HEIGHT, height);
    return resize;
}

} // namespace Testing
} // namespace Ordane
