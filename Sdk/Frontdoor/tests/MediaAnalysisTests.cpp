/*
 * Runs the media analysis on fixture files and checks the property tree that comes back: format,
 * duration, streams, bitrates, preview and, for bad sources, the status and reason. A test builds
 * a request tree, hands it with a path to a newly created extractor, and reads the resulting
 * MediaSourceInfo; the helpers at the top shorten that path and turn streams and preview pixels
 * into values that compare easily. The bad-source test sends its files through the queue instead,
 * and the last tests call MediaSourceInfo::Create or a name check directly. Times in the results
 * are in microseconds, while the preview limit in a request is in milliseconds.
 */
#include <array>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormat.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/IsSingleDecodablePicture.h"
#include "Sdk/Frontdoor/IsVideoTsFolderName.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"
#include "Sdk/Frontdoor/tests/ExtractionReports.h"
#include "Sdk/Frontdoor/tests/WarningRecorder.h"
#include "Sdk/Keystone/IOException.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Frontdoor;
using namespace Ordane::Testing;
using Ordane::Conf::IFormat;
using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IFormatCodecAudio;
using Ordane::Conf::IFormatCodecVideo;
using Ordane::Conf::IFormatFile;
using Ordane::Core::Property;

namespace {

// 50 ms either way, so an expected 2000000 accepts 1950000 to 2050000. Container durations are
// rounded to whole frames or packets and seldom hit the round number.
const long long kToleranceUs = 50000;

// The subtitle flag is added only when it is true, so an ordinary request does not carry that
// child at all. An empty map without the flag gives an empty tree.
Property Request(const std::map<std::string, long long>& numbers, bool subtitleFile = false)
{
    Property request("");
    for (const auto& number : numbers)
        request.SetChildT(number.first, number.second);
    if (subtitleFile)
        request.SetChildT(IMediaInfoExtractor::SUBTITLE_FILE, true);
    return request;
}

// The preview the list asks for: 85x64 at 10 % of the duration, no later than 60 s.
Property PreviewRequest(long long percent = 10, long long limit = 60000)
{
    return Request({{IMediaInfoExtractor::PREVIEW_WIDTH, 85},
                    {IMediaInfoExtractor::PREVIEW_HEIGHT, 64},
                    {IMediaInfoExtractor::PREVIEW_PERCENT, percent},
                    {IMediaInfoExtractor::PREVIEW_LIMIT, limit}});
}

// Returns the result whatever its status, so tests that expect a failure use this one and not
// Analysed. Each call makes its own extractor, so no state passes from one analysis to the next.
ExtractionResult Analyse(const std::string& path, const Property& request = PreviewRequest())
{
    // No one raises this token: the call blocks until the analysis ends by itself.
    const CancelToken cancel;
    return CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE)->Extract(path, request, cancel);
}

// For sources that must succeed. A wrong status is recorded with EXPECT, because gtest's ASSERT
// macros return without a value and cannot stand in a function that returns one. The test
// therefore goes on, and the caller has to check the pointer before using it.
boost::intrusive_ptr<const MediaSourceInfo> Analysed(const std::string& path,
                                                     const Property& request = PreviewRequest())
{
    const ExtractionResult result = Analyse(path, request);
    EXPECT_EQ(result.status, ExtractionResult::STATUS_OK) << result.reason;
    return result.info;
}

// Each stream as kind:codec, video with its size.
std::vector<std::string> StreamSummary(const MediaSourceInfo& source)
{
    std::vector<std::string> summary;
    for (std::size_t index = 0; index < source.GetStreamCount(); ++index) {
        const Property& stream = source.GetStreamDescription(index);
        std::string line = stream.GetName() + ":" + stream[IFormatCodec::TAG_CODEC_ID].GetString();
        // The size is added for video alone, so an H.264 stream ends in ":h264:320x240" while a
        // sound stream stops after its codec, as in ":aac".
        if (stream.GetName() == IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO)
            line += ":" + std::to_string(stream[IFormatCodecVideo::TAG_WIDTH].GetInt64()) + "x" +
                    std::to_string(stream[IFormatCodecVideo::TAG_HEIGHT].GetInt64());
        summary.push_back(line);
    }
    return summary;
}

typedef std::array<int, 3> Rgb;

