#pragma once

#include "Sdk/Pipeworks/FilterGraphBuilder.h"

namespace Ordane {
namespace Proc {

// The picture effects of FilterGraphBuilder's video chain, one stage each, which BuildVideo calls at its place in
// the chain; each reads its description from the VideoSettings and appends its filters through the builder. Rules:
// - rotate (last IRotate of IFilterApplyEffectsVideo): multiples of 90 degrees transpose (180 flips), others rotate
//   with black corners; the frame takes the size the entry's expressions give, else the input's, and a turned
//   picture of another size is scaled to cover it and cropped at the centre.
// - colour (last IEffectColorBalance of IFilterApplyEffectsVideo): brightness, contrast, saturation, gamma, then hue.
// - watermark (IFilterWatermark::FindInList, VideoSettings::watermarkPicture): decoded once, scaled into its
//   rectangle of the frame (its shape kept and centred when asked), blended at (255 - BLENDING_ALPHA) / 255.
// - captions (VideoSettings::captions): the trimmed text, every character literal, bottom-centred, a
//   FONT_SIZE_DIVISOR-th of the frame high at ICaptionsSettings::DEFAULT_FONT_SIZE and in proportion to the chosen
//   size, outlined, in the chosen colours and alpha (an unset colour: its default).
class VideoEffectStages {
public:
    // The frame's height over the captions' font size at the default size.
    static constexpr int FONT_SIZE_DIVISOR = 12;
    // The frame's height over the gap below the captions.
    static constexpr int BOTTOM_MARGIN_DIVISOR = 20;
    // Pixels; the text filter takes no size relative to the frame for it.
    static constexpr int OUTLINE_WIDTH = 2;

    // Answers the settings with the size and pixel aspect of the turned picture, for the stages after it.
    static FilterGraphBuilder::VideoSettings AppendRotate(FilterGraphBuilder& builder,
                                                          const FilterGraphBuilder::VideoSettings& settings);
    static void AppendColour(FilterGraphBuilder& builder, const FilterGraphBuilder::VideoSettings& settings);
    static void AppendWatermark(FilterGraphBuilder& builder, const FilterGraphBuilder::VideoSettings& settings);
    static void AppendCaptions(FilterGraphBuilder& builder, const FilterGraphBuilder::VideoSettings& settings);
};

} // namespace Proc
} // namespace Ordane
