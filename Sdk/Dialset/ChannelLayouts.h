#pragma once

#include <cstdint>
#include <string>

namespace Ordane {
namespace Conf {

// A set of speaker positions, one bit each, numbered as FFmpeg's AV_CH_* masks: 3 is front left and front right.
typedef std::uint64_t ChannelLayout;

// The layout's text id, as FFmpeg names it: a standard layout by its name ("stereo", "5.1(side)"), any other by
// its channel names joined with "+" ("FL+LFE"), a position without a name as "USR" and its bit number; "" for 0.
// Safe on any thread.
std::string ChannelLayoutToTextID(ChannelLayout layout);

// The layout of a text id of either form; 0 for "" and for a text that names no layout.
ChannelLayout ChannelLayoutFromTextID(const std::string& textId);

int GetNumberOfChannels(ChannelLayout layout);

} // namespace Conf
} // namespace Ordane
