/*
 * Joins several media members into one output and checks the result by reading the written file
 * back. Member and JoinRequest build the request, RunConversion carries it out, and MediaInput and
 * ReadPackets then give the streams, durations and packets of the output. Tests of successful
 * joins assert the result code before they open the file, since nothing after a failure would mean
 * much; failing joins are judged by code and message alone. Cut times are in microseconds,
 * measured times in seconds.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// A member of the fixture's video and audio streams (an index below 0: none of that kind).
ConversionSegment Member(const std::string& fixture, int video, int audio, avTime cutStart = avTimeNone,
                         avTime cutEnd = avTimeNone)
{
    // A stream kind with a negative index keeps its list empty, which is how a member without
    // picture or sound is expressed.
    ConversionSegment member;
    if (video >= 0)
        member.videoStreams = {SourceStream(MediaFixture(fixture), static_cast<unsigned int>(video))};
    if (audio >= 0)
        member.audioStreams = {SourceStream(MediaFixture(fixture), static_cast<unsigned int>(audio))};
    member.cutStart = cutStart;
    member.cutEnd = cutEnd;
    return member;
}

ConversionRequest JoinRequest(const std::string& preset, const std::vector<ConversionSegment>& members)
{
    ConversionRequest request;
    request.preset = ShippedPreset(preset);
    // Set apart from the member list, so that a request with one member or none is still a join
    // and can fail as one.
    request.join = true;
    request.joinMembers = members;
    request.outputPath = OutputPath("joined." + request.preset->GetExtension());
    return request;
}

} // namespace

TEST(JoinTest, MembersFollowOneAnotherAtTheFirstMembersSettings)
{
    // The second members differ from the first: 48 kHz Vorbis audio; a 320x180 picture of 1 s.
    const struct {
        // The expected lengths are sums: whole members of 2 s each give 4 s, and a cut from 0.5 s
        // to 1.5 s adds 1 s to a whole member's 2 s.
        std::string name;
        std::vector<ConversionSegment> members;
        int streams;
        double seconds;
    } cases[] = {
        {"video and audio", {Member("h264_aac.mp4", 0, 1), Member("multitrack.mkv", 0, 2)}, 2, 4.0},
        {"video of two sizes", {Member("video_only.mkv", 0, -1), Member("red.mp4", 0, -1)}, 1, 3.0},
        {"a cut member", {Member("h264_aac.mp4", 0, 1, 500000, 1500000), Member("h264_aac.mp4", 0, 1)}, 2, 3.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ConversionRequest request = JoinRequest("mp4_h264_aac", c.members);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        ASSERT_FALSE(result.progress.empty());
        EXPECT_TRUE(std::is_sorted(result.progress.begin(), result.progress.end()));
        // As the reports are in ascending order, a middle one above 0.2 puts at least half of them
        // beyond that point.
        EXPECT_GT(result.progress[result.progress.size() / 2], 0.2) << "progress spans every member";

        MediaInput output(request.outputPath);
        output.FindStreamInfo();
        ASSERT_EQ(output.GetStreamCount(), c.streams);
        EXPECT_NEAR(DurationSeconds(output), c.seconds, 0.1);
        const MediaStreamParameters video = output.GetStreamParameters(0);
        // The size must be the first member's in every case, also where the second member's
        // picture is only 180 lines high.
        EXPECT_EQ(video.width, 320);
        EXPECT_EQ(video.height, 240);
        for (int stream = 0; stream < c.streams; ++stream) {
            SCOPED_TRACE(stream);
            EXPECT_NEAR(StreamDurationSeconds(output, stream), c.seconds, 0.1);
            // Continuous: no jump back and no hole where one member ends and the next begins.
            const std::vector<PacketRecord> packets = ReadPackets(request.outputPath, stream);
            // With no packets, or just one, the loop over the gaps would have nothing to compare
            // and would pass.
            ASSERT_GT(packets.size(), 10u);
            std::vector<double> times;
            for (const PacketRecord& packet : packets)
                times.push_back(packet.seconds);
            // Video packets can lie in decoding order, where presentation times go up and down, so
            // they are sorted before neighbours are compared.
            std::sort(times.begin(), times.end());
            for (std::size_t i = 1; i < times.size(); ++i)
                EXPECT_LT(times[i] - times[i - 1], 0.1) << "at " << times[i];
        }
    }
}

TEST(JoinTest, MembersThatCannotMakeOneOutputFailWithTheJoinsCode)
{
    // The codes tell two situations apart. A stream kind that one member has and another lacks
    // gives an INCONSISTENT code; a kind the preset needs and no member has gives a NO_..._STREAMS
    // code. Fewer than two members is an error of its own, whatever streams they hold.
    const struct {
        std::string name, preset;
        std::vector<ConversionSegment> members;
        TranscodingErrors code;
    } cases[] = {
        {"video with an audio file", "mp4_h264_aac", {Member("h264_aac.mp4", 0, 1), Member("sine.mp3", -1, 0)},
         INCONSISTENT_VIDEO_STREAMS_FOR_JOIN},
        {"audio with a silent video", "mp4_h264_aac", {Member("h264_aac.mp4", 0, 1), Member("video_only.mkv", 0, -1)},
         INCONSISTENT_AUDIO_STREAMS_FOR_JOIN},
        {"audio preset, one silent member", "mp3_128", {Member("sine.mp3", -1, 0), Member("video_only.mkv", 0, -1)},
         INCONSISTENT_AUDIO_STREAMS_FOR_JOIN},
        {"video preset, audio files", "mp4_h264_aac", {Member("sine.mp3", -1, 0), Member("sine.mp3", -1, 0)},
         NO_VIDEO_STREAMS_FOR_VIDEO_JOIN},
        {"audio preset, silent files", "mp3_128",
         {Member("video_only.mkv", 0, -1), Member("video_only.mkv", 0, -1)}, NO_AUDIO_STREAMS_FOR_AUDIO_JOIN},
        {"one member", "mp4_h264_aac", {Member("h264_aac.mp4", 0, 1)}, NOT_ENOUGH_FILES_FOR_JOIN},
        {"no member", "mp4_h264_aac", {}, NOT_ENOUGH_FILES_FOR_JOIN},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = RunConversion(JoinRequest(c.preset, c.members));
        EXPECT_EQ(result.code, c.code) << result.message;
        // The code alone is not enough: each failure must also carry a text.
        EXPECT_FALSE(result.message.empty());
    }
}

TEST(JoinTest, AnAudioPresetJoinsTheSoundOfEachMember)
{
    // A cut member ends on a part of a frame of the encoder's size; AC3 and WMA take no short frame before the end.
    const std::vector<ConversionSegment> cutThenWhole = {Member("h264_aac.mp4", 0, 1, 500000, 1500000),
                                                         Member("h264_aac.mp4", 0, 1)};
    const struct {
        std::string preset, codec;
        std::vector<ConversionSegment> members;
        double seconds;
    } cases[] = {
        {"mp3_128", "mp3", {Member("sine.mp3", -1, 0), Member("h264_aac.mp4", 0, 1)}, 4.0},
        {"mp3_128", "mp3", cutThenWhole, 3.0},
        {"ac3_448", "ac3", cutThenWhole, 3.0},
        {"wma_128", "wmav2", cutThenWhole, 3.0},
    };
    for (const auto& c : cases) {
        // The length is part of the trace because mp3_128 appears twice, both times with two
        // members.
        SCOPED_TRACE(c.preset + " " + std::to_string(c.members.size()) + " " + std::to_string(c.seconds));
        const ConversionRequest request = JoinRequest(c.preset, c.members);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        MediaInput output(request.outputPath);
        output.FindStreamInfo();
        // The h264_aac.mp4 members bring a picture stream along, which must not reach the output
        // of an audio preset.
        ASSERT_EQ(output.GetStreamCount(), 1);
        EXPECT_EQ(output.GetStreamParameters(0).codecName, c.codec);
        // Losing either member would miss the length by at least 1 s, far more than the tolerance.
        EXPECT_NEAR(DurationSeconds(output), c.seconds, 0.1);
    }
}

TEST(JoinTest, SoundThatEndsBeforeThePictureKeepsEachMemberInStep)
{
    // 2 s of pictures with 1.5 s of sound: the second member's sound starts with its picture, at 2 s.
    const std::string member = OutputPath("short_sound.mp4");
    // Needs an ffmpeg program with libx264 that the shell can find. The option -nostdin keeps it
    // from waiting for input and -y lets it overwrite a file left by an earlier run. The single
    // quotes keep a path with spaces in one piece.
    const std::string make = "ffmpeg -nostdin -hide_banner -loglevel error -y"
                             " -f lavfi -i testsrc=size=320x240:rate=25:duration=2"
                             " -f lavfi -i sine=frequency=440:sample_rate=44100:duration=1.5"
                             " -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac '" +
                             member + "'";
    // Without this file the join would fail for a reason that has nothing to do with joining, so
    // the test stops here and shows the command.
    ASSERT_EQ(std::system(make.c_str()), 0) << make;
    ConversionSegment shortSound;
    // ffmpeg writes the picture as stream 0 and the sound as stream 1.
    shortSound.videoStreams = {SourceStream(member, 0)};
    shortSound.audioStreams = {SourceStream(member, 1)};
    const ConversionRequest request = JoinRequest("mp4_h264_aac", {shortSound, shortSound});
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    ASSERT_EQ(output.GetStreamCount(), 2);
    EXPECT_NEAR(StreamDurationSeconds(output, 0), 4.0, 0.05);
    // The second sound starts at 2 s and lasts 1.5 s, which makes 3.5 s. Sounds simply put end to
    // end would give 3 s, and the second one would run half a second ahead of its picture.
    EXPECT_NEAR(StreamDurationSeconds(output, 1), 3.5, 0.05);
    // AAC codes silence in a few bytes a frame, a tone in hundreds; the encoder's first frame is short too.
    const std::vector<PacketRecord> sound = ReadPackets(request.outputPath, 1);
    // The 0.5 s bound passes over the short first frame and still lies well before the silence
    // expected at 1.5 s.
    const auto silent = [](const PacketRecord& packet) { return packet.seconds > 0.5 && packet.data.size() < 32; };
    const auto hole = std::find_if(sound.begin(), sound.end(), silent);
    ASSERT_NE(hole, sound.end());
    // The search goes on from the hole, so it finds the first packet with sound after the silence
    // and not the file's opening tone.
    const auto resumed = std::find_if_not(hole, sound.end(), silent);
    ASSERT_NE(resumed, sound.end());
    // An AAC frame of 1024 samples at 44.1 kHz lasts about 0.023 s, so 0.05 s allows for roughly
    // two frames at each edge of the silence.
    EXPECT_NEAR(hole->seconds, 1.5, 0.05);
    EXPECT_NEAR(resumed->seconds, 2.0, 0.05);
}