// Reads one pixel from the packed preview bytes, three to a pixel with red first. A position
// beyond the data makes at() throw, which gtest reports as a failure, instead of reading foreign
// memory.
Rgb PreviewPixel(const MediaSourceInfo& source, int x, int y)
{
    const Property& tree = source.GetProperty();
    const std::string data = tree[MediaSourceInfo::PREVIEW_DATA].GetString();
    // Rows are linesize bytes apart. With a linesize of 255, pixel 42,32 starts at 32 * 255 + 42 *
    // 3 = 8286, and the last pixel 84,63 starts at 16317 and ends with byte 16319 of 16320.
    const std::size_t at = static_cast<std::size_t>(y * tree[MediaSourceInfo::PREVIEW_LINESIZE].GetInt64() + x * 3);
    // Plain char may be signed, and then a byte of 254 would read as -2; the cast keeps the
    // channels in 0 to 255.
    return {static_cast<unsigned char>(data.at(at)), static_cast<unsigned char>(data.at(at + 1)),
            static_cast<unsigned char>(data.at(at + 2))};
}

// Each channel may be off by 12, since lossy coding, colour conversion and scaling shift values a
// little: an expected 254 accepts 242 and up, an expected 0 accepts up to 12.
void ExpectPixel(const MediaSourceInfo& source, int x, int y, const Rgb& expected)
{
    const Rgb pixel = PreviewPixel(source, x, y);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixel[channel], expected[channel], 12) << "pixel " << x << "," << y << " channel " << channel;
}

// Copies as std::string, so that the expected lines below can be put together with +.
const std::string kVideo = IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO;
const std::string kAudio = IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO;
const std::string kSubtitle = MediaSourceInfo::TAG_FORMAT_CODEC_SUBTITLE;
const Rgb kBlack = {0, 0, 0};

// One row of the parameterised test: a fixture and all that its analysis must tell.
struct FixtureCase {
    std::string fixture;
    std::string formatId;
    Ordane::avTime duration;  // avTimeNone: the media does not tell
    // In the form StreamSummary gives. The vectors are compared whole, so the order and number of
    // the streams count too.
    std::vector<std::string> streams;
    // Whether preview data must be there. False demands that the child is absent, not merely
    // empty.
    bool preview;
};

// gtest prints a parameter through this operator, which it finds because it stands in the
// namespace of the type; without it a failure would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const FixtureCase& c)
{
    return out << c.fixture;
}

// Needs no set-up of its own; it only ties the parameter type to the test.
class FixtureAnalysisTest : public ::testing::TestWithParam<FixtureCase> {
};

} // namespace

TEST_P(FixtureAnalysisTest, TellsFormatDurationStreamsAndPreview)
{
    const FixtureCase& c = GetParam();
    const std::string path = MediaFixture(c.fixture);
    // Uses the default preview request, without which the preview check further down could not
    // hold for any row.
    const auto source = Analysed(path);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetSourcePath(), path);
    EXPECT_EQ(source->GetFormatId(), c.formatId);
    EXPECT_EQ(source->GetFileSize(), static_cast<long long>(boost::filesystem::file_size(path)));
    // avTimeNone marks an unknown duration and is no point in time, so it is compared exactly and
    // not within the tolerance.
    if (c.duration == Ordane::avTimeNone) {
        EXPECT_EQ(source->GetDuration(), Ordane::avTimeNone);
    } else {
        EXPECT_NEAR(source->GetDuration(), c.duration, kToleranceUs);
    }
    EXPECT_EQ(StreamSummary(*source), c.streams);
    EXPECT_EQ(source->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA), c.preview);
    for (std::size_t index = 0; index < source->GetStreamCount(); ++index) {
        const Property& stream = source->GetStreamDescription(index);
        // Streams carry a duration of their own, which has to agree with that of the file. For a
        // source without a duration, such as the PNG, nothing is asked of the streams.
        if (c.duration != Ordane::avTimeNone) {
            EXPECT_NEAR(stream[MediaSourceInfo::DURATION].GetInt64(), c.duration, kToleranceUs) << index;
        }
        // A stream info made for copying, with no effects, must lead back to the very description
        // it was made from, child for child.
        EXPECT_EQ(GetOriginalFormatCodec(source->GetStreamInfo(index, StreamInfoBase::TRANSCODING_MODE_COPY,
                                                               StreamInfoBase::s_efxEmpty)),
                  stream);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureAnalysisTest,
    ::testing::Values(
        FixtureCase{
            "h264_aac.mp4", "mov,mp4,m4a,3gp,3g2,mj2", 2000000, {kVideo + ":h264:320x240", kAudio + ":aac"}, true},
        FixtureCase{"sine.mp3", "mp3", 2000000, {kAudio + ":mp3"}, false},
        FixtureCase{"video_only.mkv", "matroska,webm", 2000000, {kVideo + ":h264:320x240"}, true},
        FixtureCase{"multitrack.mkv",
                    "matroska,webm",
                    2000000,
                    {kVideo + ":h264:320x240", kAudio + ":aac", kAudio + ":vorbis", kSubtitle + ":subrip",
                     kSubtitle + ":subrip"},
                    true},
        FixtureCase{"red.mp4", "mov,mp4,m4a,3gp,3g2,mj2", 1000000, {kVideo + ":h264:320x180"}, true},
        // The cover picture is the preview, not a stream.
        FixtureCase{"cover.mp3", "mp3", 2000000, {kAudio + ":mp3"}, true},
        FixtureCase{"logo.png", "png_pipe", Ordane::avTimeNone, {kVideo + ":png:48x32"}, true}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
        // gtest accepts only letters, digits and underscores in a parameter name, so
        // "h264_aac.mp4" becomes "h264_aac_mp4". Names must stay distinct after this: two fixtures
        // that differ only in punctuation would clash.
        std::string name = info.param.fixture;
        // The cast to unsigned char is needed because isalnum is undefined for negative values
        // other than EOF.
        for (char& character : name)
            character = std::isalnum(static_cast<unsigned char>(character)) ? character : '_';
        return name;
    });

