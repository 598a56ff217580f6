/*
 * Checks the graphs that FilterGraphBuilder makes from settings. The tests describe a source, add
 * filter entries or lists of what the consumer takes, build the graph and read the output's size,
 * rate or format from it; no frame is sent through. The helpers make the filter entries and a 25
 * fps yuv420p source. One builder serves all rows of a table, so a build must not depend on the
 * ones before it.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/Effects/IFilterFrameRate.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"

using namespace Ordane;
using namespace Ordane::Proc;

namespace {

// A side of 0 is left open: the builder works it out from the other side, or keeps the source's
// size when both are 0.
Core::Property Resize(long long width, long long height)
{
    Core::Property resize(IFilterResize::CLASS_ID);
    resize.CreateChildT("width", width);
    resize.CreateChildT("height", height);
    return resize;
}

// A rate of 0/1 asks for no change, and the source's rate stays.
Core::Property FrameRate(long long numerator, long long denominator)
{
    Core::Property rate(IFilterFrameRate::CLASS_ID);
    rate.CreateChildT("fps", Core::Ratio{numerator, denominator});
    return rate;
}

// The default pixel aspect of 0/1 counts as square pixels: 320x240 scaled to a height of 480
// becomes 640 wide.
FilterGraphBuilder::VideoSettings Picture(int width, int height, Core::Ratio pixelAspect = {0, 1})
{
    FilterGraphBuilder::VideoSettings settings;
    settings.width = width;
    settings.height = height;
    settings.pixelFormat = "yuv420p";
    settings.pixelAspect = pixelAspect;
    settings.frameRate = {25, 1};
    return settings;
}

} // namespace

TEST(FilterGraphBuilderTest, ResizeKeepsThePicturesShapeWithEvenSides)
{
    // A side left open follows the displayed shape and is made even. Width 100 of 320x240 gives a
    // height of 75, which becomes 76. Pixels of 16:15 make 720 columns show as 768, so the width
    // grows though the height stays 576. With both sides given the output has exactly that size,
    // though 4:3 at a height of 360 would be only 480 wide.
    const struct {
        std::string name;
        FilterGraphBuilder::VideoSettings source;
        std::vector<Core::Property> filters;
        int width, height;
    } cases[] = {
        {"no description", Picture(320, 240), {}, 320, 240},
        {"0x0 keeps the size", Picture(320, 240), {Resize(0, 0)}, 320, 240},
        {"height only", Picture(320, 240), {Resize(0, 480)}, 640, 480},
        {"width only", Picture(320, 240), {Resize(100, 0)}, 100, 76},
        {"wider box", Picture(320, 240), {Resize(640, 360)}, 640, 360},
        {"wide pixels", Picture(720, 576, {16, 15}), {Resize(0, 576)}, 768, 576},
        {"the item's description counts over the preset's", Picture(320, 240), {Resize(0, 480), Resize(0, 120)},
         160, 120},
    };
    FilterGraphBuilder builder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilterGraphBuilder::VideoSettings settings = c.source;
        settings.filters = c.filters;
        const auto graph = builder.BuildVideo(settings);
        EXPECT_EQ(graph->GetWidth(), c.width);
        EXPECT_EQ(graph->GetHeight(), c.height);
    }
}

TEST(FilterGraphBuilderTest, FrameRateAndPixelFormatFollowWhatTheConsumerTakes)
{
    // 28 lies 2 from 30 but about 4 from 24000/1001 (23.976), so 30 is chosen, though it is listed
    // second.
    const struct {
        std::string name;
        std::vector<Core::Property> filters;
        std::vector<Core::Ratio> rates;
        Core::Ratio expected;
    } cases[] = {
        {"source rate", {FrameRate(0, 1)}, {}, {25, 1}},
        {"description's rate", {FrameRate(10, 1)}, {}, {10, 1}},
        {"nearest rate the consumer takes", {FrameRate(28, 1)}, {{24000, 1001}, {30, 1}}, {30, 1}},
    };
    FilterGraphBuilder builder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilterGraphBuilder::VideoSettings settings = Picture(320, 240);
        settings.filters = c.filters;
        settings.frameRates = c.rates;
        // The source's yuv420p is not in the list, so the graph has to convert.
        settings.pixelFormats = {"yuv422p", "yuv444p"};
        settings.deinterlaceMethod = "yadif";
        const auto graph = builder.BuildVideo(settings);
        EXPECT_EQ(graph->GetFrameRate(), c.expected);
        EXPECT_EQ(graph->GetPixelFormat(), "yuv422p");
    }
}

TEST(FilterGraphBuilderTest, OnlyAStreamStoredAsFieldsComesOutAFrameForEachField)
{
    typedef MediaStreamParameters Scan;
    // With bwdif each field becomes a frame, so 25 frames per second stored as fields come out as
    // 50; yadif gives one frame for each pair of fields and keeps 25.
    const struct {
        std::string name;
        Scan::Scan scan;
        std::string method;
        int width, height;
        Core::Ratio rate;
    } cases[] = {
        {"progressive", Scan::SCAN_PROGRESSIVE, "bwdif", 320, 240, {25, 1}},
        {"unknown scan: frame by frame", Scan::SCAN_UNKNOWN, "bwdif", 320, 240, {25, 1}},
        {"fields", Scan::SCAN_INTERLACED, "bwdif", 320, 240, {50, 1}},
        {"fields, one frame per frame", Scan::SCAN_INTERLACED, "yadif", 320, 240, {25, 1}},
        // Chroma planes of 2x3: fewer lines than the deinterlacers take.
        {"fields too small to deinterlace", Scan::SCAN_INTERLACED, "bwdif", 4, 6, {25, 1}},
        {"2x2 of unknown scan", Scan::SCAN_UNKNOWN, "bwdif", 2, 2, {25, 1}},
        {"2x2 progressive", Scan::SCAN_PROGRESSIVE, "bwdif", 2, 2, {25, 1}},
    };
    FilterGraphBuilder builder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FilterGraphBuilder::VideoSettings settings = Picture(c.width, c.height);
        settings.scan = c.scan;
        settings.deinterlaceMethod = c.method;
        EXPECT_EQ(builder.BuildVideo(settings)->GetFrameRate(), c.rate);
        // The rate asked of the chain, which a frame made of each field does not change.
        EXPECT_EQ(FilterGraphBuilder::FrameRateOf(settings), (Core::Ratio{25, 1}));
    }
}

TEST(FilterGraphBuilderTest, AConsumerOfSubsampledChromaGetsWholeChromaSamples)
{
    // 4:2:0 halves the chroma both ways, so both sides of 321x241 must become even: 320x240. 4:2:2
    // halves it across only, so the 241 lines stay. yuv444p and gbrp hold full planes and lose
    // nothing. An empty list makes no demand, and the odd size stays although the source itself is
    // yuv420p.
    const struct {
        std::vector<std::string> formats;
        int width, height;
    } cases[] = {
        {{"yuv420p"}, 320, 240}, {{"nv12"}, 320, 240},   {{"yuv422p"}, 320, 241},
        {{"yuv444p"}, 321, 241}, {{"gbrp"}, 321, 241}, {{}, 321, 241},
    };
    FilterGraphBuilder builder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formats.empty() ? "any" : c.formats.front());
        FilterGraphBuilder::VideoSettings settings = Picture(321, 241);
        settings.pixelFormats = c.formats;
        const auto graph = builder.BuildVideo(settings);
        EXPECT_EQ(graph->GetWidth(), c.width);
        EXPECT_EQ(graph->GetHeight(), c.height);
    }
}

TEST(FilterGraphBuilderTest, AudioIsResampledToWhatTheConsumerTakes)
{
    FilterGraphBuilder::AudioSettings settings;
    settings.sampleRate = 44100;
    settings.sampleFormat = "fltp";
    settings.channelLayout = 0x3;  // stereo
    settings.channels = 2;
    settings.sampleFormats = {"s16"};
    settings.sampleRates = {48000, 24000};
    settings.channelLayouts = {0x4};  // mono
    FilterGraphBuilder builder;
    const auto graph = builder.BuildAudio(settings);
    EXPECT_EQ(graph->GetSampleRate(), 48000);
    EXPECT_EQ(graph->GetSampleFormat(), "s16");
    EXPECT_EQ(graph->GetChannelLayout(), 0x4u);
    // The count follows the layout: the mask 0x4 has one bit set, where the source's 0x3 has two.
    EXPECT_EQ(graph->GetChannels(), 1);
}

TEST(FilterGraphBuilderTest, UnknownFiltersAndFormatsFailWithTheirName)
{
    FilterGraphBuilder builder;
    FilterGraphBuilder::VideoSettings method = Picture(320, 240);
    method.deinterlaceMethod = "no_such_filter";
    FilterGraphBuilder::VideoSettings format = Picture(320, 240);
    format.pixelFormats = {"no_such_format"};
    // Each of the two settings holds one bad name, and both names start with no_such_, so a single
    // search in the message fits either.
    for (const auto& settings : {method, format}) {
        try {
            builder.BuildVideo(settings);
            ADD_FAILURE() << "built";
        } catch (const Core::IOException& error) {
            EXPECT_NE(std::string(error.what()).find("no_such_"), std::string::npos) << error.what();
        }
    }
}
