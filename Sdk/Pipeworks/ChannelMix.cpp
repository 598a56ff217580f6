/*
 * Works out how the channels of one speaker layout are spread over another. Place is the core: it
 * maps one source speaker to output speakers with gains, calling itself through Through and
 * Surround until it meets speakers the output has. Fit counts how well a candidate layout serves a
 * source, and LayoutFor picks the best candidate by that count. Gains turns the same placements
 * into a matrix, then halves shared surrounds and scales the whole, and PanArguments writes that
 * matrix as text. No state is kept between calls.
 */
#include "Sdk/Pipeworks/ChannelMix.h"

#include <algorithm>
#include <cmath>
#include <locale>
#include <map>
#include <sstream>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/common.h>
}

namespace Ordane {
namespace Proc {

namespace {

// Output speaker bit to the gain with which a source speaker reaches it; empty when the speaker is
// dropped.
typedef std::map<std::uint64_t, double> Places;

// The speakers that may have to share output channels in Gains, and over which Fit lets a back
// centre spread.
const std::uint64_t kSurrounds =
    AV_CH_SIDE_LEFT | AV_CH_SIDE_RIGHT | AV_CH_BACK_LEFT | AV_CH_BACK_RIGHT | AV_CH_BACK_CENTER;

// Adds rather than overwrites, because two routes can end in one channel: a back centre in mono
// output arrives through both its left and its right side.
void Add(Places& places, const Places& more, double gain)
{
    for (const auto& place : more)
        places[place.first] += place.second * gain;
}

// Declared ahead because Through and Surround call Place and Place calls them.
Places Place(std::uint64_t speaker, std::uint64_t output);

// The speaker's share where the output lacks it, through the speakers it stands in for.
Places Through(std::initializer_list<std::uint64_t> speakers, std::uint64_t output, double gain)
{
    Places places;
    for (std::uint64_t speaker : speakers)
        Add(places, Place(speaker, output), gain);
    return places;
}

// A surround speaker where the output lacks it: the other surround speaker of its side, else the front.
Places Surround(std::uint64_t twin, std::uint64_t front, std::uint64_t output)
{
    // The twin takes the speaker at full gain; the front takes it at MIX_GAIN, and at MIX_GAIN
    // again if that front must itself fold into a centre.
    return output & twin ? Places{{twin, 1.0}} : Through({front}, output, ChannelMix::MIX_GAIN);
}

// Where a source speaker goes in the output, with its gains, before the surrounds share and the mix is scaled.
Places Place(std::uint64_t speaker, std::uint64_t output)
{
    // This test ends the recursion: a speaker the output has takes the sound whole.
    if (output & speaker)
        return {{speaker, 1.0}};
    const double mix = ChannelMix::MIX_GAIN;
    switch (speaker) {
    case AV_CH_FRONT_LEFT:
    case AV_CH_FRONT_RIGHT:
        // Looks at the output directly instead of calling Place for the centre, which would call
        // back here without end when the output has neither the pair nor a centre.
        return output & AV_CH_FRONT_CENTER ? Places{{AV_CH_FRONT_CENTER, mix}} : Places();
    case AV_CH_FRONT_CENTER:
        return output & (AV_CH_FRONT_LEFT | AV_CH_FRONT_RIGHT)
                   ? Through({AV_CH_FRONT_LEFT, AV_CH_FRONT_RIGHT}, output, mix)
                   : Places();
    case AV_CH_LOW_FREQUENCY:
        return {};
    case AV_CH_LOW_FREQUENCY_2:
        // The second low-frequency channel joins the first at full gain, or is dropped with it.
        return Place(AV_CH_LOW_FREQUENCY, output);
    case AV_CH_SIDE_LEFT:
        return Surround(AV_CH_BACK_LEFT, AV_CH_FRONT_LEFT, output);
    case AV_CH_SIDE_RIGHT:
        return Surround(AV_CH_BACK_RIGHT, AV_CH_FRONT_RIGHT, output);
    case AV_CH_BACK_LEFT:
        return Surround(AV_CH_SIDE_LEFT, AV_CH_FRONT_LEFT, output);
    case AV_CH_BACK_RIGHT:
        return Surround(AV_CH_SIDE_RIGHT, AV_CH_FRONT_RIGHT, output);
    case AV_CH_BACK_CENTER:
        // The gains multiply along the way: with a surround pair each side gets 0.707, while in
        // stereo each front gets 0.707 * 0.707 = 0.5.
        return Through({AV_CH_BACK_LEFT, AV_CH_BACK_RIGHT}, output, mix);
    // The rarer positions stand in for the nearest of the usual ones.
    case AV_CH_FRONT_LEFT_OF_CENTER:
    case AV_CH_TOP_FRONT_LEFT:
    case AV_CH_STEREO_LEFT:
    case AV_CH_BOTTOM_FRONT_LEFT:
        return Place(AV_CH_FRONT_LEFT, output);
    case AV_CH_FRONT_RIGHT_OF_CENTER:
    case AV_CH_TOP_FRONT_RIGHT:
    case AV_CH_STEREO_RIGHT:
    case AV_CH_BOTTOM_FRONT_RIGHT:
        return Place(AV_CH_FRONT_RIGHT, output);
    case AV_CH_TOP_CENTER:
    case AV_CH_TOP_FRONT_CENTER:
    case AV_CH_BOTTOM_FRONT_CENTER:
        return Place(AV_CH_FRONT_CENTER, output);
    case AV_CH_WIDE_LEFT:
    case AV_CH_SURROUND_DIRECT_LEFT:
    case AV_CH_TOP_SIDE_LEFT:
        return Place(AV_CH_SIDE_LEFT, output);
    case AV_CH_WIDE_RIGHT:
    case AV_CH_SURROUND_DIRECT_RIGHT:
    case AV_CH_TOP_SIDE_RIGHT:
        return Place(AV_CH_SIDE_RIGHT, output);
    case AV_CH_TOP_BACK_LEFT:
        return Place(AV_CH_BACK_LEFT, output);
    case AV_CH_TOP_BACK_RIGHT:
        return Place(AV_CH_BACK_RIGHT, output);
    case AV_CH_TOP_BACK_CENTER:
        return Place(AV_CH_BACK_CENTER, output);
    default:
        return {};
    }
}

// A channel's index is the number of layout bits below its own, so speaker must be a single bit.
// In 0x3F, speaker 0x8 leaves 0x3F & 0x7, three bits, hence index 3.
int IndexIn(std::uint64_t layout, std::uint64_t speaker)
{
    return av_popcount64(layout & (speaker - 1));
}

// How many source speakers get a channel of their own in the output (each output channel claimed once: first by
// the speakers that it is, or whose other surround name it is, then by back centres spread over a surround pair),
// and how many output channels get nothing.
void Fit(std::uint64_t source, std::uint64_t output, int& places, int& empty)
{
    std::uint64_t claimed = 0;
    std::uint64_t reached = 0;
    places = 0;
    // Two passes, so that a back centre spreads only over surrounds no other speaker has claimed.
    // A 6.1 source with side speakers finds 7.1's back pair free and counts all seven speakers; in
    // 5.1 its sides have already claimed that pair, so the back centre is not counted.
    for (bool spread : {false, true}) {
        for (std::uint64_t speaker : ChannelMix::Speakers(source)) {
            const Places where = Place(speaker, output);
            std::uint64_t channels = 0;
            for (const auto& place : where)
                channels |= place.first;
            reached |= channels;
            // A gain of exactly 1.0 tells a channel of its own from a mixdown, which carries
            // MIX_GAIN.
            const bool fits = spread ? speaker == AV_CH_BACK_CENTER && where.size() == 2 && !(channels & ~kSurrounds)
                                     : where.size() == 1 && where.begin()->second == 1.0;
            if (fits && !(claimed & channels)) {
                claimed |= channels;
                ++places;
            }
        }
    }
    // Mixed-down sound also counts as reaching a channel, so only channels that would stay silent
    // are empty.
    empty = av_popcount64(output & ~reached);
}

} // namespace

std::vector<std::uint64_t> ChannelMix::Speakers(std::uint64_t layout)
{
    std::vector<std::uint64_t> speakers;
    for (int bit = 0; bit < 64; ++bit) {
        if (layout & (1ULL << bit))
            speakers.push_back(1ULL << bit);
    }
    return speakers;
}

// May still return 0, when FFmpeg has no native layout for the channel count. A count below 1 is
// treated as mono.
std::uint64_t ChannelMix::LayoutOf(std::uint64_t mask, int channels)
{
    if (mask)
        return mask;
    AVChannelLayout layout = {};
    av_channel_layout_default(&layout, std::max(channels, 1));
    const std::uint64_t usual = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    av_channel_layout_uninit(&layout);
    return usual;
}

std::string ChannelMix::Name(std::uint64_t mask, int channels)
{
    AVChannelLayout layout = {};
    // A mask of 0, or one FFmpeg refuses, falls back to the usual layout of the count.
    if (!mask || av_channel_layout_from_mask(&layout, mask) < 0)
        av_channel_layout_default(&layout, channels);
    char name[128] = {};
    av_channel_layout_describe(&layout, name, sizeof name);
    av_channel_layout_uninit(&layout);
    return name;
}

std::uint64_t ChannelMix::LayoutFor(std::uint64_t source, int channels, const std::vector<std::uint64_t>& taken)
{
    const std::uint64_t layout = LayoutOf(source, channels);
    if (taken.empty() || std::find(taken.begin(), taken.end(), layout) != taken.end())
        return layout;
    std::uint64_t best = taken.front();
    int bestScore = 0;
    int bestPlaces = -1;
    for (std::uint64_t candidate : taken) {
        int places = 0;
        int empty = 0;
        Fit(layout, candidate, places, empty);
        // A speaker placed weighs as much as two empty channels. For a 5.1 source, stereo scores 2
        // * 2 - 0 = 4 and 7.1 scores 2 * 6 - 2 = 10, so 7.1 is chosen.
        const int score = 2 * places - empty;
        // Scores can be negative, so bestPlaces of -1, not the score, marks that nothing has been
        // chosen yet. The strict comparison keeps the earlier candidate on a tie.
        if (bestPlaces < 0 || score > bestScore) {
            best = candidate;
            bestScore = score;
            bestPlaces = places;
        }
    }
    const bool stereo = std::find(taken.begin(), taken.end(), AV_CH_LAYOUT_STEREO) != taken.end();
    return bestPlaces == 0 && stereo ? AV_CH_LAYOUT_STEREO : best;
}

std::vector<std::vector<double>> ChannelMix::Gains(std::uint64_t source, std::uint64_t output)
{
    // One row per output channel and one column per source channel, both in bit order as IndexIn
    // counts them.
    std::vector<std::vector<double>> gains(av_popcount64(output), std::vector<double>(av_popcount64(source), 0.0));
    // Which source surround speakers reach each output channel.
    std::map<std::uint64_t, int> surroundsIn;
    for (std::uint64_t speaker : Speakers(source)) {
        for (const auto& place : Place(speaker, output)) {
            gains[IndexIn(output, place.first)][IndexIn(source, speaker)] += place.second;
            // Counts source surrounds per output channel, whether they land in a surround or in a
            // front channel.
            surroundsIn[place.first] += (speaker & kSurrounds) != 0;
        }
    }
    // One crowded channel is enough to halve every source surround, in all rows, which keeps the
    // surrounds balanced among themselves. 7.1 into 5.1 does this, as side and back left both land
    // in back left.
    const bool share = std::any_of(surroundsIn.begin(), surroundsIn.end(),
                                   [](const std::pair<const std::uint64_t, int>& in) { return in.second > 1; });
    if (share) {
        for (std::uint64_t speaker : Speakers(source & kSurrounds)) {
            for (std::vector<double>& row : gains)
                row[IndexIn(source, speaker)] /= 2;
        }
    }
    double loudest = 0;
    for (const std::vector<double>& row : gains) {
        double sum = 0;
        for (double gain : row)
            sum += std::fabs(gain);
        loudest = std::max(loudest, sum);
    }
    // One divisor for all rows keeps the balance between channels. For 7.1 into stereo each row
    // sums to 1 + 0.707 + 0.354 + 0.354 = 2.414, so the front gain becomes 0.414. Quieter mixes
    // are not raised.
    if (loudest > 1.0) {
        for (std::vector<double>& row : gains) {
            for (double& gain : row)
                gain /= loudest;
        }
    }
    return gains;
}

std::string ChannelMix::PanArguments(std::uint64_t source, std::uint64_t output)
{
    std::ostringstream text;
    // The filter needs a decimal point and no digit grouping, whatever the global locale is.
    text.imbue(std::locale::classic());
    text.precision(9);
    // Back to decimal at once, or the channel numbers written below would come out in hexadecimal.
    text << "0x" << std::hex << output << std::dec;
    const std::vector<std::vector<double>> gains = Gains(source, output);
    for (std::size_t out = 0; out < gains.size(); ++out) {
        text << "|c" << out << "=";
        bool first = true;
        for (std::size_t in = 0; in < gains[out].size(); ++in) {
            // Zero gains are skipped. Mono into stereo gives
            // 0x3|c0=0.707106781*c0|c1=0.707106781*c0.
            if (gains[out][in] == 0.0)
                continue;
            text << (first ? "" : "+") << std::fixed << gains[out][in] << "*c" << in;
            first = false;
        }
        // An output channel that nothing reaches stays silent.
        if (first)
            text << "0*c0";
    }
    return text.str();
}

} // namespace Proc
} // namespace Ordane