// Sends an empty request, so the same analysis also shows that no preview is made unless one is
// asked for.
TEST(MediaAnalysisTest, TellsEachTracksLanguageTitleSoundAndBitrate)
{
    const auto source = Analysed(MediaFixture("multitrack.mkv"), Property(""));
    ASSERT_TRUE(source);
    ASSERT_EQ(source->GetStreamCount(), 5u);
    // Row i describes stream i. An empty text or a 0 stands for a child that is absent, which
    // reads as just that value. The French title is split into two literals because the "a" after
    // \xa7 would otherwise be taken as a further hex digit.
    const struct {
        std::string language, title;
        long long sampleRate;
    } tracks[] = {{"", "", 0}, {"eng", "Main mix", 44100}, {"ger", "Kommentar", 48000},
                  {"eng", "English", 0}, {"fre", "Fran\xc3\xa7" "ais", 0}};
    for (std::size_t index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        const Property& stream = source->GetStreamDescription(index);
        EXPECT_EQ(stream[MediaSourceInfo::STREAM_INDEX].GetInt64(), static_cast<long long>(index));
        const Property& metadata = stream[IFormat::TAG_METADATA];
        // Checks presence as well as value: a stream without a language must not carry an empty
        // language tag, which reading the value alone could not tell apart.
        EXPECT_EQ(metadata.ChildExists(IFormatCodec::TAG_LANGUAGE), !tracks[index].language.empty());
        EXPECT_EQ(metadata[IFormatCodec::TAG_LANGUAGE].GetString(), tracks[index].language);
        EXPECT_EQ(metadata[IFormatFile::TAG_TITLE].GetString(), tracks[index].title);
        EXPECT_EQ(stream[IFormatCodecAudio::TAG_SAMPLE_RATE].GetInt64(), tracks[index].sampleRate);
    }
    EXPECT_EQ(source->GetStreamDescription(1)[IFormatCodecAudio::TAG_LAYOUT].GetString(), "mono");
    const Property& video = source->GetStreamDescription(0);
    // The inner parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(video[IFormatCodecVideo::TAG_FPS].GetRatio(), (Ordane::Core::Ratio{25, 1}));
    EXPECT_FALSE(source->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA));
    // Matroska keeps no bitrate per stream: it is measured (below), and a lone stream's is the whole file's.
    EXPECT_GT(video[IFormatCodec::TAG_BITRATE].GetInt64(), 0);
    const auto lone = Analysed(MediaFixture("video_only.mkv"), Property(""));
    ASSERT_TRUE(lone);
    EXPECT_GT(lone->GetStreamDescription(0)[IFormatCodec::TAG_BITRATE].GetInt64(), 0);
    const auto mp4 = Analysed(MediaFixture("h264_aac.mp4"), Property(""));
    ASSERT_TRUE(mp4);
    // Accepts 91000 to 101000 bits per second for the AAC track.
    EXPECT_NEAR(mp4->GetStreamDescription(1)[IFormatCodec::TAG_BITRATE].GetInt64(), 96000, 5000);
}

