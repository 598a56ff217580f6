/*
 * Makes small source files with the ffmpeg command, converts them with shipped presets and checks
 * what the output container holds beside the encoded streams: tags, a cover picture, an attached
 * font, and how many streams it accepts. The table from Cases drives the one test. A row goes from
 * ffmpeg command to source file, through RequestFor to a conversion, and its output is then
 * reopened with libavformat for the row's check. Rows that expect an error stop earlier, at the
 * error code and the absence of an output file.
 */
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
}

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/FindFontFile.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "Sdk/Pipeworks/TranscodingErrors.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// The context belongs to the OpenedFile in the test, so a check must not keep pointers into it
// after it returns.
typedef std::function<void(const AVFormatContext& output)> OutputCheck;

// One source a user meets, made by the ffmpeg command, converted with a shipped preset: the conversion fails with
// the code, or succeeds and the check passes on its output opened with libavformat.
struct OutputCase {
    std::string name;
    // The ffmpeg arguments that make the source, whose file name (its extension picks the muxer) follows them.
    std::string fixture;
    // A bare file name that the test places with OutputPath. Rows with the same fixture and source
    // share one file.
    std::string source;
    std::string preset;
    TranscodingErrors code;
    // Null in the rows that expect an error. A row with NO_ERROR_CODE must set it, because the
    // test calls it unconditionally and an empty std::function throws.
    OutputCheck check;
};

// Keeps a path with spaces as one argument of the shell command. The path itself must hold no
// single quote.
std::string Quoted(const std::string& path)
{
    return "'" + path + "'";
}

// Binary mode keeps the bytes from newline translation. A file that cannot be opened gives an
// empty string.
std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// With flags 0 the key must match whole, in either letter case. A missing tag gives an empty
// string, so a comparison fails without touching a null entry.
std::string Tag(const AVDictionary* tags, const char* key)
{
    const AVDictionaryEntry* tag = av_dict_get(tags, key, nullptr, 0);
    return tag ? tag->value : "";
}

// An output file opened and probed with libavformat; null when it cannot be.
class OpenedFile {
public:
    explicit OpenedFile(const std::string& path)
    {
        // When avformat_open_input fails it leaves the pointer null itself. Only a failed probe
        // needs the close, which also resets the pointer, so Get() is null after either failure.
        if (avformat_open_input(&m_context, path.c_str(), nullptr, nullptr) == 0 &&
            avformat_find_stream_info(m_context, nullptr) < 0)
            avformat_close_input(&m_context);
    }
    // avformat_close_input accepts a pointer to null, so a failed open needs no test here.
    ~OpenedFile() { avformat_close_input(&m_context); }
    // A copy would close the same context a second time.
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    const AVFormatContext* Get() const { return m_context; }

private:
    AVFormatContext* m_context = nullptr;
};

// Every stream of the source the analysis shows the user (cover pictures and attachments are not), enabled.
ConversionRequest RequestFor(const std::string& source, const std::string& preset, const std::string& output)
{
    ConversionRequest request;
    request.preset = ShippedPreset(preset);
    request.outputPath = output;
    MediaInput input(source);
    input.FindStreamInfo();
    for (int index = 0; index < input.GetStreamCount(); ++index) {
        const MediaStreamParameters stream = input.GetStreamParameters(index);
        const ConversionStream enabled = SourceStream(source, static_cast<unsigned int>(index));
        // A cover has the video kind too, so it fails this test and matches neither branch below.
        // The request thus leaves it out, and a cover in the output has to be carried over by the
        // conversion itself.
        if (stream.kind == MediaStreamParameters::KIND_VIDEO && !stream.attachedPicture)
            request.videoStreams.push_back(enabled);
        else if (stream.kind == MediaStreamParameters::KIND_AUDIO)
            request.audioStreams.push_back(enabled);
        else if (stream.kind == MediaStreamParameters::KIND_SUBTITLE)
            request.subtitleStreams.push_back(enabled);
    }
    return request;
}

