#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// The sources' streams are interleaved far more tightly than this: a packet read this far behind the cut's end
// was read, decoded and held for nothing.
const avTime kFarPastTheCut = 1000000;
const char* const kMovie = "h264_aac_10s.mp4";
const char* const kSubtitledMovie = "subtitled_10s.mkv";

// The fixture's video and audio, cut.
ConversionSegment Part(const std::string& fixture, avTime cutStart, avTime cutEnd)
{
    ConversionSegment part;
    part.videoStreams = {SourceStream(MediaFixture(fixture), 0)};
    part.audioStreams = {SourceStream(MediaFixture(fixture), 1)};
    part.cutStart = cutStart;
    part.cutEnd = cutEnd;
    return part;
}

ConversionRequest TrimRequest(const std::string& preset, const ConversionSegment& part)
{
    ConversionRequest request;
    request.videoStreams = part.videoStreams;
    request.audioStreams = part.audioStreams;
    request.cutStart = part.cutStart;
    request.cutEnd = part.cutEnd;
    request.preset = ShippedPreset(preset);
    request.outputPath = OutputPath("trimmed." + request.preset->GetExtension());
    return request;
}

ConversionRequest JoinRequest(const std::vector<ConversionSegment>& members)
{
    ConversionRequest request;
    request.join = true;
    request.joinMembers = members;
    request.preset = ShippedPreset("mp4_h264_aac");
    request.outputPath = OutputPath("joined-trims.mp4");
    return request;
}

int PacketsOf(const std::string& path, int stream)
{
    MediaInput input(path);
    input.FindStreamInfo();
    MediaPacket packet;
    int packets = 0;
    while (input.ReadPacket(packet))
        packets += packet.GetStreamIndex() == stream;
    return packets;
}

} // namespace

// Cuts of 10 s sources: the reading ends just past each cut, counted by the packets the run reads, and the output
// still holds the whole cut.
TEST(TrimReadingTest, ATrimReadsNoPacketFarPastItsEnd)
{
    ConversionRequest copiedVideo = TrimRequest("mkv_h264_aac", Part(kMovie, avTimeNone, 1000000));
    copiedVideo.videoStreams[0].copy = true;
    ConversionRequest sound = TrimRequest("mp3_128", Part(kMovie, avTimeNone, 1000000));
    sound.videoStreams.clear();
    // The early line is kept, the late one lies behind the cut.
    ConversionRequest subtitled = TrimRequest("mkv_h264_aac", Part(kSubtitledMovie, avTimeNone, 1000000));
    subtitled.subtitleStreams = {SourceStream(MediaFixture(kSubtitledMovie), 2)};
    const struct {
        std::string name;
        ConversionRequest request;
        avTime end;
        int streams;
        double seconds;
    } cases[] = {
        {"a trim at the start", TrimRequest("mp4_h264_aac", Part(kMovie, avTimeNone, 1000000)), 1000000, 2, 1.0},
        {"a trim after a seek", TrimRequest("mp4_h264_aac", Part(kMovie, 4600000, 5000000)), 5000000, 2, 0.4},
        {"copied video", copiedVideo, 1000000, 2, 1.0},
        {"sound alone", sound, 1000000, 1, 1.0},
        {"subtitles of the same file", subtitled, 1000000, 3, 1.0},
        {"a join of trims", JoinRequest({Part(kMovie, avTimeNone, 1000000), Part(kSubtitledMovie, 500000, 1000000)}),
         1000000, 2, 1.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int packets = 0;
        avTime latest = avTimeNone;
        const RunResult result = RunConversion(c.request, false, [&](int, avTime time) {
            ++packets;
            latest = std::max(latest, time);
        });
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        EXPECT_GT(packets, 0);
        EXPECT_GE(latest, c.end) << "the cut is read to its end";
        EXPECT_LT(latest, c.end + kFarPastTheCut);
        MediaInput output(c.request.outputPath);
        output.FindStreamInfo();
        ASSERT_EQ(output.GetStreamCount(), c.streams);
        EXPECT_NEAR(DurationSeconds(output), c.seconds, 0.1);
        if (c.streams == 3) {
            EXPECT_EQ(PacketsOf(c.request.outputPath, 2), 1);
        }
    }
}

// A raw H.264 stream's packets tell no time: the reading still ends just past the cut, told by the packets'
// durations, and the output holds the cut's pictures.
TEST(TrimReadingTest, ARawStreamWithoutTimesIsReadOnlyPastItsCut)
{
    ConversionRequest request;
    request.videoStreams = {SourceStream(MediaFixture("raw_90s.h264"), 0)};
    request.cutEnd = 2000000;
    request.preset = ShippedPreset("mp4_h264_aac");
    request.outputPath = OutputPath("trimmed-raw.mp4");
    int packets = 0;
    const RunResult result = RunConversion(request, false, [&](int, avTime) { ++packets; });
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    // 25 packets a second.
    EXPECT_GE(packets, 50);
    EXPECT_LT(packets, (request.cutEnd + MediaConverter::REORDER_MARGIN + kFarPastTheCut) * 25 / 1000000);
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    ASSERT_EQ(output.GetStreamCount(), 1);
    EXPECT_NEAR(DurationSeconds(output), 2.0, 0.1);
    EXPECT_EQ(PacketsOf(request.outputPath, 0), 50);
}
