/*
 * Runs short fixture files through RunConversion and judges the outcome either by reopening the
 * written file with MediaInput or by the returned code and message. MovieRequest supplies a
 * complete request for a two-second movie, and most tests change just the field under study before
 * running it. Where success is expected the result code is asserted before the output is opened,
 * so that a failed run reports its own message and not a puzzling read error. FindStreamInfo comes
 * before the questions about streams and durations. Expected codecs are read from the preset
 * itself, which keeps the checks in step with the presets.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// The demuxer that reads each container back.
std::string DemuxerOf(const std::string& container)
{
    // FFmpeg gives one demuxer a comma-separated list of names, while a preset names a single
    // container. MP4, MOV and iPod files all come back as the same list, so comparing the preset's
    // container name directly would fail for them.
    const struct {
        std::string container, demuxer;
    } names[] = {{"mp4", "mov,mp4,m4a,3gp,3g2,mj2"}, {"mov", "mov,mp4,m4a,3gp,3g2,mj2"},
                 {"ipod", "mov,mp4,m4a,3gp,3g2,mj2"}, {"matroska", "matroska,webm"}, {"webm", "matroska,webm"},
                 {"opus", "ogg"}, {"ogg", "ogg"}, {"mpeg", "mpeg"}};
    for (const auto& name : names) {
        if (name.container == container)
            return name.demuxer;
    }
    // A container missing from the table is taken to have the same name for reading and writing. A
    // new preset whose two names differ needs a row above.
    return container;
}

// Lists codec ids in the order of the preset's stream descriptions. Callers compare the list index
// by index with the output's streams, so the order matters as much as the contents.
std::vector<std::string> PresetCodecs(const Conf::IPreset& preset)
{
    std::vector<std::string> codecs;
    for (std::uint32_t i = 0; i < preset.GetStreamDescriptionCount(); ++i) {
        const Core::Property stream = preset.GetStreamDescription(i);
        // The codec id sits under a different key for video and audio. Whatever is not marked as
        // video is looked up under the audio key, so a further stream type would need its own
        // branch here.
        const std::string key = stream[Conf::IPreset::KEY_TYPE_ID].GetString() == Conf::IPreset::STREAM_TYPE_VIDEO
                                    ? Conf::IPreset::KEY_FILTER_VIDEO_CODEC
                                    : Conf::IPreset::KEY_FILTER_AUDIO_CODEC;
        codecs.push_back(stream[key][Conf::IFormatCodec::TAG_CODEC_ID].GetString());
    }
    return codecs;
}

// Stream 0 of the fixture is the picture and stream 1 the sound. Both are set even for audio-only
// presets, where the converter is expected to drop the picture. An empty output name is for
// callers that replace outputPath afterwards.
ConversionRequest MovieRequest(boost::intrusive_ptr<const Conf::IPreset> preset, const std::string& output)
{
    ConversionRequest request;
    const std::string source = MediaFixture("h264_aac.mp4");
    request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    request.preset = preset;
    request.outputPath = OutputPath(output);
    return request;
}

// Equal neighbouring values pass, since is_sorted only rejects a step backwards: 0.2, 0.2, 1.0 is
// accepted, 0.3, 0.2, 1.0 is not.
void ExpectRisingToOne(const std::vector<double>& progress)
{
    // back() on an empty vector is undefined, so this has to stop the helper first. It returns
    // from the helper only, and the calling test goes on with its own checks.
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_GT(progress.size(), 2u) << "progress is reported along the way, not only at the end";
    EXPECT_DOUBLE_EQ(progress.back(), 1.0);
}

// The parameter is a preset id and not the preset itself, which keeps it printable and lets each
// test load the preset afresh.
class ShippedPresetTest : public ::testing::TestWithParam<std::string> {
};

} // namespace

TEST_P(ShippedPresetTest, ConvertsTheMovieIntoThePresetsContainerAndCodecs)
{
    const auto preset = ShippedPreset(GetParam());
    ASSERT_TRUE(preset);
    // The preset's id is part of the file name, so the outputs of different presets do not
    // overwrite one another.
    const ConversionRequest request = MovieRequest(preset, GetParam() + "." + preset->GetExtension());
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    ExpectRisingToOne(result.progress);

    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    EXPECT_EQ(output.GetFormatName(),
              DemuxerOf(preset->GetProperty()[Conf::IFormatFile::TAG_CONTAINER].GetString()));
    const std::vector<std::string> codecs = PresetCodecs(*preset);
    // A fatal check, because the loop below indexes codecs by the output's stream number and would
    // run past its end if the file held more streams than the preset describes.
    ASSERT_EQ(output.GetStreamCount(), static_cast<int>(codecs.size()));
    for (int i = 0; i < output.GetStreamCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(output.GetStreamParameters(i).codecName, codecs[i]);
        // Measured for each stream as well as for the file: a sound track cut short would stay
        // hidden behind a picture of full length if only the file's duration were compared.
        EXPECT_NEAR(StreamDurationSeconds(output, i), 2.0, 0.1);
    }
    EXPECT_NEAR(DurationSeconds(output), 2.0, 0.1);
}

// The ids come from the list of shipped presets, so a newly added preset is converted and checked
// without a change here. The lambda runs while the tests are being registered, before any of them
// starts, and cannot rely on anything a test sets up.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPresetTest, ::testing::ValuesIn([] {
                             std::vector<std::string> ids;
                             for (const auto& preset : ShippedPresets())
                                 ids.push_back(preset->GetId());
                             return ids;
                         }()));

TEST(MediaConverterTest, APresetSizeScalesAndPadsThePicture)
{
    // The 4:3 source keeps its shape: scaled to the height, or fitted into a wider box with bars.
    const struct {
        // A width of 0 leaves the width to follow from the height: 480 * 4 / 3 gives 640. With
        // 320x180 both sides are fixed; the 4:3 picture fits at 240x180 and the remaining 80
        // columns are bars, so the output still measures 320x180.
        std::string preset;
        long long width, height;
        int expectedWidth, expectedHeight;
    } cases[] = {{"mp4_h264_aac_480p", 0, 480, 640, 480}, {"mp4_h264_aac", 320, 180, 320, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        ConversionRequest request = MovieRequest(ShippedPreset(c.preset), "sized.mp4");
        // The size travels as an effect on the source stream, a property named "resize" with two
        // children, and not as a field of the request or a change to the preset.
        Core::Property resize("resize");
        resize.CreateChildT("width", c.width);
        resize.CreateChildT("height", c.height);
        request.videoStreams[0].effects = {resize};
        const RunResult result = RunConversion(request);
        // Ends the whole test and not just this case, so later rows do not run after a failed
        // conversion; the trace tells which preset it was.
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        MediaInput output(request.outputPath);
        output.FindStreamInfo();
        const MediaStreamParameters video = output.GetStreamParameters(0);
        EXPECT_EQ(video.width, c.expectedWidth);
        EXPECT_EQ(video.height, c.expectedHeight);
    }
}

TEST(MediaConverterTest, ACutKeepsOnlyItsIntervalCountedFromZero)
{
    // Times are in microseconds and avTimeNone leaves that side open. For the two-second source,
    // 500000 to 1500000 leaves 1.0 s, an open start up to 700000 leaves 0.7 s, and 1200000 to the
    // open end leaves 0.8 s.
    const struct {
        avTime start, end;
        double seconds;
    } cases[] = {{500000, 1500000, 1.0}, {avTimeNone, 700000, 0.7}, {1200000, avTimeNone, 0.8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.start) + ".." + std::to_string(c.end));
        ConversionRequest request = MovieRequest(ShippedPreset("mkv_h264_aac"), "cut.mkv");
        request.cutStart = c.start;
        request.cutEnd = c.end;
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        // Progress has to reach 1.0 for a cut too, so it must be measured against the interval and
        // not against the whole source: the one-second cut would otherwise stop at about half.
        ExpectRisingToOne(result.progress);
        MediaInput output(request.outputPath);
        output.FindStreamInfo();
        ASSERT_EQ(output.GetStreamCount(), 2);
        // If the output kept the source's timestamps, the cut starting at 1.2 s could report an
        // end near 2.0 s; the expected 0.8 s holds when time restarts at zero.
        EXPECT_NEAR(DurationSeconds(output), c.seconds, 0.1);
    }
}

TEST(MediaConverterTest, SubtitlesGoIntoTheContainersOwnTextCodecOrAreLeftOut)
{
    // The same SubRip source is given to every preset, so the codec column shows what each
    // container turns it into. The last three rows also cover an audio-only preset, where picture
    // and subtitles are both dropped and a single stream remains.
    const struct {
        std::string preset;
        // Empty: the container stores no text subtitles, and the file is made without them.
        std::string codec;
    } cases[] = {
        {"mp4_h264_aac", "mov_text"}, {"mkv_h264_aac", "subrip"}, {"webm_vp8_vorbis", "webvtt"},
        {"avi_mpeg4_mp3", ""},        {"mpg_mpeg2_ac3", ""},      {"mp3_128", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const auto preset = ShippedPreset(c.preset);
        ConversionRequest request = MovieRequest(preset, "subtitled." + preset->GetExtension());
        request.subtitleStreams = {SourceStream(MediaFixture("subtitles.srt"), 0)};
        // Has to exist before the run starts, as it is the run's own messages that are counted
        // below. A fresh recorder for each case keeps the earlier cases' lines out of the count.
        LogRecorder info(google::GLOG_INFO);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        // Subtitles are expected after the streams the preset describes, so their codec goes to
        // the end of the list. For mp4_h264_aac that makes the video codec, the audio codec and
        // then mov_text.
        std::vector<std::string> expected = PresetCodecs(*preset);
        if (!c.codec.empty())
            expected.push_back(c.codec);
        MediaInput output(request.outputPath);
        output.FindStreamInfo();
        std::vector<std::string> written;
        for (int i = 0; i < output.GetStreamCount(); ++i)
            written.push_back(output.GetStreamParameters(i).codecName);
        EXPECT_EQ(written, expected);
        const std::vector<std::string> lines = info.Messages();
        // Leaving the subtitles out is not an error, so the log is where a user learns of it:
        // exactly one line when they are dropped, and none when they are stored.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) {
                                    return line.find("cannot store the subtitles [subrip]") != std::string::npos;
                                }),
                  c.codec.empty() ? 1 : 0);
    }

    // Subtitles alone that the container cannot store leave nothing to write.
    ConversionRequest subtitlesAlone = MovieRequest(ShippedPreset("avi_mpeg4_mp3"), "subtitles-alone.avi");
    // With picture and sound removed, the dropped subtitles are no longer a side matter: the run
    // must fail instead of leaving a file without streams.
    subtitlesAlone.videoStreams.clear();
    subtitlesAlone.audioStreams.clear();
    subtitlesAlone.subtitleStreams = {SourceStream(MediaFixture("subtitles.srt"), 0)};
    EXPECT_EQ(RunConversion(subtitlesAlone).code, NO_ELIGIBLE_STREAMS);
}

TEST(MediaConverterTest, ACutMovesSubtitlesWithThePicture)
{
    // The first line ends before a cut at 1.1 s; the second shows from 1.2 s of the source.
    ConversionRequest request = MovieRequest(ShippedPreset("mkv_h264_aac"), "cut-subtitled.mkv");
    // The subtitle track comes from another file than the picture and the sound, so the cut has to
    // be applied to every source and not only to the movie.
    request.subtitleStreams = {SourceStream(MediaFixture("multitrack.mkv"), 3)};
    request.cutStart = 1100000;
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    ASSERT_EQ(output.GetStreamCount(), 3);
    // The language tag must survive the conversion. at() throws if it is missing, which fails the
    // test as well.
    EXPECT_EQ(output.GetStreamParameters(2).metadata.at("language"), "eng");
    MediaPacket packet;
    int lines = 0;
    // Output streams 0 and 1 are picture and sound, so index 2 is the subtitles. The comparison
    // adds 1 for each of their packets, and one subtitle line is one packet. A count of 2 would
    // mean that the line which ended before the cut was kept.
    while (output.ReadPacket(packet))
        lines += packet.GetStreamIndex() == 2;
    EXPECT_EQ(lines, 1);
}

TEST(MediaConverterTest, StreamCopyKeepsThePackets)
{
    ConversionRequest request = MovieRequest(ShippedPreset("mkv_h264_aac"), "copy.mkv");
    // The copy flag belongs to the single stream, so both need it; setting only one would leave
    // the other to be encoded with the preset's codec.
    request.videoStreams[0].copy = true;
    request.audioStreams[0].copy = true;
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    // Progress is expected along the way here as well, although no picture or sound is decoded to
    // measure it by.
    ExpectRisingToOne(result.progress);
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    ASSERT_EQ(output.GetStreamCount(), 2);
    EXPECT_EQ(output.GetStreamParameters(0).codecName, "h264");
    EXPECT_EQ(output.GetStreamParameters(1).codecName, "aac");
    EXPECT_NEAR(DurationSeconds(output), 2.0, 0.1);
}

TEST(MediaConverterTest, AStopRaisedDuringTheRunAborts)
{
    // The extra argument makes this run the one that gets stopped; the request itself is valid and
    // would otherwise succeed. The stop must have a code of its own, so that callers can tell it
    // from a failure.
    const RunResult result = RunConversion(MovieRequest(ShippedPreset("mp4_h264_aac"), "stopped.mp4"), true);
    EXPECT_EQ(result.code, OPERATION_ABORTED) << result.message;
}

TEST(MediaConverterTest, FailuresCarryTheCodeOfWhatFailed)
{
    const std::string movie = MediaFixture("h264_aac.mp4");
    // Each row starts from a request that would work and breaks one thing, so the code can be put
    // down to that cause. The lambdas are called on the spot, which lets a row adjust its request
    // and still sit in the table. codecId is filled only where a codec is to blame and must stay
    // empty elsewhere.
    const struct {
        std::string name;
        ConversionRequest request;
        TranscodingErrors code;
        std::string codecId;
    } cases[] = {
        {"no streams", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "none.mp4");
             request.videoStreams.clear();
             request.audioStreams.clear();
             return request;
         }(), NO_ELIGIBLE_STREAMS, ""},
        {"audio preset, silent source", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp3_128"), "silent.mp3");
             request.videoStreams = {SourceStream(MediaFixture("video_only.mkv"), 0)};
             request.audioStreams.clear();
             return request;
         }(), NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, ""},
        {"no encoder", MovieRequest(MakePreset("matroska", "vc1", "aac"), "vc1.mkv"), ENCODER_NOT_EXISTS, "vc1"},
        {"codec outside the container", MovieRequest(MakePreset("mp4", "h264", "wmav2"), "wma.mp4"),
         UNSUPPORTED_CODEC_BY_FORMAT, "wmav2"},
        {"output below a file", [&] {
             // The movie is a regular file, so no folder or file can be created beneath it,
             // whatever the permissions of the user running the test.
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "");
             request.outputPath = movie + "/out.mp4";
             return request;
         }(), CAN_NOT_CREATE_OUTPUT_FILE, ""},
        {"cut ending before its start", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "backwards.mp4");
             // The start lies at 1.5 s and the end at 0.5 s, both inside the source. It is their
             // order alone that makes the request invalid.
             request.cutStart = 1500000;
             request.cutEnd = 500000;
             return request;
         }(), TRANSCODING_EXCEPTION, ""},
        {"cut after the end", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "late.mp4");
             // Five seconds is beyond the end of the two-second source, so nothing would be left
             // to convert. That has to be reported and must not produce an empty file.
             request.cutStart = 5000000;
             return request;
         }(), TRANSCODING_EXCEPTION, ""},
        {"one stream twice", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "twice.mp4");
             request.audioStreams.push_back(request.audioStreams.front());
             return request;
         }(), TRANSCODING_EXCEPTION, ""},
        {"disk full", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mkv_h264_aac"), "");
             // This Linux device can be opened, but writing to it fails as on a full disk. The
             // error therefore comes up during writing, yet is expected under the same code as a
             // file that cannot be created.
             request.outputPath = "/dev/full";
             return request;
         }(), CAN_NOT_CREATE_OUTPUT_FILE, ""},
        {"source missing", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "missing.mp4");
             // Only the picture's source is missing while the sound still points to a good file,
             // so one unreadable source is enough to fail the run.
             request.videoStreams = {SourceStream(OutputPath("no-such-movie.mp4"), 0)};
             return request;
         }(), SOURCE_FILE_IO_ERROR, ""},
        {"not a movie", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "text.mp4");
             request.videoStreams = {SourceStream(MediaFixture("text.mp4"), 0)};
             request.audioStreams.clear();
             return request;
         }(), SOURCE_FILE_IO_ERROR, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult result = RunConversion(c.request);
        EXPECT_EQ(result.code, c.code) << result.message;
        EXPECT_EQ(result.codecId, c.codecId);
        // A code alone is not enough for the user: every failure has to bring a text as well.
        EXPECT_FALSE(result.message.empty());
    }
}

TEST(MediaConverterTest, FailuresNameTheOutputByItsNameNotTheFileWritten)
{
    // The caller writes the file under a temporary name and renames it once complete: failures name it by the
    // name it would have had, and the source where they are of the conversion rather than of the file.
    const std::string multitrack = MediaFixture("multitrack.mkv");
    const std::string silent = MediaFixture("video_only.mkv");
    const std::string interlaced = MediaFixture("interlaced.mkv");
    const std::string movie = MediaFixture("h264_aac.mp4");
    // outputPath is the file being written and outputName the one the user asked for. Rows that
    // leave outputName empty receive a shared pair of names in the loop; the last row sets its
    // own, because its failure depends on the folder.
    const struct {
        std::string name;
        ConversionRequest request;
        std::string source;
        TranscodingErrors code;
    } cases[] = {
        {"two audio streams into MP3", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp3_128"), "");
             request.videoStreams = {SourceStream(multitrack, 0)};
             // An MP3 file holds a single audio stream. The two given here come from one file, so
             // the message has one source to name.
             request.audioStreams = {SourceStream(multitrack, 1), SourceStream(multitrack, 2)};
             return request;
         }(), multitrack, TOO_MANY_STREAMS_FOR_FORMAT},
        {"audio preset, silent source", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp3_128"), "");
             request.videoStreams = {SourceStream(silent, 0)};
             request.audioStreams.clear();
             return request;
         }(), silent, NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET},
        {"cut after the end", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "");
             request.cutStart = 5000000;
             return request;
         }(), movie, TRANSCODING_EXCEPTION},
        {"cut ending before its start", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "");
             request.cutStart = 1500000;
             request.cutEnd = 500000;
             return request;
         }(), movie, TRANSCODING_EXCEPTION},
        {"a filter without its device", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "");
             request.videoStreams = {SourceStream(interlaced, 0)};
             request.audioStreams.clear();
             request.autoDeinterlace = true;
             // This FFmpeg filter works on a hardware device and the request names none, so the
             // failure comes from setting up the filter and not from reading or writing a file.
             request.deinterlaceMethod = "deinterlace_vaapi";
             return request;
         }(), interlaced, TRANSCODING_EXCEPTION},
        // The file's own failure names the file alone.
        {"output folder below a file", [&] {
             ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "");
             request.outputPath = movie + "/.out.mp4.part-AbCd12";
             request.outputName = movie + "/out.mp4";
             return request;
         }(), "", CAN_NOT_CREATE_OUTPUT_FILE},
    };
    // Taken by value, unlike in the other loops, because the names are filled in on the copy while
    // the table stays const.
    for (auto c : cases) {
        SCOPED_TRACE(c.name);
        if (c.request.outputName.empty()) {
            c.request.outputPath = OutputPath(".out.mp4.part-AbCd12");
            c.request.outputName = OutputPath("out.mp4");
        }
        const RunResult result = RunConversion(c.request);
        EXPECT_EQ(result.code, c.code) << result.message;
        // The brackets make sure the complete name is matched. The temporary name begins with a
        // dot and carries a suffix, so a message that used it fails both this check and the next.
        EXPECT_NE(result.message.find("[" + c.request.outputName + "]"), std::string::npos) << result.message;
        EXPECT_EQ(result.message.find(c.request.outputPath), std::string::npos) << result.message;
        if (!c.source.empty()) {
            EXPECT_NE(result.message.find("[" + c.source + "]"), std::string::npos) << result.message;
        }
    }
}

TEST(MediaConverterTest, ATruncatedSourceFailsNamingIt)
{
    // Its header promises media that the file no longer holds: the conversion does not pass off a part as the whole.
    ConversionRequest request = MovieRequest(ShippedPreset("mp4_h264_aac"), "truncated-out.mp4");
    const std::string source = MediaFixture("truncated.mp4");
    request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    const RunResult result = RunConversion(request);
    // Compared with the exact code because the output could be written without trouble: the blame
    // must fall on the source, even though the error only shows once the conversion is under way.
    EXPECT_EQ(result.code, SOURCE_FILE_IO_ERROR);
    EXPECT_NE(result.message.find(source), std::string::npos) << result.message;
}

TEST(MediaConverterTest, ASourceDamagedInASpotConvertsWhole)
{
    // One byte in every 7 over 4 KB a third of the way in: some packets do not decode, the rest still make the sound.
    std::ifstream fixture(MediaFixture("sine.mp3"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(fixture)), std::istreambuf_iterator<char>());
    const std::size_t first = bytes.size() / 3;
    // Keeps the loop below inside the buffer. It also fails early if the fixture is missing or too
    // short, when bytes would be empty or hold too little to damage.
    ASSERT_GT(bytes.size(), first + 4000);
    // Inverting all bits guarantees that each byte touched really changes. Stepping by 7 over 4000
    // bytes damages 572 of them, and the beginning and the end of the file stay intact.
    for (std::size_t i = first; i < first + 4000; i += 7)
        bytes[i] = static_cast<char>(~bytes[i]);
    const std::string source = OutputPath("damaged.mp3");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before the conversion opens it.
    std::ofstream(source, std::ios::binary) << bytes;

    ConversionRequest request;
    request.audioStreams = {SourceStream(source, 0)};
    request.preset = ShippedPreset("mp3_128");
    request.outputPath = OutputPath("repaired.mp3");
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    ASSERT_EQ(output.GetStreamCount(), 1);
    EXPECT_EQ(output.GetStreamParameters(0).codecName, "mp3");
    // Packets that fail to decode must not shorten the sound noticeably; the allowance is a little
    // wider than the 0.1 s used for undamaged sources.
    EXPECT_NEAR(DurationSeconds(output), 2.0, 0.15);
}

TEST(MediaConverterTest, InterlacedPicturesAreDeinterlacedWhenAsked)
{
    // Indexed by the loop's bool: element 0 holds the run without deinterlacing, element 1 the run
    // with it.
    double combing[2] = {};
    for (bool deinterlace : {false, true}) {
        SCOPED_TRACE(deinterlace);
        ConversionRequest request;
        request.videoStreams = {SourceStream(MediaFixture("interlaced.mkv"), 0)};
        request.preset = ShippedPreset("mkv_h264_aac");
        request.outputPath = OutputPath("deinterlaced.mkv");
        request.autoDeinterlace = deinterlace;
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        // Both runs write to the same path, so the picture has to be measured here, before the
        // next round overwrites the file.
        combing[deinterlace] = Combing(MiddlePicture(request.outputPath));
    }
    // The two runs are compared with each other and not with a fixed value, so the check does not
    // depend on the exact scale of Combing: the deinterlaced picture must show less than half as
    // much.
    EXPECT_LT(combing[true], combing[false] / 2) << combing[false] << " " << combing[true];
}
