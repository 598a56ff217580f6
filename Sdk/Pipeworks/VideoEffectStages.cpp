/*
 * Turns a stream's effect descriptions into FFmpeg filters at the end of a FilterGraphBuilder's
 * chain: rotation, colour, watermark and captions. Each stage reads its part of the settings and
 * adds nothing when that is missing or neutral. AppendRotate returns settings with the new size
 * and pixel aspect, being the one stage here that changes the frame's size; the others only add
 * filters. The watermark is the one stage that branches: it builds a second path for its picture
 * and joins it to the chain with an overlay.
 */
#include "Sdk/Pipeworks/VideoEffectStages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

extern "C" {
#include <libavutil/eval.h>
}

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Pipeworks/Effects/IBlend.h"
#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"
#include "Sdk/Pipeworks/Effects/IEffectColorBalance.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "Sdk/Pipeworks/Effects/IRotate.h"
#include "Sdk/Pipeworks/FindFontFile.h"
#include "Sdk/Pipeworks/MediaErrors.h"

namespace Ordane {
namespace Proc {

namespace {

typedef FilterGraphBuilder::VideoSettings VideoSettings;

// The last effect of the kind in the last apply-effects description; null when there is none.
const Core::Property* LastEffect(const std::vector<Core::Property>& filters, const std::string& classId)
{
    // When the last apply-effects description lacks the kind, an earlier one is not tried. The
    // result points into filters, so the vector has to outlive its use.
    const auto description = std::find_if(filters.rbegin(), filters.rend(), [](const Core::Property& filter) {
        return filter.GetName() == IFilterApplyEffectsVideo::CLASS_ID;
    });
    if (description == filters.rend())
        return nullptr;
    const Core::Property& effects = (*description)[IFilterApplyEffectsVideo::EFFECTS];
    // The index stays one above the element read, so the unsigned counter ends at 0 without
    // wrapping.
    for (std::size_t index = effects.Count(); index > 0; --index) {
        const Core::Property& effect = effects[index - 1];
        if (effect[Conf::IPreset::KEY_CLASS_ID].GetType() == ptString
            && effect[Conf::IPreset::KEY_CLASS_ID].GetString() == classId)
            return &effect;
    }
    return nullptr;
}

// Numbers reach FFmpeg's expressions as integer texts, which no locale of the process changes.
std::string Fraction(long long numerator, long long denominator)
{
    // The brackets keep a negative numerator in one piece: -51 and 255 give (-51)/255.
    return "(" + std::to_string(numerator) + ")/" + std::to_string(denominator);
}

std::string Share(double share)
{
    // Rounds to millionths, so 0.25 gives ((250000)/1000000). The outer brackets keep the quotient
    // whole when it is put into a longer expression.
    return "(" + Fraction(std::llround(share * 1000000), 1000000) + ")";
}

// The captions' height: a FONT_SIZE_DIVISOR-th of the frame's at the default font size, scaled by the chosen one.
// Whole thousandths of a point, so that the default size gives exactly the height it gives without a size.
std::string FontSize(const Core::Property& captions)
{
    const std::string standard = "h/" + std::to_string(VideoEffectStages::FONT_SIZE_DIVISOR);
    if (!captions.ChildExists(ICaptionsSettings::FONT_SIZE))
        return standard;
    // The test below is negated so that NaN takes the standard size too.
    const double points = captions[ICaptionsSettings::FONT_SIZE].GetDouble();
    // A size of nothing would fail the whole chain; it draws as none given.
    if (!(points > 0))
        return standard;
    // The default size cancels out to h/FONT_SIZE_DIVISOR, and twice the default gives twice that
    // height.
    return "h*" + Fraction(std::llround(points * 1000),
                           std::llround(ICaptionsSettings::DEFAULT_FONT_SIZE * 1000) *
                               VideoEffectStages::FONT_SIZE_DIVISOR);
}

// A side of the turned picture: the description's expression of the input's size, or the input's side.
int OutputSide(const Core::Property& rotate, const std::string& key, int inputSide, const VideoSettings& settings)
{
    if (!rotate.ChildExists(key))
        return inputSide;
    const std::string expression = rotate[key].GetString();
    // Names and values pair up by position, and the null ends the list. For a 1920x1080 input the
    // expression ih/2 gives 540.
    static const char* const names[] = {"in_w", "iw", "in_h", "ih", nullptr};
    const double values[] = {static_cast<double>(settings.width), static_cast<double>(settings.width),
                             static_cast<double>(settings.height), static_cast<double>(settings.height)};
    // Past the check the side lies between 1 and 16384, so the rounded value fits an int. The
    // negated range test refuses NaN as well.
    double side = 0;
    if (av_expr_parse_and_eval(&side, expression.c_str(), names, values, nullptr, nullptr, nullptr, nullptr,
                               nullptr, 0, nullptr)
            < 0
        || !(side >= 1 && side <= 16384))
        ThrowMediaError("The rotation's output size [" + expression + "] is no size of a picture");
    return static_cast<int>(std::lround(side));
}

long long Value(const Core::Property& effect, const std::string& key, long long neutral, long long low,
                long long high)
{
    // A given value is clamped, so 300 with limits of -255 and 255 becomes 255; a missing one
    // gives neutral without a clamp.
    return effect.ChildExists(key) ? std::clamp(effect[key].GetInt64(), low, high) : neutral;
}

// FFmpeg's colour text 0xRRGGBBAA of a captions colour; an unset colour or alpha takes its default.
std::string Color(const Core::Property& color, long long defaultRgb)
{
    // A given colour is cut to its low 24 bits and alpha is clamped to a byte, so neither runs
    // over its digits: FF8000 with alpha 128 gives 0xFF800080.
    const long long rgb = color.ChildExists(ICaptionsSettings::COLOR_RGB)
                              ? color[ICaptionsSettings::COLOR_RGB].GetInt64() & 0xFFFFFF
                              : defaultRgb;
    const long long alpha = Value(color, ICaptionsSettings::COLOR_ALPHA, ICaptionsSettings::DEFAULT_ALPHA, 0, 255);
    char text[16] = {};
    std::snprintf(text, sizeof text, "0x%06llX%02llX", rgb, alpha);
    return text;
}

std::string Trimmed(const std::string& text)
{
    static const char blanks[] = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(blanks);
    // Once a first character is found, a last one exists too, so the length needs no test of its
    // own.
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

} // namespace

VideoSettings VideoEffectStages::AppendRotate(FilterGraphBuilder& builder, const VideoSettings& settings)
{
    VideoSettings turned = settings;
    const Core::Property* rotate = LastEffect(settings.filters, IRotate::CLASS_ID);
    // The remainder keeps the sign of the angle: -90 stays -90 and becomes 270 in the next step,
    // 450 becomes 90, and 360 or a missing effect gives 0.
    const long long angle = rotate ? (*rotate)[IRotate::ANGLE].GetInt64() % 360 : 0;
    const long long turn = angle < 0 ? angle + 360 : angle;
    if (turn == 0)
        return turned;
    // rotate is not null from here on, since a missing effect gives a turn of 0. The expressions
    // see the size before the turn, so a quarter turn swaps the sides only when they say so.
    turned.width = OutputSide(*rotate, IRotate::OUTPUT_WIDTH_EXPR, settings.width, settings);
    turned.height = OutputSide(*rotate, IRotate::OUTPUT_HEIGHT_EXPR, settings.height, settings);
    // Angles off the quarter turns need the rotate filter, which takes the output size itself, so
    // no scaling or cropping follows.
    if (turn % 90 != 0) {
        builder.Append("rotate", {{"angle", std::to_string(turn) + "*PI/180"},
                                  {"out_w", std::to_string(turned.width)},
                                  {"out_h", std::to_string(turned.height)}});
        return turned;
    }

    const VideoSettings quarter = builder.AppendTurn(settings, static_cast<int>(turn));
    const int width = quarter.width;
    const int height = quarter.height;
    turned.pixelAspect = quarter.pixelAspect;
    if (width == turned.width && height == turned.height)
        return turned;
    // Scaled until both sides reach the output's, the side that decides exactly, then cut to it at the centre. No
    // side is 0: the buffer source has refused a picture without a size.
    const long long inWidth = width;
    const long long inHeight = height;
    const long long outWidth = turned.width;
    const long long outHeight = turned.height;
    // Compares the two scale factors by cross products, without division; the larger decides, so
    // that the picture covers the output. For 1080x1920 into 1920x1080, 1920*1920 exceeds
    // 1080*1080 and the width decides. The height becomes (1920*1920+1079)/1080 = 3414, rounded up
    // so that the crop never asks for more rows than there are.
    const bool byWidth = outWidth * inHeight >= outHeight * inWidth;
    const long long coverWidth = byWidth ? outWidth : (inWidth * outHeight + inHeight - 1) / inHeight;
    const long long coverHeight = byWidth ? (inHeight * outWidth + inWidth - 1) / inWidth : outHeight;
    builder.Append("scale", {{"w", std::to_string(coverWidth)}, {"h", std::to_string(coverHeight)}});
    // crop centres its window when x and y are left out.
    builder.Append("crop", {{"w", std::to_string(turned.width)}, {"h", std::to_string(turned.height)}});
    return turned;
}

void VideoEffectStages::AppendColour(FilterGraphBuilder& builder, const VideoSettings& settings)
{
    const Core::Property* colour = LastEffect(settings.filters, IEffectColorBalance::CLASS_ID);
    if (!colour)
        return;
    typedef IEffectColorBalance Balance;
    const long long brightness = Value(*colour, Balance::BRIGHTNESS, Balance::DEFAULT_BRIGHTNESS, -255, 255);
    const long long contrast = Value(*colour, Balance::CONTRAST, Balance::DEFAULT_CONTRAST, -127, 127);
    const long long hue = Value(*colour, Balance::HUE, Balance::DEFAULT_HUE, -180, 180);
    const long long saturation = Value(*colour, Balance::SATURATION, Balance::DEFAULT_SATURATION, -100, 100);
    const long long gamma = Value(*colour, Balance::GAMMA, Balance::DEFAULT_GAMMA, 10, 1000);
    const long long red = Value(*colour, Balance::RG, Balance::DEFAULT_RG, 10, 1000);
    const long long green = Value(*colour, Balance::GG, Balance::DEFAULT_GG, 10, 1000);
    const long long blue = Value(*colour, Balance::BG, Balance::DEFAULT_BG, 10, 1000);
    const long long weight = Value(*colour, Balance::WEIGHT, Balance::DEFAULT_WEIGHT, 0, 100);
    // Weight is not tested, since it only tempers the gamma correction and changes nothing alone.
    // The fractions map the ranges onto the filter's scales: contrast -127, 0 and 127 give 0, 1
    // and 2, saturation -100 gives 0, and gamma 10 to 1000 gives 0.1 to 10.
    if (brightness != Balance::DEFAULT_BRIGHTNESS || contrast != Balance::DEFAULT_CONTRAST
        || saturation != Balance::DEFAULT_SATURATION || gamma != Balance::DEFAULT_GAMMA || red != Balance::DEFAULT_RG
        || green != Balance::DEFAULT_GG || blue != Balance::DEFAULT_BG)
        builder.Append("eq", {{"brightness", Fraction(brightness, 255)},
                              {"contrast", Fraction(127 + contrast, 127)},
                              {"saturation", Fraction(100 + saturation, 100)},
                              {"gamma", Fraction(gamma, 100)},
                              {"gamma_r", Fraction(red, 100)},
                              {"gamma_g", Fraction(green, 100)},
                              {"gamma_b", Fraction(blue, 100)},
                              {"gamma_weight", Fraction(weight, 100)}});
    // The filter takes h in degrees, so the value goes in undivided.
    if (hue != Balance::DEFAULT_HUE)
        builder.Append("hue", {{"h", std::to_string(hue)}});
}

void VideoEffectStages::AppendWatermark(FilterGraphBuilder& builder, const VideoSettings& settings)
{
    const Core::Property* watermark = IFilterWatermark::FindInList(settings.filters);
    if (!watermark || settings.watermarkPicture.empty())
        return;
    // Only the first entry of the merge list is drawn.
    const Core::Property& slave = (*watermark)[Conf::ITranscodingMetaGraph::MERGE_WITH][std::size_t{0}];
    const Core::Property& merge = slave[Conf::ITranscodingMetaGraph::MERGE_SETTINGS];
    // Position and size are shares of the frame and describe a box that the picture is fitted
    // into.
    const double x = std::clamp(merge[IFilterWatermark::SLAVE_RELATIVE_X].GetDouble(), 0.0, 1.0);
    const double y = std::clamp(merge[IFilterWatermark::SLAVE_RELATIVE_Y].GetDouble(), 0.0, 1.0);
    const double width = std::clamp(merge[IFilterWatermark::SLAVE_RELATIVE_WIDTH].GetDouble(), 0.0, 1.0);
    const double height = std::clamp(merge[IFilterWatermark::SLAVE_RELATIVE_HEIGHT].GetDouble(), 0.0, 1.0);
    // The value counts transparency, not opacity: 0 draws the picture at full strength, 51 gives
    // an aa of 0.8, and 255 would show nothing, so the stage is left out.
    const long long transparency = Value(merge, IBlend::BLENDING_ALPHA, 0, 0, 255);
    if (width <= 0 || height <= 0 || transparency == 255)
        return;
    // The picture filter would fail the chain without saying which file it could not open.
    if (!std::ifstream(settings.watermarkPicture, std::ios::binary))
        ThrowMediaError("Cannot read the watermark picture [" + settings.watermarkPicture + "]");

    // One picture, read as that file alone: the picture's filters see it once, the overlay keeps it to the end.
    AVFilterContext* picture =
        builder.Create("movie", {{"filename", settings.watermarkPicture},
                                 {"format_name", std::string("image2")},
                                 {"format_opts", std::string("protocol_whitelist=file:pattern_type=none")}});
    // The mixer can fade only an alpha channel that exists, hence rgba first. The picture's own
    // transparency is kept and multiplied by aa.
    AVFilterContext* withAlpha = builder.Create("format", {{"pix_fmts", std::string("rgba")}});
    builder.Link(picture, 0, withAlpha, 0);
    AVFilterContext* faded = builder.Create("colorchannelmixer", {{"aa", (255 - transparency) / 255.0}});
    builder.Link(withAlpha, 0, faded, 0);
    // Sizes the picture (scale2ref's "main", its first input) by the frame (iw and ih, its second input), which it
    // passes through.
    const std::string boxWidth = "iw*" + Share(width);
    const std::string boxHeight = "ih*" + Share(height);
    // With kept aspect the picture is the largest that fits the box. In a 1920x1080 frame, shares
    // of 0.25 give a box of 480x270, and a square picture becomes 270x270. The max(1, ...) is
    // needed because scaling takes a side of 0 as the input's own size.
    const bool keepAspect = merge[IFilterWatermark::KEEP_ASPECT].GetBool();
    AVFilterContext* scaled = builder.Create(
        "scale2ref",
        {{"w", "max(1," + (keepAspect ? "min(" + boxWidth + "," + boxHeight + "*main_dar)" : boxWidth) + ")"},
         {"h", "max(1," + (keepAspect ? "min(" + boxHeight + "," + boxWidth + "/main_dar)" : boxHeight) + ")"}});
    builder.Link(faded, 0, scaled, 0);
    builder.Link(builder.m_end, 0, scaled, 1);
    // Centres the picture in its box, which it may not fill when the aspect is kept. With x at
    // 0.5, the 270 wide picture in the 480 wide box starts at 960+(480-270)/2 = 1065.
    AVFilterContext* overlay = builder.Create(
        "overlay", {{"x", "main_w*" + Share(x) + "+(main_w*" + Share(width) + "-overlay_w)/2"},
                    {"y", "main_h*" + Share(y) + "+(main_h*" + Share(height) + "-overlay_h)/2"},
                    {"eof_action", std::string("repeat")}});
    // The indexes cross: scale2ref gives the sized picture at output 0 and the frame at output 1,
    // while overlay takes the frame first and what lies on top second.
    builder.Link(scaled, 1, overlay, 0);
    builder.Link(scaled, 0, overlay, 1);
    // Moved only after the old end was linked into scale2ref, so that the next stage joins behind
    // the overlay.
    builder.m_end = overlay;
}

// Draws the text centred near the bottom. Its margin, like its font size, is a part of the frame's
// height, so the look holds across picture sizes.
void VideoEffectStages::AppendCaptions(FilterGraphBuilder& builder, const VideoSettings& settings)
{
    const Core::Property& captions = settings.captions;
    const std::string text = Trimmed(captions[ICaptionsSettings::TEXT].GetString());
    if (text.empty())
        return;
    // The font is looked up only once there is text to draw, so captions that are blank never
    // depend on one being found.
    const std::string font = FindFontFile(captions[ICaptionsSettings::FONT_FAMILY].GetString(),
                                          captions[ICaptionsSettings::FONT_BOLD].GetBool(),
                                          captions[ICaptionsSettings::FONT_ITALIC].GetBool());
    // No expansion: '%' and every other character of the text is drawn as it is.
    builder.Append(
        "drawtext",
        {{"fontfile", font},
         {"text", text},
         {"expansion", std::string("none")},
         {"fontsize", FontSize(captions)},
         {"fontcolor", Color(captions[ICaptionsSettings::TEXT_COLOR], ICaptionsSettings::DEFAULT_TEXT_RGB)},
         {"bordercolor", Color(captions[ICaptionsSettings::OUTLINE_COLOR], ICaptionsSettings::DEFAULT_OUTLINE_RGB)},
         {"borderw", static_cast<long long>(OUTLINE_WIDTH)},
         {"x", std::string("(w-text_w)/2")},
         {"y", "h-text_h-h/" + std::to_string(BOTTOM_MARGIN_DIVISOR)}});
}

} // namespace Proc
} // namespace Ordane
