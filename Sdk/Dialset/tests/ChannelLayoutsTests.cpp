/*
 * Holds the channel layout functions against FFmpeg's own: text to mask, mask to text, and channel
 * count. The first test walks FFmpeg's list of standard layouts, the second covers masks without a
 * standard name, and the third covers texts that must be refused. A mask of 0 stands for "no
 * layout" throughout.
 */
#include <string>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/channel_layout.h>
}

#include "Sdk/Dialset/ChannelLayouts.h"

using namespace Ordane::Conf;

namespace {

std::string Describe(const AVChannelLayout& layout)
{
    // The buffer starts zeroed, so a failed call gives an empty text.
    char text[256] = {};
    av_channel_layout_describe(&layout, text, sizeof text);
    return text;
}

} // namespace

// Stream descriptions carry FFmpeg's own names for its standard layouts, so both sides must agree on every one.
TEST(ChannelLayoutsTest, EveryStandardLayoutOfFFmpegHasItsNameAndChannelCount)
{
    // FFmpeg keeps its position in this opaque pointer; it must start as null, and the walk ends
    // when the call returns null.
    void* iterator = nullptr;
    int layouts = 0;
    while (const AVChannelLayout* layout = av_channel_layout_standard(&iterator)) {
        // The mask member of the union is meaningful only for the native order, so this must hold
        // before u.mask is read.
        ASSERT_EQ(layout->order, AV_CHANNEL_ORDER_NATIVE);
        const std::string name = Describe(*layout);
        SCOPED_TRACE(name);
        EXPECT_EQ(ChannelLayoutToTextID(layout->u.mask), name);
        EXPECT_EQ(ChannelLayoutFromTextID(name), layout->u.mask);
        EXPECT_EQ(GetNumberOfChannels(layout->u.mask), layout->nb_channels);
        ++layouts;
    }
    // Keeps the test from passing when the walk ends early or finds nothing.
    EXPECT_GT(layouts, 20);
    EXPECT_EQ(ChannelLayoutToTextID(AV_CH_LAYOUT_STEREO), "stereo");
}

TEST(ChannelLayoutsTest, OtherLayoutsAreTheirChannelNamesWhichFFmpegReadsBack)
{
    const struct {
        ChannelLayout layout;
        std::string text;
        int channels;
    } cases[] = {
        {AV_CH_FRONT_LEFT | AV_CH_LOW_FREQUENCY, "FL+LFE", 2},
        {AV_CH_FRONT_CENTER | AV_CH_BACK_CENTER | AV_CH_SIDE_LEFT, "FC+BC+SL", 3},
        {AV_CH_LOW_FREQUENCY_2, "LFE2", 1},
        {AV_CH_TOP_CENTER | AV_CH_BOTTOM_FRONT_RIGHT, "TC+BFR", 2},
        {ChannelLayout(1) << 20, "USR20", 1},
        {(ChannelLayout(1) << 63) | AV_CH_FRONT_LEFT, "FL+USR63", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChannelLayoutToTextID(c.layout), c.text);
        EXPECT_EQ(ChannelLayoutFromTextID(c.text), c.layout);
        EXPECT_EQ(GetNumberOfChannels(c.layout), c.channels);
        // FFmpeg must read the same text back to the same mask, which proves the names are its own
        // and not just consistent among themselves.
        AVChannelLayout parsed {};
        ASSERT_EQ(av_channel_layout_from_string(&parsed, c.text.c_str()), 0);
        EXPECT_EQ(parsed.u.mask, c.layout);
        av_channel_layout_uninit(&parsed);
    }
}

TEST(ChannelLayoutsTest, TextsThatNameNoLayoutGiveNoChannels)
{
    // Matching is exact: case, a trailing space, an empty part and a repeated channel all refuse
    // the whole text. USR64 is one past the last bit of a 64-bit mask.
    for (const std::string text : {"", "Stereo", "5.1 ", "FL+", "+FR", "FL++FR", "FL+FL", "FL+XY", "USR64", "0x3"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ChannelLayoutFromTextID(text), 0u);
    }
    EXPECT_EQ(ChannelLayoutToTextID(0), "");
    EXPECT_EQ(GetNumberOfChannels(0), 0);
}