// Gives the first match in stream order, or null. The stream stays owned by the file's context.
const AVStream* FirstStreamWhere(const AVFormatContext& file, const std::function<bool(const AVStream&)>& wanted)
{
    for (unsigned int i = 0; i < file.nb_streams; ++i) {
        if (wanted(*file.streams[i]))
            return file.streams[i];
    }
    return nullptr;
}

// A music file's tags, and its cover, a 64x64 picture.
const char kTaggedMusic[] =
    "-f lavfi -i sine=frequency=440:sample_rate=44100:duration=1 -f lavfi -i color=c=blue:size=64x64:duration=1"
    " -map 0 -map 1 -frames:v 1 -c:a libmp3lame -c:v mjpeg -disposition:v attached_pic -id3v2_version 3"
    " -metadata title='Blue Tone' -metadata artist='The Testers' -metadata album='Fixtures'";

// The expected values are those the -metadata options of kTaggedMusic write.
void ExpectTags(const AVFormatContext& output)
{
    EXPECT_EQ(Tag(output.metadata, "title"), "Blue Tone");
    EXPECT_EQ(Tag(output.metadata, "artist"), "The Testers");
    EXPECT_EQ(Tag(output.metadata, "album"), "Fixtures");
}

// Looks at the disposition and not the codec, so a cover in an unexpected codec is still found and
// then fails on its codec id.
const AVStream* CoverOf(const AVFormatContext& file)
{
    return FirstStreamWhere(file, [](const AVStream& stream) {
        return (stream.disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
    });
}

// The stream count includes the cover, so 2 means one sound stream and the picture. The ASSERT
// leaves only this function; a caller that goes on must allow for a missing cover itself.
void ExpectTagsAndCover(const AVFormatContext& output, unsigned int streams)
{
    ExpectTags(output);
    EXPECT_EQ(output.nb_streams, streams);
    const AVStream* cover = CoverOf(output);
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->codecpar->codec_id, AV_CODEC_ID_MJPEG);
    EXPECT_EQ(cover->codecpar->width, 64);
    EXPECT_EQ(cover->codecpar->height, 64);
    EXPECT_GT(cover->attached_pic.size, 0);
}

