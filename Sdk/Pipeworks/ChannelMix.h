#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Ordane {
namespace Proc {

// How sound of one speaker layout reaches a consumer that takes others: which layout it gets and how each source
// channel is mixed into it. One rule for every layout and sample format, so that the same sound comes out equally
// loud whatever the source stored and however it was decoded. Layouts are FFmpeg's native masks (AV_CH_*), the
// channels of a layout in the order of their bits. Stateless; safe on any thread.
class ChannelMix {
public:
    // The share of a speaker that is mixed into others where the consumer lacks it: -3 dB.
    static constexpr double MIX_GAIN = 0.70710678118654752;

    // The layout that the consumer gets (the source's of 0 is the usual one of the channel count): the source's own
    // when taken (an empty list takes any), else the taken one that gives the most source speakers a channel of
    // their own (the speaker itself, a surround speaker under the other surround name: 5.1(side)'s side pair is
    // 5.1's back pair; a back centre as a surround pair) and leaves the fewest channels empty, the earlier in the
    // list on a tie; stereo when it is taken and no layout gives any speaker a channel.
    static std::uint64_t LayoutFor(std::uint64_t source, int channels, const std::vector<std::uint64_t>& taken);

    // The gain of each source channel in each output channel, [output][source]. A speaker goes where the output has
    // it, else under its other surround name, else mixed down at MIX_GAIN: the centre into the front pair, a
    // surround into the front of its side, a back centre into the surround pair, the front pair into a lone
    // centre; the low-frequency channel is left out where the output has none. Where the output has fewer surround
    // positions than a source with side and back speakers, those speakers share them at half gain each, so that
    // such a source's side pair is heard as a 5.1 source's surrounds are. Last, every gain is scaled down by the
    // largest sum of gains of an output channel where it is above 1, so that no output can pass full scale.
    static std::vector<std::vector<double>> Gains(std::uint64_t source, std::uint64_t output);

    // The gains as libavfilter's pan filter takes them ("0x3|c0=0.5*c0+0.25*c2|c1=..."), written in the C locale.
    static std::string PanArguments(std::uint64_t source, std::uint64_t output);

    // The layout's speakers, one bit each, in the order of their channels.
    static std::vector<std::uint64_t> Speakers(std::uint64_t layout);
    // The mask, or the usual layout of the channel count when it is 0.
    static std::uint64_t LayoutOf(std::uint64_t mask, int channels);
    // FFmpeg's name of the layout ("5.1(side)"), of the usual one of the channel count when the mask is 0.
    static std::string Name(std::uint64_t mask, int channels);
};

} // namespace Proc
} // namespace Ordane