TEST(MediaAnalysisTest, ABitrateTheContainerDoesNotStateIsMeasuredFromThePacketsOrLeftUnknown)
{
    // The MPEG-4 file states its streams' bitrates; the Matroska files hold the same video encoded alike, and AAC at
    // 96 kb/s; the DVD's MPEG-2 video is encoded at 400 kb/s and its MP2 sound states 128 kb/s.
    const auto mp4 = Analysed(MediaFixture("h264_aac.mp4"));
    ASSERT_TRUE(mp4);
    // Serves as the yardstick for the same video in the Matroska files, so the table below needs
    // no fixed number for it.
    const long long video = mp4->GetStreamDescription(0)[IFormatCodec::TAG_BITRATE].GetInt64();
    ASSERT_GT(video, 0);
    const struct {
        std::string fixture;
        // 0: none is told.
        std::vector<long long> bitrates;
        // A share of the expected bitrate: 0.05 of 96000 allows 4800 either way, and 0.2 of 400000
        // allows 80000, that is 320000 to 480000.
        double tolerance;
    } cases[] = {
        {"two_languages.mkv", {video, 96000, 96000, 0, 0}, 0.05},
        {"multitrack.mkv", {video, 96000}, 0.05},
        {"dvd", {400000, 128000}, 0.2},
        // A raw stream's packets tell no time, and the file no duration.
        {"no_timestamps.h264", {0}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fixture);
        const auto source = Analysed(MediaFixture(c.fixture));
        ASSERT_TRUE(source);
        // A row may list fewer bitrates than the source has streams: multitrack.mkv has five and
        // only its first two are checked. More bitrates than streams would index past the end,
        // hence the assertion.
        ASSERT_GE(source->GetStreamCount(), c.bitrates.size());
        for (std::size_t i = 0; i < c.bitrates.size(); ++i) {
            SCOPED_TRACE(i);
            const Property& stream = source->GetStreamDescription(i);
            // An unknown bitrate must show as a missing child, so that users of the tree cannot
            // take 0 for a measured value. For such a row the next check compares 0 with 0 at a
            // tolerance of 0.
            ASSERT_EQ(stream.ChildExists(IFormatCodec::TAG_BITRATE), c.bitrates[i] > 0) << "never 0";
            EXPECT_NEAR(stream[IFormatCodec::TAG_BITRATE].GetInt64(), c.bitrates[i], c.bitrates[i] * c.tolerance);
        }
    }
}

// Scaling keeps the picture's proportions: 320x180 at 85 columns needs 85 * 180 / 320 = 47.8, so
// 48 rows, and the remaining 16 of 64 are shared out as two bars of 8.
TEST(MediaAnalysisTest, ThePreviewIsTheWholePictureInTheAskedSizeWithBlackBars)
{
    const auto source = Analysed(MediaFixture("red.mp4"));
    ASSERT_TRUE(source);
    const Property& tree = source->GetProperty();
    EXPECT_EQ(tree[MediaSourceInfo::PREVIEW_WIDTH].GetInt64(), 85);
    EXPECT_EQ(tree[MediaSourceInfo::PREVIEW_HEIGHT].GetInt64(), 64);
    // 85 pixels of three bytes: rows follow each other without padding, so the data is exactly 255
    // * 64 = 16320 bytes.
    EXPECT_EQ(tree[MediaSourceInfo::PREVIEW_LINESIZE].GetInt64(), 255);
    EXPECT_EQ(tree[MediaSourceInfo::PREVIEW_DATA].GetString().size(), 255u * 64);
    // 320x180 fills 85x48 in the middle; 8 rows above and below are black.
    for (int y : {0, 7, 56, 63})
        ExpectPixel(*source, 42, y, kBlack);
    // The centre, then the first and the last pixel of the picture area, which spans columns 0 to
    // 84 and rows 8 to 55. Together with rows 7 and 56 above this pins both edges to the exact
    // row.
    for (const std::array<int, 2> at : {std::array<int, 2>{42, 32}, {0, 8}, {84, 55}})
        ExpectPixel(*source, at[0], at[1], {254, 0, 0});

    // A square cover picture: black bars left and right.
    const auto cover = Analysed(MediaFixture("cover.mp3"));
    ASSERT_TRUE(cover);
    for (int x : {0, 9, 75, 84})
        ExpectPixel(*cover, x, 32, kBlack);
    // The first fixture is pure red and this one blue, so swapped colour channels would show in
    // both.
    ExpectPixel(*cover, 42, 32, {0, 0, 254});
}