std::vector<OutputCase> Cases(const std::string& font)
{
    const OutputCheck coverStream = [](const AVFormatContext& output) { ExpectTagsAndCover(output, 2); };
    // The font path is captured by value, so the check has its own copy once this function has
    // returned.
    const OutputCheck fontKept = [font](const AVFormatContext& output) {
        EXPECT_NE(FirstStreamWhere(output,
                                   [](const AVStream& stream) { return stream.codecpar->codec_id == AV_CODEC_ID_ASS; }),
                  nullptr);
        const AVStream* attachment = FirstStreamWhere(output, [](const AVStream& stream) {
            return stream.codecpar->codec_type == AVMEDIA_TYPE_ATTACHMENT;
        });
        ASSERT_NE(attachment, nullptr);
        // The attachment is expected under the bare file name, without the font's directory.
        EXPECT_EQ(Tag(attachment->metadata, "filename"), boost::filesystem::path(font).filename().string());
        EXPECT_EQ(Tag(attachment->metadata, "mimetype"), "application/x-truetype-font");
        const AVCodecParameters& data = *attachment->codecpar;
        // libavformat gives an attachment's bytes as extradata. Passing the size explicitly
        // matters, since a font file contains zero bytes that would otherwise end the string
        // early.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.extradata), data.extradata_size), Contents(font));
    };
    // Both inputs are mapped by hand, because ffmpeg by default would pick just one sound stream.
    const std::string twoTracks = "-f lavfi -i sine=frequency=440:duration=1 -f lavfi -i sine=frequency=880:duration=1"
                                  " -map 0 -map 1 -c:a aac";
    return {
        {"tagged MP3 with its cover to MP3", kTaggedMusic, "tagged.mp3", "mp3_128", NO_ERROR_CODE, coverStream},
        {"tagged MP3 with its cover to M4A", kTaggedMusic, "tagged.mp3", "m4a_aac_256", NO_ERROR_CODE, coverStream},
        {"tagged MP3 with its cover to FLAC", kTaggedMusic, "tagged.mp3", "flac", NO_ERROR_CODE, coverStream},
        // Matroska keeps a cover as an attached file, which libavformat reads back as the picture.
        {"tagged MP3 with its cover to MKV", kTaggedMusic, "tagged.mp3", "mkv_h264_aac", NO_ERROR_CODE,
         [](const AVFormatContext& output) {
             ExpectTagsAndCover(output, 2);
             const AVStream* cover = CoverOf(output);
             // The cover may be null here after a failure in ExpectTagsAndCover; the empty string
             // then fails the comparison instead of a null pointer being read.
             EXPECT_EQ(cover ? Tag(cover->metadata, "mimetype") : "", "image/jpeg");
         }},
        {"tagged MP3 to WAV, which stores no cover", kTaggedMusic, "tagged.mp3", "wav_pcm", NO_ERROR_CODE,
         [](const AVFormatContext& output) {
             // An ASSERT, because the next line reads stream 0.
             ASSERT_EQ(output.nb_streams, 1u);
             EXPECT_EQ(output.streams[0]->codecpar->codec_type, AVMEDIA_TYPE_AUDIO);
         }},
        {"MKV with styled subtitles and their font to MKV",
         "-f lavfi -i testsrc=size=64x48:rate=10:duration=1 -i " + Quoted(MediaFixture("subtitles.ass")) +
             " -map 0 -map 1 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:s copy -attach " + Quoted(font) +
             " -metadata:s:t mimetype=application/x-truetype-font",
         "styled.mkv", "mkv_h264_aac", NO_ERROR_CODE, fontKept},
        {"two audio tracks into MP3", twoTracks, "two_tracks.mkv", "mp3_128", TOO_MANY_STREAMS_FOR_FORMAT, nullptr},
        {"two audio tracks into WAV", twoTracks, "two_tracks.mkv", "wav_pcm", TOO_MANY_STREAMS_FOR_FORMAT, nullptr},
    };
}

} // namespace

TEST(OutputContainerTest, WhatTheSourceCarriesBesideItsStreamsAndTheContainersStreamLimit)
{
    const std::string font = FindFontFile("", false, false);
    // Rows of one source make it once.
    std::set<std::string> made;
    for (const OutputCase& c : Cases(font)) {
        SCOPED_TRACE(c.name);
        const std::string source = OutputPath(c.source);
        // -y overwrites a file left by an earlier run, and -nostdin keeps ffmpeg off the test's
        // own input.
        const std::string make =
            "ffmpeg -nostdin -hide_banner -loglevel error -y " + c.fixture + " " + Quoted(source);
        // The whole command is the key, and insert tells whether it is new: the eight rows run
        // ffmpeg three times.
        if (made.insert(make).second) {
            ASSERT_EQ(std::system(make.c_str()), 0) << make;
        }
        const ConversionRequest request =
            RequestFor(source, c.preset, OutputPath("converted." + ShippedPreset(c.preset)->GetExtension()));
        // Rows can share an output name, as the two with mkv_h264_aac do. A file left from before
        // would break the check that a refused conversion writes nothing, or be opened in place of
        // the new output.
        boost::filesystem::remove(request.outputPath);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, c.code) << result.message;
        if (c.code != NO_ERROR_CODE) {
            // Refused before anything is written.
            EXPECT_FALSE(boost::filesystem::exists(request.outputPath));
            continue;
        }
        const OpenedFile output(request.outputPath);
        ASSERT_NE(output.Get(), nullptr);
        c.check(*output.Get());
    }
}
