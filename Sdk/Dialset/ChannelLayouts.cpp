/*
 * Translates channel masks to text and back. Both directions try the table of standard layouts
 * first and then go bit by bit, with names from ChannelName, so the text made from a mask reads
 * back as that mask. When reading, 0 stands for text that names no layout.
 */
#include "Sdk/Dialset/ChannelLayouts.h"

#include <bitset>
#include <cstddef>
#include <utility>
#include <vector>

namespace Ordane {
namespace Conf {

namespace {

const int kPositions = 64;

// Speaker names by bit number; the bits FFmpeg leaves unnamed are empty.
const std::vector<std::string>& ChannelNames()
{
    // Built on the first call; a local static is initialised once even when threads race to it.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> table(kPositions);
        const std::pair<int, const char*> named[] = {
            {0, "FL"},   {1, "FR"},   {2, "FC"},   {3, "LFE"},  {4, "BL"},   {5, "BR"},   {6, "FLC"},  {7, "FRC"},
            {8, "BC"},   {9, "SL"},   {10, "SR"},  {11, "TC"},  {12, "TFL"}, {13, "TFC"}, {14, "TFR"}, {15, "TBL"},
            {16, "TBC"}, {17, "TBR"}, {29, "DL"},  {30, "DR"},  {31, "WL"},  {32, "WR"},  {33, "SDL"}, {34, "SDR"},
            {35, "LFE2"}, {36, "TSL"}, {37, "TSR"}, {38, "BFC"}, {39, "BFL"}, {40, "BFR"}};
        for (const auto& entry : named)
            table[entry.first] = entry.second;
        return table;
    }();
    return names;
}

std::string ChannelName(int bit)
{
    const std::string& name = ChannelNames()[bit];
    // Bit 18 has no name and becomes USR18. No name is therefore empty, which ChannelBit relies on
    // to refuse empty text.
    return name.empty() ? "USR" + std::to_string(bit) : name;
}

// FFmpeg's standard layouts, by name.
const std::vector<std::pair<const char*, ChannelLayout>>& StandardLayouts()
{
    // A mask is the sum of its channel bits: 2.1 is 0xb, from FL (1), FR (2) and LFE (8). No mask
    // appears twice, so the order does not affect a lookup.
    static const std::vector<std::pair<const char*, ChannelLayout>> layouts = {
        {"mono", 0x4},
        {"stereo", 0x3},
        {"2.1", 0xb},
        {"3.0", 0x7},
        {"3.0(back)", 0x103},
        {"4.0", 0x107},
        {"quad", 0x33},
        {"quad(side)", 0x603},
        {"3.1", 0xf},
        {"5.0", 0x37},
        {"5.0(side)", 0x607},
        {"4.1", 0x10f},
        {"5.1", 0x3f},
        {"5.1(side)", 0x60f},
        {"6.0", 0x707},
        {"6.0(front)", 0x6c3},
        {"hexagonal", 0x137},
        {"6.1", 0x70f},
        {"6.1(back)", 0x13f},
        {"6.1(front)", 0x6cb},
        {"7.0", 0x637},
        {"7.0(front)", 0x6c7},
        {"7.1", 0x63f},
        {"7.1(wide)", 0xff},
        {"7.1(wide-side)", 0x6cf},
        {"octagonal", 0x737},
        {"hexadecagonal", 0x18003f737},
        {"downmix", 0x60000000},
        {"22.2", 0x1f80003ffff},
    };
    return layouts;
}

// The bit of one channel name; -1 for a name of no position.
int ChannelBit(const std::string& name)
{
    for (int bit = 0; bit < kPositions; ++bit) {
        if (ChannelName(bit) == name)
            return bit;
    }
    return -1;
}

} // namespace

// Only an exact match gets a standard name: 0x3 gives stereo, but 0x23 gives FL+FR+BR, in bit
// order. A mask of 0 gives empty text.
std::string ChannelLayoutToTextID(ChannelLayout layout)
{
    for (const auto& standard : StandardLayouts()) {
        if (standard.second == layout)
            return standard.first;
    }
    std::string text;
    for (int bit = 0; bit < kPositions; ++bit) {
        if (layout & (ChannelLayout(1) << bit))
            text += (text.empty() ? "" : "+") + ChannelName(bit);
    }
    return text;
}

// Channel names may come in any order, so FR+FL gives 0x3. Standard names count only as the whole
// text: stereo+LFE gives 0.
ChannelLayout ChannelLayoutFromTextID(const std::string& textId)
{
    for (const auto& standard : StandardLayouts()) {
        if (textId == standard.first)
            return standard.second;
    }
    ChannelLayout layout = 0;
    std::size_t start = 0;
    // The equality allows one more pass when the text is empty or ends in a plus; that pass finds
    // an empty name, so FL+ gives 0.
    while (start <= textId.size()) {
        const std::size_t plus = textId.find('+', start);
        const std::size_t end = plus == std::string::npos ? textId.size() : plus;
        const int bit = ChannelBit(textId.substr(start, end - start));
        // One unknown or repeated name and the text names no layout.
        if (bit < 0 || (layout & (ChannelLayout(1) << bit)))
            return 0;
        layout |= ChannelLayout(1) << bit;
        start = end + 1;
    }
    return layout;
}

int GetNumberOfChannels(ChannelLayout layout)
{
    // Low-frequency channels count too: 5.1 (0x3f) has 6.
    return static_cast<int>(std::bitset<kPositions>(layout).count());
}

} // namespace Conf
} // namespace Ordane
