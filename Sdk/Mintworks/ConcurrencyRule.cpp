/*
 * Turns the size of an item's encoded picture into a share of the machine. EncodedPixels finds the
 * largest picture the item encodes, using LastResize and PixelsOf for its output size; ForItem
 * turns that number into a count of simultaneous items, and Split divides the cores between them.
 * Nothing is kept between calls.
 */
#include "Sdk/Mintworks/ConcurrencyRule.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/PresetStreams.h"

using Ordane::Conf::IFormatCodecVideo;
using Ordane::Core::Property;

namespace {

// The last resize among the filter lists, in the order the conversion applies them; null when there is none.
const Property* LastResize(const std::vector<const std::vector<Property>*>& lists)
{
    const Property* resize = nullptr;
    for (const std::vector<Property>* list : lists) {
        for (const Property& filter : *list) {
            if (filter.GetName() == Ordane::Proc::IFilterResize::CLASS_ID)
                resize = &filter;
        }
    }
    return resize;
}

// The resize box (0 for a side keeps or follows the source's) applied to the source's size.
long long PixelsOf(long long sourceWidth, long long sourceHeight, const Property* resize)
{
    // A missing resize counts as a box of 0 by 0, which leaves the source's size.
    const long long width = resize ? (*resize)[IFormatCodecVideo::TAG_WIDTH].GetInt64() : 0;
    const long long height = resize ? (*resize)[IFormatCodecVideo::TAG_HEIGHT].GetInt64() : 0;
    if (width > 0 && height > 0)
        return width * height;
    // Without a source size the ratio is unknown, so the larger side is squared: 1280 by 0 counts
    // as 1638400 pixels, and no box at all as 0.
    if (sourceWidth <= 0 || sourceHeight <= 0)
        return std::max(width, height) * std::max(width, height);
    // Multiplied before dividing, to keep integer precision: width 1280 from 1920x1080 gives 1280
    // * 1280 * 1080 / 1920 = 921600.
    if (width > 0)
        return width * width * sourceHeight / sourceWidth;
    if (height > 0)
        return height * height * sourceWidth / sourceHeight;
    return sourceWidth * sourceHeight;
}

} // namespace

// Unlike Split(1, cores), which leaves the thread count to FFmpeg (0), the defaults give exactly
// one codec thread.
ConcurrencyRule::Share ConcurrencyRule::Single()
{
    return Share();
}

ConcurrencyRule::Share ConcurrencyRule::ForItem(long long pixels, std::size_t items, unsigned int cores)
{
    const double coreCount = std::max(1u, cores);
    std::size_t atOnce = 1;
    // On 15 cores, 1280x720 keeps 6 busy: 15 / 6 = 2.5 rounds to 3 items, with 5 threads each if
    // the run has that many. With 0 pixels busy is 1, so 15 is cut to 8 items of one thread.
    if (pixels <= HD_PIXELS) {
        const double busy = std::max(1.0, CORES_BUSY_AT_HD * static_cast<double>(pixels) / HD_PIXELS);
        atOnce = static_cast<std::size_t>(std::max(1.0, std::round(coreCount / busy)));
    }
    return Split(std::min({atOnce, std::max<std::size_t>(items, 1), MAX_ITEMS_AT_ONCE}), cores);
}

ConcurrencyRule::Share ConcurrencyRule::Split(std::size_t itemsAtOnce, unsigned int cores)
{
    Share share;
    share.itemsAtOnce = std::max<std::size_t>(itemsAtOnce, 1);
    // Alone, the item has the machine to itself.
    share.codecThreads =
        share.itemsAtOnce == 1 ? 0 : std::max(1, static_cast<int>(std::max(1u, cores) / share.itemsAtOnce));
    return share;
}

long long ConcurrencyRule::EncodedPixels(const ITranscoderDataItemInfo& item)
{
    const auto preset = item.GetPreset();
    if (!preset)
        return 0;
    const std::vector<Property> descriptions =
        Ordane::Proc::StreamDescriptions(*preset, Ordane::Conf::IPreset::STREAM_TYPE_VIDEO);
    if (descriptions.empty())
        return 0;
    const std::vector<Property> itemEffects = item.GetVideoEffectList();
    const Ordane::Frontdoor::ConstStreamInfoList enabled = item.GetEnabledVideoStreams();
    long long largest = 0;
    // n also counts copied streams, so each description is looked up by the stream's place among
    // all the enabled ones.
    for (std::size_t n = 0; n < enabled.size(); ++n) {
        if (enabled[n]->GetTranscodingMode() == Ordane::Frontdoor::StreamInfoBase::TRANSCODING_MODE_COPY)
            continue;
        const Property& description = Ordane::Proc::DescriptionFor(descriptions, n);
        std::vector<Property> presetFilters;
        for (std::size_t i = 0; i < description.Count(); ++i)
            presetFilters.push_back(description[i]);
        // The list order decides which resize wins: the item's over the stream's over the
        // preset's. The pointer may lead into presetFilters, so it is used only within this pass.
        const Property* resize = LastResize({&presetFilters, &enabled[n]->GetEffectList(), &itemEffects});
        const Property format = Ordane::Frontdoor::GetOriginalFormatCodec(enabled[n]);
        largest = std::max(largest, PixelsOf(format[IFormatCodecVideo::TAG_WIDTH].GetInt64(),
                                             format[IFormatCodecVideo::TAG_HEIGHT].GetInt64(), resize));
    }
    return largest;
}