// The file lasts 2 s, so the position is that percentage of 2000 ms, cut down to the limit if it
// lies beyond it.
TEST(MediaAnalysisTest, ThePreviewIsTakenAtItsPercentButNoLaterThanItsLimit)
{
    const std::string path = MediaFixture("h264_aac.mp4");
    // Gives the raw preview bytes for one position, or an empty string if the analysis failed.
    // Comparing bytes is enough to tell whether two requests took the same picture.
    const auto preview = [&path](long long percent, long long limit) {
        const auto source = Analysed(path, PreviewRequest(percent, limit));
        return source ? source->GetProperty()[MediaSourceInfo::PREVIEW_DATA].GetString() : std::string();
    };
    const std::string start = preview(0, 60000);
    // Two failed previews would both be empty and compare equal below, so the first one must hold
    // data.
    ASSERT_FALSE(start.empty());
    EXPECT_NE(preview(90, 60000), start);
    // A limit of 0 pulls the position from 1800 ms back to the start.
    EXPECT_EQ(preview(90, 0), start);
    // 90 % is 1800 ms and 95 % is 1900 ms; the limit brings the second down to 1800, so both show
    // the same picture.
    EXPECT_EQ(preview(90, 1800), preview(95, 1800));

    // A width without a height is no preview request: the analysis still succeeds and just leaves
    // the preview out.
    for (const Property& request : {Property(""), Request({{IMediaInfoExtractor::PREVIEW_WIDTH, 85}})}) {
        const auto source = Analysed(path, request);
        ASSERT_TRUE(source);
        EXPECT_FALSE(source->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA));
    }
}

