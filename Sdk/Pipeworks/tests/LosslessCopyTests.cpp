/*
 * Checks when LosslessCopy::Apply lets a request pass its streams through unchanged and what the
 * resulting file holds. MovieRequest builds a plain request for one fixture, and the tests add
 * effects, captions, a watermark or a cut to it. Apply edits the request in place by setting the
 * copy flag of its streams, so it has to run before RunConversion. Accepted requests are compared
 * with the source packet by packet; refused ones must keep their flags unset and go through normal
 * conversion.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/Effects/ICaptionsSettings.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Pipeworks/LosslessCopy.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// Takes stream 0 as the picture and stream 1 as the sound, so a fixture has to be laid out that
// way or have the wrong list cleared afterwards.
ConversionRequest MovieRequest(const std::string& preset, const std::string& fixture = "h264_aac.mp4")
{
    ConversionRequest request;
    const std::string source = MediaFixture(fixture);
    request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    request.preset = ShippedPreset(preset);
    request.outputPath = OutputPath("lossless." + request.preset->GetExtension());
    return request;
}

// A resize effect as a property tree. The tests use a width of 0 to leave that side open.
Core::Property Resize(long long width, long long height)
{
    Core::Property resize(IFilterResize::CLASS_ID);
    resize.CreateChildT(Conf::IFormatCodecVideo::TAG_WIDTH, width);
    resize.CreateChildT(Conf::IFormatCodecVideo::TAG_HEIGHT, height);
    return resize;
}

} // namespace

TEST(LosslessCopyTest, CopiedStreamsHaveTheSourcesPacketsAndTimes)
{
    const struct {
        std::string preset;
        // Both resizes leave the picture as it is: 320x240 is the source's own size, and 0x240
        // names only the height, which already fits. An effect that changes nothing must not
        // prevent copying.
        std::vector<Core::Property> effects;
    } cases[] = {{"mp4_h264_aac", {}}, {"mkv_h264_aac", {Resize(320, 240)}}, {"mp4_h264_aac", {Resize(0, 240)}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset + " with " + std::to_string(c.effects.size()) + " effect(s)");
        ConversionRequest request = MovieRequest(c.preset);
        request.videoStreams[0].effects = c.effects;
        ASSERT_TRUE(LosslessCopy::Apply(request));
        EXPECT_TRUE(request.videoStreams[0].copy);
        EXPECT_TRUE(request.audioStreams[0].copy);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        for (int stream = 0; stream < 2; ++stream) {
            SCOPED_TRACE(stream);
            const std::vector<PacketRecord> source = ReadPackets(MediaFixture("h264_aac.mp4"), stream);
            const std::vector<PacketRecord> output = ReadPackets(request.outputPath, stream);
            // The loop indexes the output by the source's packet count, so a shorter output has to
            // stop the test before it.
            ASSERT_EQ(output.size(), source.size());
            for (std::size_t i = 0; i < source.size(); ++i) {
                SCOPED_TRACE(i);
                // Equal bytes prove that the packet was not encoded again. A first difference ends
                // the test, as the packets after it would probably differ too and flood the log.
                ASSERT_EQ(output[i].data, source[i].data);
                EXPECT_EQ(output[i].key, source[i].key);
                // Containers store times in different units. Matroska usually rounds to whole
                // milliseconds, so a time may move by up to half of one.
                EXPECT_NEAR(output[i].seconds, source[i].seconds, 0.001);
            }
        }
    }
}

TEST(LosslessCopyTest, RequestsThatWouldChangeTheMediaAreLeftToConversion)
{
    const struct {
        std::string name;
        // Each case holds a finished request. The lambdas are called on the spot, which lets a
        // case alter its request inside the table.
        ConversionRequest request;
    } cases[] = {
        {"another codec", MovieRequest("webm_vp8_vorbis")},
        {"another size", [] {
             // Nothing is added here: the preset alone has to be recognised as asking for another
             // size.
             ConversionRequest request = MovieRequest("mp4_h264_aac_480p");
             return request;
         }()},
        {"an effect", [] {
             ConversionRequest request = MovieRequest("mp4_h264_aac");
             // Unlike the 320x240 resize in the test above, this one really changes the picture,
             // so the same effect now rules copying out.
             request.videoStreams[0].effects = {Resize(640, 480)};
             return request;
         }()},
        {"captions", [] {
             ConversionRequest request = MovieRequest("mp4_h264_aac");
             request.captions = Core::Property("captions");
             request.captions.CreateChildT(ICaptionsSettings::TEXT, std::string("Hello"));
             return request;
         }()},
        {"a watermark", [] {
             ConversionRequest request = MovieRequest("mp4_h264_aac");
             request.watermarkPicture = MediaFixture("logo.png");
             return request;
         }()},
        {"interlaced video", [] {
             ConversionRequest request = MovieRequest("mkv_h264_aac", "interlaced.mkv");
             // Only the picture is left, so the refusal cannot come from the sound.
             request.audioStreams.clear();
             return request;
         }()},
        {"a cut", [] {
             ConversionRequest request = MovieRequest("mp4_h264_aac");
             // A start without an end is already a cut.
             request.cutStart = 500000;
             return request;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Apply changes the request it is given and the table is const, so it works on a copy.
        ConversionRequest request = c.request;
        EXPECT_FALSE(LosslessCopy::Apply(request));
        // A flag left set after a refusal would make the later conversion copy the stream after
        // all.
        EXPECT_FALSE(request.videoStreams[0].copy);
        EXPECT_TRUE(request.audioStreams.empty() || !request.audioStreams[0].copy);
    }
}

TEST(LosslessCopyTest, ACutRequestIsConvertedToTheExactCut)
{
    // Copying would start at the key frame before the cut: the conversion cuts at the chosen time instead.
    ConversionRequest request = MovieRequest("mp4_h264_aac");
    // From 0.7 s to 1.5 s leaves 0.8 s. A start moved back to the beginning would give 1.5 s, far
    // outside the tolerance.
    request.cutStart = 700000;
    request.cutEnd = 1500000;
    ASSERT_FALSE(LosslessCopy::Apply(request));
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    EXPECT_NEAR(DurationSeconds(output), 0.8, 0.1);
}
