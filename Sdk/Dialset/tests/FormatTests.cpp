/*
 * Checks the format descriptions and format tables against FFmpeg's own names and numbers. The
 * video tests cover the frame aspect worked out from picture size and pixel shape, and the audio
 * tests cover the sample format and channel layout read from texts. The remaining tests ask the
 * linked FFmpeg build for each muxer, codec and demuxer that the ids and tables name, so an id it
 * does not know fails here.
 */
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
}

#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IFormatFile.h"
#include "Sdk/Dialset/SupportedFormats.h"

using namespace Ordane::Conf;
using Ordane::Core::Property;
using Ordane::Core::Ratio;

TEST(FormatCodecVideoTest, FrameAspectIsThePictureShapeReduced)
{
    const struct {
        long long width, height, pixelX, pixelY;
        long long aspectX, aspectY;
    } cases[] = {
        {1920, 1080, 1, 1, 16, 9},
        {720, 576, 16, 15, 4, 3},        // PAL 4:3
        {720, 576, 64, 45, 16, 9},       // PAL 16:9
        {1440, 1080, 4, 3, 16, 9},       // anamorphic HD
        {640, 480, 0, 0, 4, 3},          // unknown pixel shape counts as square
        {640, 480, 1, 0, 4, 3},
        {0, 0, 0, 0, 0, 0},              // what an unknown stream gets
        {1280, 0, 1, 1, 0, 0},
        {1LL << 40, 1LL << 40, 3, 2, 3, 2}, // reduced before multiplying
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + std::to_string(c.pixelX) + ":"
                     + std::to_string(c.pixelY));
        const auto video = IFormatCodecVideo::Create();
        video->InitByPixelAspect(c.width, c.height, c.pixelX, c.pixelY);
        EXPECT_EQ(video->GetFrameAspectX(), c.aspectX);
        EXPECT_EQ(video->GetFrameAspectY(), c.aspectY);
    }
}

TEST(FormatCodecVideoTest, LoadsFromAStreamDescriptionAndKeepsItsOtherChildren)
{
    const auto video = IFormatCodecVideo::Create();
    EXPECT_EQ(video->GetProperty().GetName(), IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO);
    EXPECT_EQ(video->GetProperty().GetType(), Ordane::ptContainer);
    EXPECT_EQ(video->GetFrameAspectX(), 0);

    Property stream(IFormatCodecVideo::TAG_FORMAT_CODEC_VIDEO);
    // No pixel shape is given, so pixels count as square and 1280x720 must come out as 16:9 as
    // soon as the description is assigned.
    stream.SetChildT(IFormatCodec::TAG_CODEC_ID, std::string("h264"));
    stream.SetChildT(IFormatCodecVideo::TAG_WIDTH, 1280);
    stream.SetChildT(IFormatCodecVideo::TAG_HEIGHT, 720);
    *video = stream;
    EXPECT_EQ(video->GetFrameAspectX(), 16);
    EXPECT_EQ(video->GetFrameAspectY(), 9);

    // The frame rate is set before the new size to show that InitByPixelAspect leaves it, and the
    // codec id, in place.
    video->SetFrameRate(30000, 1001);
    // 720x480 with square pixels would be 3:2; at 32:27 it is 23040:12960, which is 16:9. The
    // result below therefore depends on the new pixel shape being used.
    video->InitByPixelAspect(720, 480, 32, 27);
    EXPECT_EQ((*video)[IFormatCodec::TAG_CODEC_ID].GetString(), "h264");
    EXPECT_EQ((*video)[IFormatCodecVideo::TAG_FPS].GetRatio(), (Ratio{30000, 1001}));
    EXPECT_EQ(video->GetFrameAspectX(), 16);
    EXPECT_EQ(video->GetFrameAspectY(), 9);
}