// Bad sources end with a clear status and a warning naming them, and cost only their own analysis.
TEST(MediaAnalysisTest, BadSourcesFailAloneWithTheirReason)
{
    const std::string folder = TemporaryDirectory();
    const std::string script = folder + "/script.mp4";
    // A playlist under a media file's name, pointing at a good file. It must be refused and not
    // followed, or analysing one path would read another. The temporary stream closes at the end
    // of the statement, so the text is on disk before the analysis starts.
    std::ofstream(script) << "ffconcat version 1.0\nfile '" << MediaFixture("h264_aac.mp4") << "'\n";
    const std::string pipe = folder + "/pipe.mp4";
    // Opening a pipe for reading normally waits for a writer, and here none ever comes. The
    // analysis has to refuse the path by its file type, or this test would hang until its wait
    // runs out.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    boost::filesystem::create_directory(folder + "/empty folder");
    // The reason is only a part of the text to expect; it is looked for in the result and again in
    // the logged warning.
    const struct {
        std::string path;
        ExtractionResult::Status status;
        std::string reason;
    } bad[] = {
        {folder + "/missing.mp4", ExtractionResult::STATUS_OPEN_FAILED, "No such file or directory"},
        {MediaFixture("h264_aac.mp4") + "/below.mp4", ExtractionResult::STATUS_OPEN_FAILED, "Not a directory"},
        {MediaFixture("empty.mp4"), ExtractionResult::STATUS_OPEN_FAILED, "Cannot open the media file"},
        {MediaFixture("text.mp4"), ExtractionResult::STATUS_OPEN_FAILED, "Invalid data found when processing input"},
        {script, ExtractionResult::STATUS_OPEN_FAILED, "Cannot open the media file"},
        {pipe, ExtractionResult::STATUS_OPEN_FAILED, "is not a regular file"},
        {folder + "/empty folder", ExtractionResult::STATUS_OPEN_FAILED, "holds no DVD title"},
        {MediaFixture("truncated.mp4"), ExtractionResult::STATUS_DAMAGED, "ends before its media data"},
        {MediaFixture("subtitles.srt"), ExtractionResult::STATUS_DAMAGED, "holds no audio or video stream"},
        {"", ExtractionResult::STATUS_OPEN_FAILED, "it has no name"},
    };
    // Names that are only names: each is a copy of a good file.
    std::vector<std::string> good;
    for (const std::string name : {"with space.mp4", "clip:1.mp4", "take#2.mp4", "bad\xff\xfe name.mp4", "-x.mp4"}) {
        // The names hold a space, a colon, a hash sign, bytes that are not valid UTF-8 and a
        // leading dash. Each path has to reach the analysis and come back byte for byte.
        good.push_back(folder + "/" + name);
        boost::filesystem::copy_file(MediaFixture("h264_aac.mp4"), good.back());
    }

    WarningRecorder warnings;
    // Declared before the queue, which keeps a plain pointer to it: locals are destroyed in
    // reverse order, so the queue stops its workers while the reports still exist.
    ExtractionReports reports;
    const auto queue = MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE));
    queue->RegisterEventHandler(&reports);
    for (const auto& source : bad)
        queue->Add("bad " + source.path, source.path, PreviewRequest());
    for (const std::string& path : good)
        queue->Add("good " + path, path, PreviewRequest());
    // Ten bad and five good sources make fifteen reports. One that blocked its worker or ended it
    // would leave the count short.
    ASSERT_TRUE(reports.WaitFor(std::size(bad) + good.size()));

    // Reports are looked up by key, so the order in which the analyses finish does not matter. A
    // key that never reported makes at() throw below.
    std::map<std::string, ExtractionResult> results;
    for (const auto& report : reports.Get())
        results[report.first] = report.second;
    for (const auto& source : bad) {
        SCOPED_TRACE(source.path);
        const ExtractionResult& result = results.at("bad " + source.path);
        EXPECT_EQ(result.status, source.status);
        EXPECT_NE(result.reason.find(source.reason), std::string::npos) << result.reason;
        EXPECT_FALSE(result.info);
        // The path and the reason must stand in the same search, so a warning that names the
        // source but not its trouble does not pass. An empty string means that none was found.
        EXPECT_NE(warnings.Find({"Cannot analyse the media source [" + source.path + "]", source.reason}), "");
    }
    for (const std::string& path : good) {
        SCOPED_TRACE(path);
        const ExtractionResult& result = results.at("good " + path);
        ASSERT_EQ(result.status, ExtractionResult::STATUS_OK) << result.reason;
        EXPECT_EQ(result.info->GetSourcePath(), path);
        EXPECT_EQ(result.info->GetStreamCount(), 2u);
        // The path must also survive into the stream info, from which later work finds its file
        // again.
        EXPECT_EQ(GetSourceFilePath(result.info->GetStreamInfo(1, StreamInfoBase::TRANSCODING_MODE_COPY, {})), path);
    }
}

TEST(MediaAnalysisTest, AnUnreadableFileFailsToOpen)
{
    // Root reads files whatever their permission bits say, so as root the open would succeed and
    // the test would fail.
    REELFORGE_SKIP_IF_ROOT();
    const std::string path = TemporaryDirectory() + "/locked.mp4";
    // Works on a copy, since the permissions are taken away next and the shared fixture has to
    // stay readable.
    boost::filesystem::copy_file(MediaFixture("h264_aac.mp4"), path);
    ::chmod(path.c_str(), 0);
    const ExtractionResult result = Analyse(path);
    EXPECT_EQ(result.status, ExtractionResult::STATUS_OPEN_FAILED);
    EXPECT_NE(result.reason.find("Permission denied"), std::string::npos) << result.reason;
}

