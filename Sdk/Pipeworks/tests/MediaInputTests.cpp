/*
 * Opens fixtures, copies of them under awkward names and small hand-written scripts with
 * MediaInput, and checks what it reports or how it refuses. An input is constructed first, then
 * FindStreamInfo gathers the stream details, and after that come the questions and the packet
 * reading. Reading moves a position inside the input that ReadPacket, Seek and MeasureBitrates
 * share, so their order matters in the bitrate test. Files made by the tests go into the temporary
 * directory, leaving the fixtures unchanged.
 */
#include <atomic>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using namespace Ordane::Testing;
using Ordane::Core::IOException;

namespace {

// Replaces an existing file, so different tests can use the same name.
std::string CopyOfFixture(const std::string& fixture, const std::string& name)
{
    const std::string path = TemporaryDirectory() + "/" + name;
    boost::filesystem::copy_file(MediaFixture(fixture), path, boost::filesystem::copy_options::overwrite_existing);
    return path;
}

std::string WriteFile(const std::string& name, const std::string& text)
{
    const std::string path = TemporaryDirectory() + "/" + name;
    // The temporary stream closes at the end of the statement, so the text is complete on disk
    // before the path is handed on.
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// Covers both the constructor and FindStreamInfo, as a file may be refused at either step. An
// empty string means that it opened. Exceptions other than IOException are not caught and fail the
// calling test.
std::string OpenFailure(const std::string& path)
{
    try {
        MediaInput input(path);
        input.FindStreamInfo();
    } catch (const IOException& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(MediaInputTest, TellsTheContainerAndEachStream)
{
    MediaInput input(MediaFixture("multitrack.mkv"));
    input.FindStreamInfo();
    EXPECT_EQ(input.GetFormatName(), "matroska,webm");
    // In microseconds: two seconds, give or take 50 ms.
    EXPECT_NEAR(input.GetDuration(), 2000000, 50000);
    ASSERT_EQ(input.GetStreamCount(), 5);

    const MediaStreamParameters video = input.GetStreamParameters(0);
    EXPECT_EQ(video.kind, MediaStreamParameters::KIND_VIDEO);
    EXPECT_EQ(video.codecName, "h264");
    EXPECT_EQ(video.width, 320);
    EXPECT_EQ(video.height, 240);
    EXPECT_EQ(video.frameRate, (Ordane::Core::Ratio{25, 1}));
    EXPECT_FALSE(video.attachedPicture);

    // The bytes c3 a7 are the UTF-8 form of the cedilla letter in the French title. That literal
    // is split because the "a" that follows is itself a hexadecimal digit and would be read as
    // part of the escape.
    const struct {
        int index;
        MediaStreamParameters::Kind kind;
        std::string codec, language, title;
    } tracks[] = {
        {1, MediaStreamParameters::KIND_AUDIO, "aac", "eng", "Main mix"},
        {2, MediaStreamParameters::KIND_AUDIO, "vorbis", "ger", "Kommentar"},
        {3, MediaStreamParameters::KIND_SUBTITLE, "subrip", "eng", "English"},
        {4, MediaStreamParameters::KIND_SUBTITLE, "subrip", "fre", "Fran\xc3\xa7" "ais"},
    };
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.index);
        const MediaStreamParameters stream = input.GetStreamParameters(track.index);
        EXPECT_EQ(stream.kind, track.kind);
        EXPECT_EQ(stream.codecName, track.codec);
        EXPECT_EQ(stream.metadata.at("language"), track.language);
        EXPECT_EQ(stream.metadata.at("title"), track.title);
    }
    const struct {
        int index, sampleRate;
    } sounds[] = {{1, 44100}, {2, 48000}};
    for (const auto& sound : sounds) {
        SCOPED_TRACE(sound.index);
        const MediaStreamParameters audio = input.GetStreamParameters(sound.index);
        EXPECT_EQ(audio.channels, 1);
        EXPECT_EQ(audio.channelLayout, 0x4u);  // front centre
        EXPECT_EQ(audio.sampleRate, sound.sampleRate);
    }
    // Five streams have the indexes 0 to 4, so 5 is the first one outside.
    EXPECT_THROW(input.GetStreamParameters(5), std::out_of_range);
}

TEST(MediaInputTest, ACoverPictureIsMarkedAndReadable)
{
    MediaInput input(MediaFixture("cover.mp3"));
    input.FindStreamInfo();
    ASSERT_EQ(input.GetStreamCount(), 2);
    EXPECT_EQ(input.GetStreamParameters(0).kind, MediaStreamParameters::KIND_AUDIO);
    EXPECT_TRUE(input.GetStreamParameters(1).attachedPicture);
    MediaPacket packet;
    // The sound stream has no picture, which is an ordinary answer of false and not an error. The
    // picture is available without reading through the file: no packet has been read so far.
    EXPECT_FALSE(input.GetAttachedPicture(0, packet));
    ASSERT_TRUE(input.GetAttachedPicture(1, packet));
    EXPECT_EQ(packet.GetStreamIndex(), 1);
}

// A file's name is only a name: never a protocol, a URL fragment or an image-sequence pattern.
TEST(MediaInputTest, AnyFileNameOpensThatFile)
{
    // Each name holds something FFmpeg or a URL parser could take for syntax, or bytes that are
    // not valid UTF-8. They are opened by full path here; a name that begins with a protocol is
    // the subject of the next test.
    const std::string names[] = {"with space.mp4", "clip:1.mp4", "take#2.mp4", "what?.mp4", "100%.mp4",
                                 "bad\xff\xfe.mp4", "http:x.mp4", "file:y.mp4"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        MediaInput input(CopyOfFixture("h264_aac.mp4", name));
        input.FindStreamInfo();
        EXPECT_EQ(input.GetStreamCount(), 2);
    }
    // FFmpeg's image reader takes %03d as a frame number and can treat * and [1] as wildcards. The
    // width of 48 shows that the picture itself was read.
    const std::string pictures[] = {"logo%03d.png", "logo*.png", "logo[1].png"};
    for (const std::string& name : pictures) {
        SCOPED_TRACE(name);
        MediaInput input(CopyOfFixture("logo.png", name));
        input.FindStreamInfo();
        ASSERT_EQ(input.GetStreamCount(), 1);
        EXPECT_EQ(input.GetStreamParameters(0).width, 48);
    }
}

TEST(MediaInputTest, ARelativeNameIsAFileOfTheCurrentFolder)
{
    // FFmpeg has a protocol called concat, so this name, given without a folder in front, would be
    // taken for a request to join files if it were passed on as it is.
    CopyOfFixture("h264_aac.mp4", "concat:clip.mp4");
    std::vector<char> previous(4096);
    ASSERT_TRUE(::getcwd(previous.data(), previous.size()));
    ASSERT_EQ(::chdir(TemporaryDirectory().c_str()), 0);
    std::string failure;
    // The exception is held back as text until the working directory is restored. The directory
    // belongs to the whole process, so leaving the test early would make later tests resolve
    // relative paths in the wrong folder.
    try {
        MediaInput input("concat:clip.mp4");
        input.FindStreamInfo();
        EXPECT_EQ(input.GetStreamCount(), 2);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    ASSERT_EQ(::chdir(previous.data()), 0);
    EXPECT_EQ(failure, "");
}

// Scripts and playlists that name other files are refused, so they cannot read anything but their own bytes.
TEST(MediaInputTest, RefusesMediaThatNamesOtherFiles)
{
    // A movie that exists and opens by itself, so a failure below comes from the refusal and not
    // from a broken reference.
    const std::string target = MediaFixture("h264_aac.mp4");
    const struct {
        std::string name, text;
    } files[] = {
        {"script.mp4", "ffconcat version 1.0\nfile '" + target + "'\n"},
        {"playlist.m3u8", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n" + target + "\n#EXT-X-ENDLIST\n"},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        const std::string path = WriteFile(file.name, file.text);
        const std::string failure = OpenFailure(path);
        EXPECT_NE(failure.find("Cannot open the media file [" + path + "]"), std::string::npos) << failure;
    }
    // An empty name gets its own message, as there would be no path to show between the brackets.
    EXPECT_NE(OpenFailure("").find("without a name"), std::string::npos);
    EXPECT_NE(OpenFailure(TemporaryDirectory() + "/missing.mp4").find("No such file or directory"),
              std::string::npos);
}

TEST(MediaInputTest, AnInterruptAbandonsTheReadInProgress)
{
    std::atomic<bool> stop{true};
    // Captures the flag by reference, so changing it later affects inputs that are already open.
    // The flag is declared first and therefore outlives them.
    const auto interrupt = [&stop] { return stop.load(); };
    try {
        MediaInput input(MediaFixture("h264_aac.mp4"), interrupt);
        FAIL() << "opened although interrupted";
    } catch (const IOException& e) {
        // This is FFmpeg's text for an operation ended by its interrupt callback, which tells the
        // case apart from a file that could not be read.
        EXPECT_NE(std::string(e.what()).find("Immediate exit requested"), std::string::npos) << e.what();
    }

    stop = false;
    MediaInput input(MediaFixture("h264_aac.mp4"), interrupt);
    input.FindStreamInfo();
    // Raised only after the file is open and examined, so that the second half tests reading
    // alone.
    stop = true;
    MediaPacket packet;
    // Some packets may already be buffered and still be delivered, so the read is repeated. The
    // loop must end in the exception; reaching the end of the file quietly would fail the test.
    EXPECT_THROW(
        {
            while (input.ReadPacket(packet)) {
            }
        },
        IOException);
}

TEST(MediaInputTest, JoinsFilesAsOneStream)
{
    const std::string folder = MediaFixture("dvd/VIDEO_TS/");
    MediaInput first(folder + "VTS_01_1.VOB");
    first.FindStreamInfo();
    // The two parts must appear as one file: the sizes add up, and one second each becomes two.
    MediaInput joined(std::vector<std::string>{folder + "VTS_01_1.VOB", folder + "VTS_01_2.VOB"});
    joined.FindStreamInfo();
    EXPECT_EQ(joined.GetFormatName(), "mpeg");
    EXPECT_EQ(joined.GetSize(), static_cast<long long>(boost::filesystem::file_size(folder + "VTS_01_1.VOB") +
                                                       boost::filesystem::file_size(folder + "VTS_01_2.VOB")));
    EXPECT_NEAR(first.GetDuration(), 1000000, 100000);
    EXPECT_NEAR(joined.GetDuration(), 2000000, 100000);

    // The vertical bar separates file names in FFmpeg's concat protocol. The file inside this
    // folder is a good one, so only the bar in its path can cause the refusal.
    const std::string piped = TemporaryDirectory() + "/a|b";
    boost::filesystem::create_directory(piped);
    boost::filesystem::copy_file(folder + "VTS_01_1.VOB", piped + "/VTS_01_1.VOB");
    EXPECT_THROW(MediaInput(std::vector<std::string>{piped + "/VTS_01_1.VOB"}), IOException);
    // A list without files is a mistake of the caller and not a failed read, hence the different
    // exception type.
    EXPECT_THROW(MediaInput(std::vector<std::string>{}), std::invalid_argument);
}

TEST(MediaInputTest, TheIndexTellsACutFileFromAWholeOne)
{
    MediaInput whole(MediaFixture("h264_aac.mp4"));
    whole.FindStreamInfo();
    // The index of an MP4 file records where the media data lies. In a whole file that end is
    // within the file's size; in a truncated one the index still points past the last byte, which
    // reveals the loss without reading the packets.
    EXPECT_GT(whole.GetIndexedDataEnd(), 0);
    EXPECT_LE(whole.GetIndexedDataEnd(), whole.GetSize());

    MediaInput cut(MediaFixture("truncated.mp4"));
    cut.FindStreamInfo();
    EXPECT_GT(cut.GetIndexedDataEnd(), cut.GetSize());
}

TEST(MediaInputTest, BitratesAreMeasuredFromThePacketsOfTheSpanAsked)
{
    // Over the whole file, the bitrates the MPEG-4 container states.
    MediaInput stated(MediaFixture("h264_aac.mp4"));
    stated.FindStreamInfo();
    const long long video = stated.GetStreamParameters(0).bitrate;
    const long long audio = stated.GetStreamParameters(1).bitrate;
    int packets = 0;
    MediaPacket packet;
    // Counts the packets of both streams, for use as a yardstick below. This leaves the input at
    // its end, so it has to be rewound before measuring.
    while (stated.ReadPacket(packet))
        ++packets;
    stated.Seek(0);
    // Sixty seconds and one packet more than the file holds: neither limit is reached, and the
    // whole file is measured. The results may differ by 2 percent from the stated values.
    const std::map<int, long long> whole = stated.MeasureBitrates({0, 1}, 60000000, packets + 1);
    ASSERT_EQ(whole.size(), 2u);
    EXPECT_NEAR(whole.at(0), video, video / 50);
    EXPECT_NEAR(whole.at(1), audio, audio / 50);

    // Half a second of the two reads about a quarter of the packets; only the audio's packets are counted.
    MediaInput input(MediaFixture("h264_aac.mp4"));
    input.FindStreamInfo();
    // Measuring starts at the current position and uses up the packets it reads, including those
    // of the stream not asked for.
    const std::map<int, long long> part = input.MeasureBitrates({1}, 500000, packets);
    EXPECT_EQ(part.size(), 1u);
    EXPECT_NEAR(part.at(1), audio, audio / 5);
    int left = 0;
    while (input.ReadPacket(packet))
        ++left;
    // A quarter read leaves about three quarters, and the bounds lie on either side of that: out
    // of 120 packets roughly 90 remain, between 80 and 100.
    EXPECT_GT(left, packets * 2 / 3);
    EXPECT_LT(left, packets * 5 / 6);

    // At most the packets allowed; a stream whose packets tell no time is left out.
    MediaInput counted(MediaFixture("h264_aac.mp4"));
    counted.FindStreamInfo();
    counted.MeasureBitrates({0, 1}, 60000000, 10);
    left = 0;
    while (counted.ReadPacket(packet))
        ++left;
    // The span is far longer than the file, so the limit of 10 packets is what ends the
    // measurement, and exactly that many are gone.
    EXPECT_EQ(left, packets - 10);
    MediaInput timeless(MediaFixture("no_timestamps.h264"));
    timeless.FindStreamInfo();
    // Without times there is no span to divide by, so the stream is missing from the result
    // instead of appearing with a rate of 0. Asking for a stream that does not exist is an error.
    EXPECT_TRUE(timeless.MeasureBitrates({0}, 60000000, 1000).empty());
    EXPECT_THROW(timeless.MeasureBitrates({1}, 60000000, 1000), std::out_of_range);
}