namespace {

// Builds an audio description from the two texts. An empty text leaves its child out altogether,
// so passing "" tests a missing entry, not an empty one.
boost::intrusive_ptr<IFormatCodecAudio> AudioDescription(const std::string& sampleFormat, const std::string& layout)
{
    Property stream(IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    if (!sampleFormat.empty())
        stream.SetChildT(IFormatCodecAudio::TAG_SAMPLE_FORMAT, sampleFormat);
    if (!layout.empty())
        stream.SetChildT(IFormatCodecAudio::TAG_LAYOUT, layout);
    const auto audio = IFormatCodecAudio::Create();
    *audio = stream;
    return audio;
}

} // namespace

// The player hands these numbers to FFmpeg's sample conversions, so each name must give libavutil's own number.
TEST(FormatCodecAudioTest, EverySampleFormatNameGivesFFmpegsNumber)
{
    for (const std::string name : {"u8", "s16", "s32", "flt", "dbl", "u8p", "s16p", "s32p", "fltp", "dblp"}) {
        SCOPED_TRACE(name);
        const int expected = av_get_sample_fmt(name.c_str());
        // Guards the test itself: without it, a name FFmpeg does not know would compare -1 with -1
        // and pass.
        ASSERT_NE(expected, AV_SAMPLE_FMT_NONE);
        EXPECT_EQ(AudioDescription(name, "")->GetSampleFormat(), expected);
    }
    // Names must match exactly in case and spacing, and a number is not taken as a format. The
    // answer -1 equals AV_SAMPLE_FMT_NONE.
    for (const std::string name : {"", "S16", "s16 ", "planar", "16"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(AudioDescription(name, "")->GetSampleFormat(), -1);
    }
    const auto empty = IFormatCodecAudio::Create();
    EXPECT_EQ(empty->GetProperty().GetName(), IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    EXPECT_EQ(empty->GetSampleFormat(), -1);
}

TEST(FormatCodecAudioTest, TheChannelLayoutIsTheOneItsTextNames)
{
    const struct {
        std::string text;
        ChannelLayout layout;
        int channels;
    } cases[] = {
        {"stereo", AV_CH_LAYOUT_STEREO, 2},
        {"5.1", AV_CH_LAYOUT_5POINT1_BACK, 6},
        {"5.1(side)", AV_CH_LAYOUT_5POINT1, 6},
        {"FL+LFE", AV_CH_FRONT_LEFT | AV_CH_LOW_FREQUENCY, 2},
        {"", 0, 0},
        {"surround", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ChannelLayout layout = AudioDescription("s16", c.text)->GetChannelLayout();
        EXPECT_EQ(layout, c.layout);
        EXPECT_EQ(GetNumberOfChannels(layout), c.channels);
    }
}

// Presets name their container by these ids, and the engine writes with the muxer of that name.
TEST(FormatIdsTest, AreMuxersOfThisFFmpegBuild)
{
    for (const std::string& id :
         {IFormatFile::FORMAT_AIFF, IFormatFile::FORMAT_MP3, IFormatFile::FORMAT_WAV, IFormatFile::FORMAT_AAC,
          IFormatFile::FORMAT_MP4, IFormatFile::FORMAT_IPOD, IFormatFile::FORMAT_MOV, IFormatFile::FORMAT_CAF,
          IFormatFile::FORMAT_AU, IFormatFile::FORMAT_M4V}) {
        SCOPED_TRACE(id);
        const AVOutputFormat* muxer = av_guess_format(id.c_str(), nullptr, nullptr);
        ASSERT_NE(muxer, nullptr);
        // FFmpeg ignores case when it looks up a name, so finding a muxer is not enough: the id
        // must equal the name it reports.
        EXPECT_EQ(muxer->name, id);
    }
}

TEST(FormatIdsTest, CodecAndSampleFormatIdsAreFFmpegs)
{
    for (const std::string& codec : {IFormatCodecAudio::CODEC_ID_MP3, IFormatCodecAudio::CODEC_ID_AC3}) {
        const AVCodecDescriptor* descriptor = avcodec_descriptor_get_by_name(codec.c_str());
        ASSERT_NE(descriptor, nullptr) << codec;
        // A descriptor exists for video and subtitle codecs too, so the media type is tested as
        // well.
        EXPECT_EQ(descriptor->type, AVMEDIA_TYPE_AUDIO) << codec;
    }
    EXPECT_EQ(IFormatCodecAudio::TAG_SAMPLE_FMT_S16, av_get_sample_fmt_name(AV_SAMPLE_FMT_S16));
}

TEST(SupportedFormatsTest, EveryInputFormatIsADemuxerOfThisBuildWithPlainExtensions)
{
    // Shared by both groups, so an extension that appears once in each table is caught as well as
    // one repeated within a table.
    std::set<std::string> seen;
    for (const std::string& group : {IFormatFile::GROUP_ALL_VIDEO, IFormatFile::GROUP_ALL_AUDIO}) {
        SCOPED_TRACE(group);
        std::vector<std::string> expected;
        for (const SupportedInputFormat& format : GetSupportedInputFormats(group)) {
            SCOPED_TRACE(format.formatId);
            const AVInputFormat* demuxer = av_find_input_format(format.formatId.c_str());
            ASSERT_NE(demuxer, nullptr);
            // The lookup also accepts a single name out of a comma-separated list: "mp4" alone
            // would find the mov demuxer. Comparing names demands the full list, as the tables
            // write it.
            EXPECT_EQ(demuxer->name, format.formatId);
            EXPECT_FALSE(format.extensions.empty());
            for (const std::string& extension : format.extensions) {
                SCOPED_TRACE(extension);
                // A file's type is told by this text alone, in both groups' sets at once.
                EXPECT_TRUE(seen.insert(extension).second) << "listed twice";
                ASSERT_FALSE(extension.empty());
                // The character is unsigned because islower and isdigit are undefined for negative
                // values. A dot or an upper case letter fails here.
                for (const unsigned char c : extension)
                    EXPECT_TRUE(std::islower(c) || std::isdigit(c));
                expected.push_back(extension);
            }
        }
        // The flat list must hold the same extensions in table order, without sorting or merging.
        EXPECT_EQ(GetSupportedFormatExtensions(group), expected);
        EXPECT_EQ(GetFormatExtentionTip(group), "");
    }
    for (const char* common : {"mp4", "mkv", "avi", "mov", "mp3", "m4a", "wav", "flac", "ogg", "wma"})
        EXPECT_EQ(seen.count(common), 1u) << common;
}

TEST(SupportedFormatsTest, AnUnknownGroupThrowsNamingIt)
{
    for (const std::string group : {"", "Video", "subtitles"}) {
        SCOPED_TRACE(group);
        // Both functions must refuse the group, including the tip, whose text is empty even for a
        // known group.
        EXPECT_THROW(GetSupportedFormatExtensions(group), ConfException);
        try {
            GetFormatExtentionTip(group);
            ADD_FAILURE() << "no exception";
        } catch (const ConfException& e) {
            EXPECT_NE(std::string(e.what()).find("[" + group + "]"), std::string::npos) << e.what();
        }
    }
}