TEST(MediaAnalysisTest, ADvdFolderIsItsLongestTitleSetReadAsOneSource)
{
    const std::string root = MediaFixture("dvd");
    const std::string folder = root + "/VIDEO_TS";
    // The parts in playing order. VTS_01_0.VOB lies in the same folder but holds the menu, so it
    // must not appear here.
    const std::vector<std::string> title = {folder + "/VTS_01_1.VOB", folder + "/VTS_01_2.VOB"};
    for (const std::string& path : {folder, root}) {
        SCOPED_TRACE(path);
        const auto source = Analysed(path);
        ASSERT_TRUE(source);
        // The source keeps the path it was asked for, be it the VIDEO_TS folder or the one above
        // it, and not the path of a part.
        EXPECT_EQ(source->GetSourcePath(), path);
        EXPECT_EQ(source->GetFormatId(), "mpeg");
        EXPECT_EQ(source->GetFileSize(), static_cast<long long>(boost::filesystem::file_size(title[0]) +
                                                                boost::filesystem::file_size(title[1])));
        // The title set's two seconds, not its first part's one, the menu's half or the other set's; a program
        // stream's duration is read from its time stamps, which end a frame early.
        EXPECT_NEAR(source->GetDuration(), 2000000, 2 * kToleranceUs);
        EXPECT_EQ(StreamSummary(*source), (std::vector<std::string>{kVideo + ":mpeg2video:352x240", kAudio + ":mp2"}));
        // Whoever reads the title later has to join exactly these files in exactly this order.
        const Property& files = source->GetProperty()[MediaSourceInfo::DVD_TITLE_FILES];
        ASSERT_EQ(files.Count(), 2u);
        EXPECT_EQ(files[0].GetString(), title[0]);
        EXPECT_EQ(files[1].GetString(), title[1]);
        EXPECT_TRUE(source->GetProperty().ChildExists(MediaSourceInfo::PREVIEW_DATA));
    }

    // Names in small letters are the same files; a folder of menus alone holds no title.
    const std::string lower = TemporaryDirectory() + "/lower";
    const std::string menus = TemporaryDirectory() + "/menus";
    boost::filesystem::create_directories(lower);
    boost::filesystem::create_directories(menus);
    // The folder is not called VIDEO_TS either: the title files in it are what make it a DVD.
    boost::filesystem::copy_file(title[0], lower + "/vts_01_1.vob");
    boost::filesystem::copy_file(title[1], lower + "/vts_01_2.vob");
    boost::filesystem::copy_file(folder + "/VTS_01_0.VOB", menus + "/VTS_01_0.VOB");
    const auto source = Analysed(lower);
    ASSERT_TRUE(source);
    EXPECT_NEAR(source->GetDuration(), 2000000, 2 * kToleranceUs);
    // Uses Analyse, because Analysed would record the wanted failure as an error.
    EXPECT_EQ(Analyse(menus).status, ExtractionResult::STATUS_OPEN_FAILED);
}

TEST(MediaAnalysisTest, AnEncryptedDvdIsReportedAsCopyProtected)
{
    const std::string folder = TemporaryDirectory() + "/VIDEO_TS";
    boost::filesystem::create_directories(folder);
    for (const char* name : {"VTS_01_1.VOB", "VTS_01_2.VOB"})
        boost::filesystem::copy_file(MediaFixture(std::string("dvd/VIDEO_TS/") + name), folder + "/" + name);
    // Mark the first video packet as scrambled, as on a CSS disc.
    std::fstream vob(folder + "/VTS_01_1.VOB", std::ios::in | std::ios::out | std::ios::binary);
    // Four DVD sectors of 2048 bytes, room enough to find the first video packet without reading
    // the whole file.
    std::string head(2048 * 4, '\0');
    vob.read(&head[0], static_cast<std::streamsize>(head.size()));
    // 00 00 01 E0 is the start code of an MPEG video packet. The length is passed because the
    // literal begins with zero bytes, at which a string made from the bare pointer would end at
    // once.
    const std::size_t pes = head.find(std::string("\0\0\1\xe0", 4));
    ASSERT_NE(pes, std::string::npos);
    // Four bytes of start code and two of packet length come first, so offset 6 is the flag byte
    // with the scrambling bits. The seek is also what allows a file stream to change from reading
    // to writing.
    vob.seekp(static_cast<std::streamoff>(pes + 6));
    vob.put(static_cast<char>(head[pes + 6] | 0x10));
    // Closing writes the changed byte to disk; the analysis opens the file by itself and would
    // otherwise find it unmarked.
    vob.close();

    WarningRecorder warnings;
    const ExtractionResult result = Analyse(folder);
    EXPECT_EQ(result.status, ExtractionResult::STATUS_COPY_PROTECTED);
    EXPECT_NE(warnings.Find({"[" + folder + "]", "encrypted"}), "");
}

// The flag turns the rule about streams around: video and sound are left out even where the file
// has them, and subtitles alone are enough.
TEST(MediaAnalysisTest, ASubtitleFileGivesItsSubtitleStreamsOnly)
{
    const struct {
        std::string fixture;
        std::vector<std::string> streams;
    } files[] = {
        {"subtitles.srt", {kSubtitle + ":subrip"}},
        {"subtitles.ass", {kSubtitle + ":ass"}},
        {"multitrack.mkv", {kSubtitle + ":subrip", kSubtitle + ":subrip"}},
    };
    const Property subtitleFile = Request({}, true);
    for (const auto& file : files) {
        SCOPED_TRACE(file.fixture);
        const std::string path = MediaFixture(file.fixture);
        const auto source = Analysed(path, subtitleFile);
        ASSERT_TRUE(source);
        EXPECT_EQ(StreamSummary(*source), file.streams);
        // The stream is numbered among the subtitles only: index 0 in multitrack.mkv is now a
        // subtitle, though the file's first stream is video.
        const auto stream = source->GetStreamInfo(0, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, {});
        EXPECT_TRUE(dynamic_cast<const StreamInfoSubtt*>(stream.get()));
        EXPECT_EQ(GetSourceFilePath(stream), path);
    }
    // The counterpart of subtitles.srt in the bad sources: a good video fails here because it
    // lacks the one kind of stream that was asked for.
    const ExtractionResult video = Analyse(MediaFixture("h264_aac.mp4"), subtitleFile);
    EXPECT_EQ(video.status, ExtractionResult::STATUS_DAMAGED);
    EXPECT_NE(video.reason.find("holds no subtitle stream"), std::string::npos) << video.reason;
}

// Create returns the source itself and takes no extractor or token, so a failure reaches the
// caller as an exception and not as a status.
TEST(MediaAnalysisTest, AWatermarkPictureIsAnalysedOnTheCallingThread)
{
    const auto source = MediaSourceInfo::Create(MediaFixture("logo.png"), Property(""));
    ASSERT_TRUE(source);
    const boost::intrusive_ptr<StreamInfoBase> stream =
        source->GetStreamInfo(0, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, StreamInfoBase::s_efxEmpty);
    ASSERT_TRUE(dynamic_cast<const StreamInfoVideo*>(stream.get()));
    stream->SetId("watermark");
    EXPECT_EQ(stream->GetId(), "watermark");
    // Giving the stream an id must not disturb the description it came from.
    EXPECT_EQ(GetOriginalFormatCodec(stream)[IFormatCodecVideo::TAG_WIDTH].GetInt64(), 48);
    // A picture has one stream; an index past the last gives a null pointer, not an exception.
    EXPECT_FALSE(source->GetStreamInfo(1, StreamInfoBase::TRANSCODING_MODE_TRANSCODE, StreamInfoBase::s_efxEmpty));

    try {
        MediaSourceInfo::Create(MediaFixture("text.mp4"), Property(""));
        // Reached only if Create did not throw. FAIL leaves the test by returning, so the handler
        // below does not catch it.
        FAIL() << "a text file was analysed";
    } catch (const Ordane::Core::IOException& e) {
        EXPECT_NE(std::string(e.what()).find("[" + MediaFixture("text.mp4") + "]"), std::string::npos) << e.what();
    }
}

// The MP3 does hold a cover picture, but that counts as its preview and not as a stream, so the
// file as a whole is no picture.
TEST(MediaAnalysisTest, OnlyAnImageThatDecodesIsASingleDecodablePicture)
{
    const struct {
        const char* fixture;
        bool picture;
    } cases[] = {{"logo.png", true}, {"quadrants.png", true}, {"h264_aac.mp4", false}, {"cover.mp3", false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(row.fixture);
        EXPECT_EQ(IsSingleDecodablePicture(*MediaSourceInfo::Create(MediaFixture(row.fixture), Property(""))),
                  row.picture);
    }
}

// The whole name has to match: "VIDEO_TS2" begins with the right text and is still refused, as is
// an empty name.
TEST(MediaAnalysisTest, AVideoTsFolderNameMatchesInTheLetterCaseAsked)
{
    const struct {
        const char* name;
        LetterCase letterCase;
        bool matches;
    } cases[] = {{"VIDEO_TS", LetterCase::Any, true},    {"video_ts", LetterCase::Any, true},
                 {"Video_Ts", LetterCase::Any, true},    {"VIDEO_TS", LetterCase::Exact, true},
                 {"video_ts", LetterCase::Exact, false}, {"AUDIO_TS", LetterCase::Any, false},
                 {"VIDEO_TS2", LetterCase::Any, false},  {"", LetterCase::Any, false}};
    for (const auto& row : cases) {
        // Some names stand in the table once for each letter case, so the trace tells which of the
        // two rows failed.
        SCOPED_TRACE(std::string(row.name) + (row.letterCase == LetterCase::Exact ? " exactly" : " in any case"));
        EXPECT_EQ(IsVideoTsFolderName(row.name, row.letterCase), row.matches);
    }
}
