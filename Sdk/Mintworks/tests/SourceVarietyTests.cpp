#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/algorithm/string/replace.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/mastering_display_metadata.h>
#include <libavutil/pixdesc.h>
}

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/StreamInfoEx.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Mintworks/tests/AnalysingEngine.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/FindFontFile.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Frontdoor::IMediaInfoExtractor;
using Ordane::Frontdoor::MediaInfoExtractorQueue;
using Ordane::Proc::MediaInput;
using Ordane::Proc::MediaPacket;
using Ordane::Proc::MediaStreamParameters;
namespace fs = boost::filesystem;

namespace {

typedef ITranscoderDataItemInfo Info;

// What converting a source gave: the analysed item, the output file and the run's result.
struct Outcome {
    TranscoderDataItemInfo item;
    std::string output;
    RunResult result;
};

// One kind of file that users meet, made with the ffmpeg command and converted with a shipped preset.
struct SourceCase {
    std::string name;
    // ffmpeg's arguments, run one after the other in the case's own folder; the last one writes the source.
    // kDefaultFont in them stands for the font file.
    std::vector<std::string> commands;
    std::string source;
    std::string presetId;
    // What the case changes in the item's conversion request (streams, effects, settings); may be empty.
    std::function<void(Ordane::Proc::ConversionRequest& request)> adjust;
    // The code the conversion fails with; NO_ERROR_CODE when it converts.
    Ordane::Proc::TranscodingErrors code = Ordane::Proc::NO_ERROR_CODE;
    // Reads the output, or the failure's message.
    std::function<void(const Outcome& outcome)> check;
};

std::ostream& operator<<(std::ostream& out, const SourceCase& c)
{
    return out << c.name;
}

// Stands in a case's commands for the file of the font configuration's default face, looked up when the source is
// made: the cases are listed before the test process has its own folders.
const std::string kDefaultFont = "{default font}";

std::string DefaultFont()
{
    return Ordane::Proc::FindFontFile("", false, false);
}

std::string Contents(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The output opened with libavformat, for what MediaInput does not show: the container's tags and the bytes of an
// attached file. Null when it cannot be opened.
class OpenedFile {
public:
    explicit OpenedFile(const std::string& path)
    {
        if (avformat_open_input(&m_context, path.c_str(), nullptr, nullptr) == 0 &&
            avformat_find_stream_info(m_context, nullptr) < 0)
            avformat_close_input(&m_context);
    }
    ~OpenedFile() { avformat_close_input(&m_context); }
    OpenedFile(const OpenedFile&) = delete;
    OpenedFile& operator=(const OpenedFile&) = delete;

    const AVFormatContext* Get() const { return m_context; }

private:
    AVFormatContext* m_context = nullptr;
};

std::string Tag(const AVDictionary* tags, const char* key)
{
    const AVDictionaryEntry* tag = av_dict_get(tags, key, nullptr, 0);
    return tag ? tag->value : "";
}

// The output's streams, in its order.
std::vector<MediaStreamParameters> StreamsOf(const Outcome& outcome)
{
    MediaInput output(outcome.output);
    output.FindStreamInfo();
    std::vector<MediaStreamParameters> streams;
    for (int i = 0; i < output.GetStreamCount(); ++i)
        streams.push_back(output.GetStreamParameters(i));
    return streams;
}

std::vector<std::string> CodecsOf(const std::vector<MediaStreamParameters>& streams)
{
    std::vector<std::string> codecs;
    for (const MediaStreamParameters& stream : streams)
        codecs.push_back(stream.codecName);
    return codecs;
}

// The output has exactly these codecs, as long as the source.
std::function<void(const Outcome&)> Converts(const std::vector<std::string>& codecs, double seconds)
{
    return [codecs, seconds](const Outcome& outcome) {
        EXPECT_EQ(CodecsOf(StreamsOf(outcome)), codecs);
        MediaInput output(outcome.output);
        output.FindStreamInfo();
        EXPECT_NEAR(DurationSeconds(output), seconds, 0.15);
    };
}

// The output's video has the codec and pixel format.
std::function<void(const Outcome&)> PixelFormat(const std::string& codec, const std::string& format)
{
    return [codec, format](const Outcome& outcome) {
        const MediaStreamParameters video = StreamsOf(outcome).at(0);
        EXPECT_EQ(video.codecName, codec);
        EXPECT_EQ(video.pixelFormat, format);
    };
}

// A 720x480 picture of pixels 32:27 wide is shown 16:9.
void KeepsTheDisplayAspect(const Outcome& outcome)
{
    const MediaStreamParameters video = StreamsOf(outcome).at(0);
    const Ordane::Core::Ratio& aspect = video.pixelAspect;
    ASSERT_GT(aspect.numerator, 0);
    ASSERT_GT(aspect.denominator, 0);
    EXPECT_NEAR(static_cast<double>(video.width) * aspect.numerator / aspect.denominator / video.height, 16.0 / 9.0,
                0.01);
}

// The source's picture is 640x360, black with a white square at the top left, and is shown turned a quarter
// clockwise: the square is then at the top right of a 360x640 picture.
void IsUpright(const Outcome& outcome)
{
    const Ordane::Core::Property& analysed =
        dynamic_cast<const Ordane::Frontdoor::StreamInfoEx&>(*outcome.item.GetVideoStreamList().at(0))
            .GetFormatCodec();
    EXPECT_EQ(analysed[Ordane::Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64(), 360);
    EXPECT_EQ(analysed[Ordane::Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64(), 640);

    const MediaStreamParameters video = StreamsOf(outcome).at(0);
    EXPECT_EQ(video.width, 360);
    EXPECT_EQ(video.height, 640);
    EXPECT_EQ(video.rotation, 0) << "the output is shown as it is stored";
    EXPECT_EQ(video.metadata.count("rotate"), 0u);
    const Ordane::Proc::RgbImage picture = FirstPicture(outcome.output);
    EXPECT_TRUE(IsNear(PixelAt(picture, 360 - 32, 32), {255, 255, 255}));
    EXPECT_TRUE(IsNear(PixelAt(picture, 32, 32), {0, 0, 0}));
    EXPECT_TRUE(IsNear(PixelAt(picture, 360 - 32, 640 - 32), {0, 0, 0}));
}

// A hardware deinterlacer is given pictures in memory, not on its device: libavfilter cannot link it.
void DeinterlaceOnAMissingDevice(Ordane::Proc::ConversionRequest& request)
{
    request.autoDeinterlace = true;
    request.deinterlaceMethod = "deinterlace_vaapi";
}

void NamesFFmpegsReason(const Outcome& outcome)
{
    EXPECT_NE(outcome.result.message.find("[Function not implemented]"), std::string::npos) << outcome.result.message;
}

// The deinterlacing that MakeConversionRequest leaves to its caller, as the engine sets it by default: on, one
// frame out per field (Settings::deinterlaceMethodDefault).
void WithTheEnginesDeinterlacing(Ordane::Proc::ConversionRequest& request)
{
    request.autoDeinterlace = Settings::enableAutoDeinterlaceDefault;
    request.deinterlaceMethod = Transcoder::DEINTERLACE_FILTER_DOUBLE_FPS;
}

// The first stream of the kind in the file; null when there is none.
const AVStream* FirstStream(const OpenedFile& file, AVMediaType kind)
{
    for (unsigned int i = 0; file.Get() && i < file.Get()->nb_streams; ++i) {
        if (file.Get()->streams[i]->codecpar->codec_type == kind)
            return file.Get()->streams[i];
    }
    return nullptr;
}

// The stream's timed packets in presentation order.
std::vector<PacketRecord> Presented(const std::string& path, const AVStream& stream)
{
    std::vector<PacketRecord> packets = ReadPackets(path, stream.index);
    packets.erase(std::remove_if(packets.begin(), packets.end(),
                                 [](const PacketRecord& packet) { return std::isnan(packet.seconds); }),
                  packets.end());
    std::sort(packets.begin(), packets.end(),
              [](const PacketRecord& a, const PacketRecord& b) { return a.seconds < b.seconds; });
    return packets;
}

// From the start of the first packet to the end of the last one, in seconds.
double Span(const std::vector<PacketRecord>& packets)
{
    double end = 0;
    for (const PacketRecord& packet : packets)
        end = std::max(end, packet.seconds + packet.duration);
    return packets.empty() ? 0 : end - packets.front().seconds;
}

// Matroska counts packet times in milliseconds.
const double kTimeRounding = 0.0011;

// The output's video runs at the source's frame rate times the factor (r_frame_rate and avg_frame_rate), each
// packet lasting until the next one starts; its video and audio last as long as the source's, within a frame.
// Deinterlaced, its pictures comb less than half as much as the source's.
std::function<void(const Outcome&)> Timing(double rateFactor, bool deinterlaced)
{
    return [rateFactor, deinterlaced](const Outcome& outcome) {
        const std::string source = outcome.item.GetSourcePath();
        const OpenedFile in(source);
        const OpenedFile out(outcome.output);
        const AVStream* sourceVideo = FirstStream(in, AVMEDIA_TYPE_VIDEO);
        const AVStream* video = FirstStream(out, AVMEDIA_TYPE_VIDEO);
        ASSERT_TRUE(sourceVideo && video);
        const double rate = rateFactor * av_q2d(sourceVideo->r_frame_rate);
        EXPECT_NEAR(av_q2d(video->r_frame_rate), rate, 0.001);
        EXPECT_NEAR(av_q2d(video->avg_frame_rate), rate, 0.001);

        const std::vector<PacketRecord> packets = Presented(outcome.output, *video);
        ASSERT_GT(packets.size(), 1u);
        for (std::size_t i = 0; i + 1 < packets.size(); ++i)
            EXPECT_NEAR(packets[i].duration, packets[i + 1].seconds - packets[i].seconds, kTimeRounding) << i;
        const double frame = 1 / rate;
        EXPECT_NEAR(packets.back().duration, frame, kTimeRounding);
        EXPECT_NEAR(Span(packets), Span(Presented(source, *sourceVideo)), frame);
        const AVStream* sourceAudio = FirstStream(in, AVMEDIA_TYPE_AUDIO);
        const AVStream* audio = FirstStream(out, AVMEDIA_TYPE_AUDIO);
        ASSERT_TRUE(sourceAudio && audio);
        EXPECT_NEAR(Span(Presented(outcome.output, *audio)), Span(Presented(source, *sourceAudio)), frame);

        if (deinterlaced) {
            EXPECT_LT(Combing(MiddlePicture(outcome.output)), Combing(MiddlePicture(source)) / 2);
        }
    };
}

// What the size estimate's widest miss may be, either way.
const double kEstimateMargin = 0.15;

// The file is of the size that the item's row announces (TranscoderDataItemQueries), within the margin.
void WrittenInsideTheEstimate(const Outcome& outcome)
{
    const std::pair<long long, long long> range =
        GetTranscoderDataItemOutputSize(outcome.item, outcome.item.GetSourceMetadata()->GetDuration());
    ASSERT_GT(range.first, 0);
    const double size = static_cast<double>(fs::file_size(outcome.output));
    EXPECT_GE(size, static_cast<double>(range.first) * (1 - kEstimateMargin)) << range.first << "-" << range.second;
    EXPECT_LE(size, static_cast<double>(range.second) * (1 + kEstimateMargin)) << range.first << "-" << range.second;
}

// A picture of odd width and height (321x241) comes out in the preset's 4:2:0 at the nearest even size, its
// pixels square as they were.
std::function<void(const Outcome&)> EvenFourTwoZero(const std::string& codec)
{
    return [codec](const Outcome& outcome) {
        const MediaStreamParameters video = StreamsOf(outcome).at(0);
        EXPECT_EQ(video.codecName, codec);
        EXPECT_EQ(video.pixelFormat, "yuv420p");
        EXPECT_EQ(video.width, 320);
        EXPECT_EQ(video.height, 240);
        EXPECT_TRUE(video.pixelAspect.numerator == 0 || video.pixelAspect == (Ordane::Core::Ratio{1, 1}));
    };
}

// The analysis enables a source's first audio track; here the user enables the second one too.
void WithTheSecondAudioTrack(Ordane::Proc::ConversionRequest& request)
{
    Ordane::Proc::ConversionStream second = request.audioStreams.at(0);
    second.streamIndex = 1;
    request.audioStreams.push_back(second);
}

// Refused before the output is created: not even a file under a temporary name is left beside the source.
void WritesNothing(const Outcome& outcome)
{
    EXPECT_FALSE(fs::exists(outcome.output));
    const fs::path source(outcome.item.GetSourcePath());
    for (const fs::directory_entry& entry : fs::directory_iterator(source.parent_path()))
        EXPECT_EQ(entry.path().filename(), source.filename());
}

// kTaggedMusic's tags, its audio and its 64x64 cover. Matroska keeps a cover as an attached file of its type, which
// libavformat reads back as the picture; the other containers keep it as a picture stream, and are given no type.
std::function<void(const Outcome&)> KeepsTagsAndCover(const std::string& attachedFileType)
{
    return [attachedFileType](const Outcome& outcome) {
        const OpenedFile file(outcome.output);
        ASSERT_NE(file.Get(), nullptr);
        EXPECT_EQ(Tag(file.Get()->metadata, "title"), "Blue Tone");
        EXPECT_EQ(Tag(file.Get()->metadata, "artist"), "The Testers");
        EXPECT_EQ(Tag(file.Get()->metadata, "album"), "Fixtures");

        MediaInput output(outcome.output);
        output.FindStreamInfo();
        ASSERT_EQ(output.GetStreamCount(), 2);
        int cover = -1;
        int audio = 0;
        for (int i = 0; i < output.GetStreamCount(); ++i) {
            const MediaStreamParameters stream = output.GetStreamParameters(i);
            if (stream.attachedPicture)
                cover = i;
            else if (stream.kind == MediaStreamParameters::KIND_AUDIO)
                ++audio;
        }
        EXPECT_EQ(audio, 1);
        ASSERT_NE(cover, -1);
        MediaStreamParameters picture = output.GetStreamParameters(cover);
        EXPECT_EQ(picture.codecName, "mjpeg");
        EXPECT_EQ(picture.width, 64);
        EXPECT_EQ(picture.height, 64);
        MediaPacket bytes;
        EXPECT_TRUE(output.GetAttachedPicture(cover, bytes)) << "the cover stream holds no picture";
        if (!attachedFileType.empty()) {
            EXPECT_EQ(picture.metadata["mimetype"], attachedFileType);
        }
    };
}

void StoresNoCover(const Outcome& outcome)
{
    const std::vector<MediaStreamParameters> streams = StreamsOf(outcome);
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(streams[0].kind, MediaStreamParameters::KIND_AUDIO);
}

// The styled subtitles go on with the font file they name, named, typed and whole.
void KeepsTheSubtitlesFont(const Outcome& outcome)
{
    const std::vector<MediaStreamParameters> streams = StreamsOf(outcome);
    EXPECT_NE(std::find_if(streams.begin(), streams.end(),
                           [](const MediaStreamParameters& stream) { return stream.codecName == "ass"; }),
              streams.end());

    const OpenedFile file(outcome.output);
    ASSERT_NE(file.Get(), nullptr);
    AVStream* const* begin = file.Get()->streams;
    AVStream* const* end = begin + file.Get()->nb_streams;
    AVStream* const* attachment = std::find_if(begin, end, [](const AVStream* stream) {
        return stream->codecpar->codec_type == AVMEDIA_TYPE_ATTACHMENT;
    });
    ASSERT_NE(attachment, end);
    const std::string font = DefaultFont();
    EXPECT_EQ(Tag((*attachment)->metadata, "filename"), fs::path(font).filename().string());
    EXPECT_EQ(Tag((*attachment)->metadata, "mimetype"), "application/x-truetype-font");
    const AVCodecParameters& data = *(*attachment)->codecpar;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.extradata), data.extradata_size), Contents(font));
}

// The luma code of the file's first picture at a point given as shares of its width and height, in the picture's
// own depth.
int LumaAt(const std::string& path, double x, double y)
{
    MediaInput input(path);
    input.FindStreamInfo();
    Ordane::Proc::MediaFrame frame;
    if (!DecodeFirstFrame(input, 0, frame))
        throw std::runtime_error("No picture in " + path);
    const auto picture = Ordane::Proc::MediaDataVideo::Create(frame);
    const AVFrame& planes = *picture->GetAVFrame();
    const uint8_t* row = planes.data[0] + static_cast<int>(y * planes.height) * planes.linesize[0];
    const int column = static_cast<int>(x * planes.width);
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(planes.format));
    return format->comp[0].depth > 8 ? AV_RL16(row + 2 * column) : row[column];
}

std::string ColourOf(const Ordane::Proc::ColourDescription& colour)
{
    return colour.primaries + "/" + colour.transfer + "/" + colour.matrix + "/" + colour.range;
}

const AVPacketSideData* SideData(const AVStream& stream, AVPacketSideDataType type)
{
    const auto end = stream.side_data + stream.nb_side_data;
    const auto found = std::find_if(stream.side_data, end, [type](const AVPacketSideData& data) {
        return data.type == type;
    });
    return found == end ? nullptr : found;
}

// An HDR source in two halves (TestEnvironment's hdr10.mp4, hlg.mp4) for an 8-bit preset: the output is tagged
// BT.709, carries no mastering metadata, and the halves come out at least that bright (8-bit luma).
std::function<void(const Outcome&)> ToneMappedIntoBt709(int left, int right)
{
    return [left, right](const Outcome& outcome) {
        const MediaStreamParameters video = StreamsOf(outcome).at(0);
        EXPECT_EQ(video.pixelFormat, "yuv420p");
        EXPECT_EQ(ColourOf(video.colour), "bt709/bt709/bt709/tv");
        EXPECT_GE(LumaAt(outcome.output, 0.25, 0.5), left);
        EXPECT_GE(LumaAt(outcome.output, 0.75, 0.5), right);
        const OpenedFile file(outcome.output);
        ASSERT_NE(file.Get(), nullptr);
        EXPECT_EQ(SideData(*file.Get()->streams[0], AV_PKT_DATA_MASTERING_DISPLAY_METADATA), nullptr);
        EXPECT_EQ(SideData(*file.Get()->streams[0], AV_PKT_DATA_CONTENT_LIGHT_LEVEL), nullptr);
    };
}

// hdr10.mp4 in 10 bits: its code values, its tags, and its mastering display and light levels as the stream's side
// data.
void KeepsTheHdr10(const Outcome& outcome)
{
    const MediaStreamParameters video = StreamsOf(outcome).at(0);
    EXPECT_EQ(video.pixelFormat, "yuv422p10le");
    EXPECT_EQ(ColourOf(video.colour), "bt2020/smpte2084/bt2020nc/tv");
    EXPECT_NEAR(LumaAt(outcome.output, 0.25, 0.5), 509, 2);
    EXPECT_NEAR(LumaAt(outcome.output, 0.75, 0.5), 723, 2);
    const OpenedFile file(outcome.output);
    ASSERT_NE(file.Get(), nullptr);
    const AVPacketSideData* display = SideData(*file.Get()->streams[0], AV_PKT_DATA_MASTERING_DISPLAY_METADATA);
    ASSERT_NE(display, nullptr);
    const auto& mastering = *reinterpret_cast<const AVMasteringDisplayMetadata*>(display->data);
    EXPECT_DOUBLE_EQ(av_q2d(mastering.max_luminance), 1000.0);
    EXPECT_DOUBLE_EQ(av_q2d(mastering.min_luminance), 0.0001);
    EXPECT_NEAR(av_q2d(mastering.display_primaries[1][0]), 0.265, 0.0001) << "green x";
    EXPECT_NEAR(av_q2d(mastering.white_point[0]), 0.3127, 0.0001);
    const AVPacketSideData* light = SideData(*file.Get()->streams[0], AV_PKT_DATA_CONTENT_LIGHT_LEVEL);
    ASSERT_NE(light, nullptr);
    const auto& levels = *reinterpret_cast<const AVContentLightMetadata*>(light->data);
    EXPECT_EQ(levels.MaxCLL, 1000u);
    EXPECT_EQ(levels.MaxFALL, 400u);
}

// kSdrHalves' luma codes, as the preset keeps them today.
void KeepsTheSdrLuma(const Outcome& outcome)
{
    EXPECT_NEAR(LumaAt(outcome.output, 0.25, 0.5), 110, 1);
    EXPECT_NEAR(LumaAt(outcome.output, 0.75, 0.5), 200, 1);
}

// Matroska and MPEG program streams state no bitrate per stream (MPEG-2 video's header gives none when variable):
// the analysis measures each from its packets, and the size estimate of a preset that follows the source's
// bitrate, the animated GIF's, builds on it.
void EstimatesOnMeasuredBitrates(const Outcome& outcome)
{
    const auto streams = {outcome.item.GetEnabledVideoStreams(), outcome.item.GetEnabledAudioStreams()};
    for (const Ordane::Frontdoor::ConstStreamInfoList& enabled : streams) {
        for (const auto& stream : enabled)
            EXPECT_GT(Ordane::Frontdoor::GetOriginalFormatCodec(stream)[Ordane::Conf::IFormatCodec::TAG_BITRATE]
                          .GetInt64(),
                      0);
    }
    EXPECT_GT(GetTranscoderDataItemTotalOutputBitrate(outcome.item).first, 0);
    EXPECT_EQ(CodecsOf(StreamsOf(outcome)), std::vector<std::string>{"gif"});
}

const std::string kMp2 = "-f lavfi -i sine=d=1 -c:a mp2 ";
// At a rate that MPEG-2 takes.
const std::string kSmallVideo = "-f lavfi -i testsrc=s=160x120:r=25:d=1 ";
// 4:2:2 10-bit, as cameras and editors write it.
const std::string kProRes = "-f lavfi -i testsrc=s=160x120:r=10:d=1 -c:v prores_ks -profile:v 3 -pix_fmt yuv422p10le "
                            "source.mov";
const std::string kAnamorphic = "-f lavfi -i testsrc=s=720x480:r=10:d=1 -vf setsar=32/27 -c:v libx264 -preset "
                                "ultrafast -pix_fmt yuv420p source.mp4";
// A music file's tags, and its cover, a 64x64 picture.
const std::string kTaggedMusic = "-f lavfi -i sine=d=1 -f lavfi -i color=c=blue:s=64x64:d=1 -map 0 -map 1 -frames:v 1 "
                                 "-c:a libmp3lame -c:v mjpeg -disposition:v attached_pic -id3v2_version 3 "
                                 "-metadata title='Blue Tone' -metadata artist='The Testers' -metadata album=Fixtures "
                                 "source.mp3";
std::string CopyOf(const std::string& fixture)
{
    return "-i '" + MediaFixture(fixture) + "' -c copy source.mp4";
}
// An SDR picture of BT.709 in two halves of luma 110 and 200.
const std::string kSdrHalves = "-f lavfi -i \"color=gray:s=320x180:d=1:r=25,format=yuv420p,"
                               "geq=lum='if(lt(X,W/2),110,200)':cb=128:cr=128\" -f lavfi -i sine=d=1 -c:v libx264 "
                               "-preset ultrafast -color_primaries bt709 -color_trc bt709 -colorspace bt709 -c:a aac "
                               "source.mp4";
// Styled subtitles with the font they name attached.
const std::string kStyledSubtitles =
    "-f lavfi -i testsrc=s=64x48:r=10:d=1 -i '" + MediaFixture("subtitles.ass") +
    "' -map 0 -map 1 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:s copy -attach " + kDefaultFont +
    " -metadata:s:t mimetype=application/x-truetype-font source.mkv";
const std::string kTwoAudioTracks =
    "-f lavfi -i sine=f=440:d=1 -f lavfi -i sine=f=880:d=1 -map 0 -map 1 -c:a aac source.mkv";

// Progressive sources of the usual rates, each with two seconds of sound.
const std::string kSound = "-f lavfi -i sine=d=2 ";
const std::string kH264At25 =
    "-f lavfi -i testsrc=s=160x120:r=25:d=2 " + kSound + "-c:v libx264 -preset ultrafast -c:a aac source.mp4";
const std::string kMpeg4At2997 =
    "-f lavfi -i testsrc=s=160x120:r=30000/1001:d=2 " + kSound + "-c:v mpeg4 -c:a libmp3lame source.mp4";
const std::string kMpeg2At30 =
    "-f lavfi -i testsrc=s=160x120:r=30:d=2 " + kSound + "-c:v mpeg2video -c:a mp2 -f vob source.mpg";
// Each field from its own moment of a scrolling picture, so that it combs unless deinterlaced: stored as fields
// (H.264, which says so), or as frames flagged interlaced in a stream that does not say so (MPEG-4 part 2).
const std::string kInterlacedPicture = "-f lavfi -i testsrc2=s=320x240:r=50:d=2 " + kSound +
                                       "-vf scroll=horizontal=0.02,tinterlace=mode=interleave_top,setfield=tff "
                                       "-flags +ildct+ilme -c:a aac ";
const std::string kInterlacedH264 = kInterlacedPicture + "-c:v libx264 -preset ultrafast -x264-params tff=1 source.mp4";
const std::string kInterlacedMpeg4 = kInterlacedPicture + "-c:v mpeg4 -q:v 2 source.mp4";
// Moving pictures, which every encoder needs its whole bitrate for, and whole seconds, as the estimate counts.
const std::string kMovingPicture =
    "-f lavfi -i testsrc2=s=640x480:r=25:d=2 -f lavfi -i sine=d=2 -c:v libx264 -preset ultrafast -crf 10 -c:a aac "
    "source.mp4";
const std::string kOddSize = "-f lavfi -i testsrc=s=321x241:r=25:d=1 -f lavfi -i sine=d=1 -c:v libvpx-vp9 -deadline "
                             "realtime -c:a libopus source.webm";

SourceCase KeepsItsTiming(const std::string& name, const std::string& command, const std::string& source,
                          const std::string& presetId)
{
    return {name, {command}, source, presetId, &WithTheEnginesDeinterlacing, Ordane::Proc::NO_ERROR_CODE,
            Timing(1, false)};
}

SourceCase WrittenAsEstimated(const std::string& name, const std::string& command, const std::string& source,
                              const std::string& presetId)
{
    return {name, {command}, source, presetId, &WithTheEnginesDeinterlacing, Ordane::Proc::NO_ERROR_CODE,
            &WrittenInsideTheEstimate};
}

SourceCase OddSizeComesOutEven(const std::string& name, const std::string& presetId, const std::string& codec)
{
    return {name, {kOddSize}, "source.webm", presetId, nullptr, Ordane::Proc::NO_ERROR_CODE, EvenFourTwoZero(codec)};
}

const SourceCase kCases[] = {
    {"Mp2InTransportStreamToAudio", {kMp2 + "-f mpegts source.ts"}, "source.ts", "mp3_128", nullptr,
     Ordane::Proc::NO_ERROR_CODE, Converts({"mp3"}, 1.0)},
    {"Mp2InTransportStreamToVideo", {kSmallVideo + kMp2 + "-c:v mpeg2video -f mpegts source.ts"}, "source.ts",
     "mp4_h264_aac", nullptr, Ordane::Proc::NO_ERROR_CODE, Converts({"h264", "aac"}, 1.0)},
    // A broadcast recording: the picture size, the sample rate and the channels change half-way.
    {"TransportStreamWhoseStreamsChange",
     {kSmallVideo + "-f lavfi -i sine=d=1:r=44100 -c:v mpeg2video -c:a mp2 -ac 1 first.ts",
      "-f lavfi -i testsrc=s=320x240:r=25:d=1 -f lavfi -i sine=d=1:r=48000 -c:v mpeg2video -c:a mp2 -ac 2 "
      "-output_ts_offset 1 second.ts",
      "-i 'concat:first.ts|second.ts' -c copy source.ts"},
     "source.ts", "mp4_h264_aac", nullptr, Ordane::Proc::NO_ERROR_CODE, Converts({"h264", "aac"}, 2.0)},
    // Interlaced, so that the deinterlacer is asked for.
    {"FilterFailureIsNoDamagedSource",
     {kSmallVideo + "-vf setfield=tff -flags +ildct+ilme -c:v libx264 -preset ultrafast source.mp4"}, "source.mp4",
     "mp4_h264_aac", &DeinterlaceOnAMissingDevice, Ordane::Proc::TRANSCODING_EXCEPTION, &NamesFFmpegsReason},
    // The display matrix of a phone held upright; FFmpeg's tag counts the turn anticlockwise.
    {"PhoneVideoComesOutUpright",
     {"-f lavfi -i color=c=black:s=640x360:r=10:d=1 -vf drawbox=x=0:y=0:w=64:h=64:color=white:t=fill -c:v libx264 "
      "-preset ultrafast -pix_fmt yuv420p stored.mp4",
      "-i stored.mp4 -c copy -metadata:s:v rotate=-90 source.mp4"},
     "source.mp4", "mp4_h264_aac", nullptr, Ordane::Proc::NO_ERROR_CODE, &IsUpright},
    {"Vp9WebMKeepsTheDisplayAspect", {kAnamorphic}, "source.mp4", "webm_vp9_opus", nullptr,
     Ordane::Proc::NO_ERROR_CODE, &KeepsTheDisplayAspect},
    {"Vp8WebMKeepsTheDisplayAspect", {kAnamorphic}, "source.mp4", "webm_vp8_vorbis", nullptr,
     Ordane::Proc::NO_ERROR_CODE, &KeepsTheDisplayAspect},
    {"TenBitFourTwoTwoToH264IsEightBitFourTwoZero", {kProRes}, "source.mov", "mp4_h264_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, PixelFormat("h264", "yuv420p")},
    {"TenBitFourTwoTwoToHevcIsEightBitFourTwoZero", {kProRes}, "source.mov", "mp4_hevc_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, PixelFormat("hevc", "yuv420p")},
    {"TenBitFourTwoTwoToVp9IsEightBitFourTwoZero", {kProRes}, "source.mov", "webm_vp9_opus", nullptr,
     Ordane::Proc::NO_ERROR_CODE, PixelFormat("vp9", "yuv420p")},
    {"TenBitFourTwoTwoToProResKeepsIt", {kProRes}, "source.mov", "mov_prores_pcm", nullptr,
     Ordane::Proc::NO_ERROR_CODE, PixelFormat("prores", "yuv422p10le")},
    // A phone's HDR video for presets of 8-bit SDR: where it is not tone-mapped, PQ's 100 cd/m2 comes out at 128
    // and its 1000 cd/m2 at 181, HLG's reference white at 180.
    {"Hdr10ToH264IsToneMappedIntoBt709", {CopyOf("hdr10.mp4")}, "source.mp4", "mp4_h264_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, ToneMappedIntoBt709(150, 220)},
    {"Hdr10ToHevcIsToneMappedIntoBt709", {CopyOf("hdr10.mp4")}, "source.mp4", "mp4_hevc_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, ToneMappedIntoBt709(150, 220)},
    {"Hdr10ToVp9IsToneMappedIntoBt709", {CopyOf("hdr10.mp4")}, "source.mp4", "webm_vp9_opus", nullptr,
     Ordane::Proc::NO_ERROR_CODE, ToneMappedIntoBt709(150, 220)},
    {"HlgToH264IsToneMappedIntoBt709", {CopyOf("hlg.mp4")}, "source.mp4", "mp4_h264_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, ToneMappedIntoBt709(200, 230)},
    {"Hdr10ToProResKeepsItsTagsAndMastering", {CopyOf("hdr10.mp4")}, "source.mp4", "mov_prores_pcm", nullptr,
     Ordane::Proc::NO_ERROR_CODE, &KeepsTheHdr10},
    {"SdrBt709ToH264KeepsItsLuma", {kSdrHalves}, "source.mp4", "mp4_h264_aac", nullptr, Ordane::Proc::NO_ERROR_CODE,
     &KeepsTheSdrLuma},
    {"TaggedMp3WithItsCoverToMp3", {kTaggedMusic}, "source.mp3", "mp3_128", nullptr, Ordane::Proc::NO_ERROR_CODE,
     KeepsTagsAndCover("")},
    {"TaggedMp3WithItsCoverToM4a", {kTaggedMusic}, "source.mp3", "m4a_aac_256", nullptr, Ordane::Proc::NO_ERROR_CODE,
     KeepsTagsAndCover("")},
    {"TaggedMp3WithItsCoverToFlac", {kTaggedMusic}, "source.mp3", "flac", nullptr, Ordane::Proc::NO_ERROR_CODE,
     KeepsTagsAndCover("")},
    {"TaggedMp3WithItsCoverToMkv", {kTaggedMusic}, "source.mp3", "mkv_h264_aac", nullptr, Ordane::Proc::NO_ERROR_CODE,
     KeepsTagsAndCover("image/jpeg")},
    {"TaggedMp3ToWavWhichStoresNoCover", {kTaggedMusic}, "source.mp3", "wav_pcm", nullptr,
     Ordane::Proc::NO_ERROR_CODE, &StoresNoCover},
    {"MkvWithStyledSubtitlesKeepsTheirFont", {kStyledSubtitles}, "source.mkv", "mkv_h264_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, &KeepsTheSubtitlesFont},
    // MPEG-4 stores the lines as timed text, and no attached file; the last line ends at 1.8 s, after the picture.
    {"MkvWithStyledSubtitlesIntoMp4LeavesTheFontOut", {kStyledSubtitles}, "source.mkv", "mp4_h264_aac", nullptr,
     Ordane::Proc::NO_ERROR_CODE, Converts({"h264", "mov_text"}, 1.8)},
    {"MkvToGifIsEstimatedFromMeasuredBitrates",
     {kSmallVideo + "-f lavfi -i sine=d=1 -c:v libx264 -preset ultrafast -pix_fmt yuv420p -c:a aac source.mkv"},
     "source.mkv", "gif_animated", nullptr, Ordane::Proc::NO_ERROR_CODE, &EstimatesOnMeasuredBitrates},
    {"VobToGifIsEstimatedFromMeasuredBitrates", {kSmallVideo + kMp2 + "-c:v mpeg2video -f vob source.vob"},
     "source.vob", "gif_animated", nullptr, Ordane::Proc::NO_ERROR_CODE, &EstimatesOnMeasuredBitrates},
    {"TwoAudioTracksIntoMp3AreRefused", {kTwoAudioTracks}, "source.mkv", "mp3_128", &WithTheSecondAudioTrack,
     Ordane::Proc::TOO_MANY_STREAMS_FOR_FORMAT, &WritesNothing},
    {"TwoAudioTracksIntoWavAreRefused", {kTwoAudioTracks}, "source.mkv", "wav_pcm", &WithTheSecondAudioTrack,
     Ordane::Proc::TOO_MANY_STREAMS_FOR_FORMAT, &WritesNothing},
    KeepsItsTiming("H264At25ToMp4KeepsItsTiming", kH264At25, "source.mp4", "mp4_h264_aac"),
    KeepsItsTiming("H264At25ToMkvKeepsItsTiming", kH264At25, "source.mp4", "mkv_h264_aac"),
    KeepsItsTiming("H264At25ToWebMKeepsItsTiming", kH264At25, "source.mp4", "webm_vp9_opus"),
    KeepsItsTiming("Mpeg4At2997ToMp4KeepsItsTiming", kMpeg4At2997, "source.mp4", "mp4_h264_aac"),
    KeepsItsTiming("Mpeg4At2997ToMkvKeepsItsTiming", kMpeg4At2997, "source.mp4", "mkv_h264_aac"),
    KeepsItsTiming("Mpeg4At2997ToWebMKeepsItsTiming", kMpeg4At2997, "source.mp4", "webm_vp9_opus"),
    KeepsItsTiming("Mpeg2ProgramStreamAt30ToMp4KeepsItsTiming", kMpeg2At30, "source.mpg", "mp4_h264_aac"),
    KeepsItsTiming("Mpeg2ProgramStreamAt30ToMkvKeepsItsTiming", kMpeg2At30, "source.mpg", "mkv_h264_aac"),
    KeepsItsTiming("Mpeg2ProgramStreamAt30ToWebMKeepsItsTiming", kMpeg2At30, "source.mpg", "webm_vp9_opus"),
    {"InterlacedH264ComesOutAFrameForEachField", {kInterlacedH264}, "source.mp4", "mkv_h264_aac",
     &WithTheEnginesDeinterlacing, Ordane::Proc::NO_ERROR_CODE, Timing(2, true)},
    {"InterlacedFramesOfAStreamThatDoesNotSaySoAreDeinterlacedFrameByFrame", {kInterlacedMpeg4}, "source.mp4",
     "mkv_h264_aac", &WithTheEnginesDeinterlacing, Ordane::Proc::NO_ERROR_CODE, Timing(1, true)},
    {"TwoByTwoH264Converts",
     {"-f lavfi -i testsrc=s=2x2:r=25:d=1 -f lavfi -i sine=d=1 -c:v libx264 -preset ultrafast -c:a aac source.mp4"},
     "source.mp4", "mp4_h264_aac", &WithTheEnginesDeinterlacing, Ordane::Proc::NO_ERROR_CODE,
     Converts({"h264", "aac"}, 1.0)},
    {"TwoByTwoMpeg4WhoseStreamDoesNotSayItIsProgressiveConverts",
     {"-f lavfi -i testsrc=s=2x2:r=25:d=1 -f lavfi -i sine=d=1 -c:v mpeg4 -c:a libmp3lame source.avi"},
     "source.avi", "mp4_h264_aac", &WithTheEnginesDeinterlacing, Ordane::Proc::NO_ERROR_CODE,
     Converts({"h264", "aac"}, 1.0)},
    WrittenAsEstimated("MovingPictureToMkvH264IsWrittenAsEstimated", kMovingPicture, "source.mp4", "mkv_h264_aac"),
    WrittenAsEstimated("MovingPictureToMp4H264IsWrittenAsEstimated", kMovingPicture, "source.mp4", "mp4_h264_aac"),
    WrittenAsEstimated("MovingPictureToHevcIsWrittenAsEstimated", kMovingPicture, "source.mp4", "mp4_hevc_aac"),
    WrittenAsEstimated("MovingPictureToVp9IsWrittenAsEstimated", kMovingPicture, "source.mp4", "webm_vp9_opus"),
    WrittenAsEstimated("InterlacedToMkvH264IsWrittenAsEstimated", kInterlacedH264, "source.mp4", "mkv_h264_aac"),
    OddSizeComesOutEven("OddSizeToH264IsEvenFourTwoZero", "mp4_h264_aac", "h264"),
    OddSizeComesOutEven("OddSizeToHevcIsEvenFourTwoZero", "mp4_hevc_aac", "hevc"),
    OddSizeComesOutEven("OddSizeToVp9IsEvenFourTwoZero", "webm_vp9_opus", "vp9"),
};

// Each case's source is analysed as the engine does, made an item and converted as the engine hands it over.
class SourceVarietyTest : public ::testing::TestWithParam<SourceCase>, protected AnalysingEngine {
protected:
    // The case's source, made in a new folder of its own.
    std::string MakeSource(const SourceCase& c)
    {
        folder = TemporaryDirectory() + "/SourceVariety/" + c.name;
        fs::remove_all(folder);
        fs::create_directories(folder);
        for (std::string arguments : c.commands) {
            if (arguments.find(kDefaultFont) != std::string::npos)
                boost::replace_all(arguments, kDefaultFont, "'" + DefaultFont() + "'");
            const std::string command =
                "cd '" + folder + "' && ffmpeg -nostdin -hide_banner -loglevel error -y " + arguments;
            if (std::system(command.c_str()) != 0)
                ADD_FAILURE() << command;
        }
        return folder + "/" + c.source;
    }

    std::string folder;
};

TEST_P(SourceVarietyTest, ConvertsAsUsersExpect)
{
    const SourceCase& c = GetParam();
    const std::string source = MakeSource(c);
    TranscoderModel& model = transcoder.GetModel();
    const auto preset = ShippedPreset(c.presetId);
    const std::string uid = model.AddListItems({source}, folder, preset, {}, {}).at(0);
    ASSERT_TRUE(events.WaitFor(
        [&](const std::vector<std::string>&) { return model.GetItem(uid).GetStatus() != Info::STATUS_ANALYZING; }));
    Outcome outcome{model.GetItem(uid), folder + "/output." + preset->GetExtension(), {}};
    ASSERT_EQ(outcome.item.GetStatus(), Info::STATUS_READY);

    Ordane::Proc::ConversionRequest request = MakeConversionRequest(outcome.item);
    request.outputPath = outcome.output;
    if (c.adjust)
        c.adjust(request);
    outcome.result = RunConversion(request);
    EXPECT_EQ(outcome.result.code, c.code) << outcome.result.message;
    if (outcome.result.code == c.code)
        c.check(outcome);
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceVarietyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

// The animated GIF has this many pictures of the preset's 360 lines, at its 10 per second.
std::function<void(const Outcome&)> GifOf(std::size_t pictures)
{
    return [pictures](const Outcome& outcome) {
        const OpenedFile out(outcome.output);
        const AVStream* video = FirstStream(out, AVMEDIA_TYPE_VIDEO);
        ASSERT_TRUE(video);
        EXPECT_EQ(video->codecpar->height, 360);
        EXPECT_EQ(Presented(outcome.output, *video).size(), pictures);
        if (pictures > 1) {
            EXPECT_NEAR(av_q2d(video->r_frame_rate), 10.0, 0.001);
        }
    };
}

// A still picture, a photo among them, lasts shorter than one frame of the GIF preset's rate: it still makes one.
const SourceCase kStillCases[] = {
    {"PngStillIntoGif", {"-f lavfi -i testsrc=s=1280x720 -frames:v 1 source.png"}, "source.png", "gif_animated",
     nullptr, Ordane::Proc::NO_ERROR_CODE, GifOf(1)},
    {"JpegPhotoIntoGif", {"-f lavfi -i testsrc2=s=4032x3024 -frames:v 1 -q:v 3 source.jpg"}, "source.jpg",
     "gif_animated", nullptr, Ordane::Proc::NO_ERROR_CODE, GifOf(1)},
    {"OneFrameMp4IntoGif",
     {"-f lavfi -i testsrc=s=320x240:r=25 -frames:v 1 -c:v libx264 -preset ultrafast -pix_fmt yuv420p source.mp4"},
     "source.mp4", "gif_animated", nullptr, Ordane::Proc::NO_ERROR_CODE, GifOf(1)},
    // A clip keeps its frames: 2.3 s of 29.97 come out as 23 at 10 per second, none added for its last 2 ms.
    {"ClipIntoGifKeepsItsFrames",
     {"-f lavfi -i testsrc=s=320x240:r=30000/1001:d=2.3 -c:v libx264 -preset ultrafast -pix_fmt yuv420p source.mp4"},
     "source.mp4", "gif_animated", nullptr, Ordane::Proc::NO_ERROR_CODE, GifOf(23)},
};

INSTANTIATE_TEST_SUITE_P(StillPictures, SourceVarietyTest, ::testing::ValuesIn(kStillCases),
                         [](const ::testing::TestParamInfo<SourceCase>& info) { return info.param.name; });

// A film with two dubs and two subtitle streams, taken through the window's steps into another preset.
struct WindowStepsCase {
    std::string name;
    std::string presetId;
    // "No Audio" chosen in the row instead of the German track.
    bool withoutAudio = false;
    // The code the last conversion fails with; NO_ERROR_CODE when it converts.
    Ordane::Proc::TranscodingErrors code = Ordane::Proc::NO_ERROR_CODE;
    // The codecs the output holds, in its order.
    std::vector<std::string> codecs;
    // The language tags of the output's audio and subtitle streams, where the container keeps them; empty: none
    // is checked.
    std::vector<std::string> languages;
};

std::ostream& operator<<(std::ostream& out, const WindowStepsCase& c)
{
    return out << c.name;
}

const WindowStepsCase kWindowStepsCases[] = {
    {"IntoMp3", "mp3_192", false, Ordane::Proc::NO_ERROR_CODE, {"mp3"}, {}},
    // MPEG-4 audio stores timed text, as a conversion of the file straight into it has.
    {"IntoM4a", "m4a_aac_256", false, Ordane::Proc::NO_ERROR_CODE, {"aac", "mov_text"}, {"deu", "eng"}},
    {"IntoFlac", "flac", false, Ordane::Proc::NO_ERROR_CODE, {"flac"}, {}},
    {"IntoWav", "wav_pcm", false, Ordane::Proc::NO_ERROR_CODE, {"pcm_s16le"}, {}},
    {"IntoMp4", "mp4_h264_aac", false, Ordane::Proc::NO_ERROR_CODE, {"h264", "aac", "mov_text"}, {"deu", "eng"}},
    {"IntoMkv", "mkv_h264_aac", false, Ordane::Proc::NO_ERROR_CODE, {"h264", "aac", "subrip"}, {"deu", "eng"}},
    // An audio preset needs sound, which subtitles are not.
    {"WithoutAudioIntoMp3", "mp3_192", true, Ordane::Proc::NO_INPUT_AUDIO_STREAM_FOR_AUDIO_PRESET, {}, {}},
};

// The window's steps through the engine's model: the file added under the MKV preset (whose analysis enables the
// first subtitle stream), the German track chosen in the row, an output size set, converted into MKV; then the
// window's preset changed and the conversion started again.
class SourceVarietyWindowStepsTest : public ::testing::TestWithParam<WindowStepsCase>, protected AnalysingEngine {
protected:
    TranscoderModel& Model() { return transcoder.GetModel(); }

    // Runs the checked items and waits for the run's end.
    void Convert()
    {
        const auto ends = [](const std::vector<std::string>& lines) {
            return std::count_if(lines.begin(), lines.end(),
                                 [](const std::string& line) { return line.rfind("allCompleted:", 0) == 0; });
        };
        const auto before = ends(events.Events());
        transcoder.Start();
        ASSERT_TRUE(events.WaitFor([&](const std::vector<std::string>& lines) { return ends(lines) > before; }));
    }

    // What the output size popup applies: a constant video bitrate in a marked copy of the item's preset.
    void SetOutputSize(const std::string& uid, long long videoBitrate)
    {
        const auto preset = Model().GetItem(uid).GetPreset()->Clone();
        const std::uint32_t video = preset->GetStreamIndices(Ordane::Conf::IPreset::STREAM_TYPE_VIDEO).at(0);
        Ordane::Core::Property description = preset->GetStreamDescription(video);
        Ordane::Core::Property& codec = description.SetChild(Ordane::Conf::IPreset::KEY_FILTER_VIDEO_CODEC);
        codec.SetChildT(Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE, Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE_CBR);
        codec.SetChildT(Ordane::Conf::IFormatCodec::TAG_BITRATE, videoBitrate);
        preset->SetStreamDescription(video, description);
        preset->AddTag(Ordane::Conf::IPreset::KEY_USER_PRESET);
        preset->AddTag(Ordane::Conf::IPreset::IS_TEMPORARY);
        Model().UpdateCustomizedPresetForItem(uid, preset);
    }
};

// The language tags of the audio and subtitle streams.
std::vector<std::string> LanguagesOf(const std::vector<MediaStreamParameters>& streams)
{
    std::vector<std::string> languages;
    for (const MediaStreamParameters& stream : streams) {
        if (stream.kind != MediaStreamParameters::KIND_VIDEO)
            languages.push_back(stream.metadata.count("language") ? stream.metadata.at("language") : "");
    }
    return languages;
}

TEST_P(SourceVarietyWindowStepsTest, ConvertsWhatTheOutputCanHold)
{
    const WindowStepsCase& c = GetParam();
    const std::string folder = TemporaryDirectory() + "/SourceVarietyWindowSteps/" + c.name;
    fs::remove_all(folder);
    fs::create_directories(folder + "/mkv");
    const auto mkv = ShippedPreset("mkv_h264_aac");
    Model().UpdateGeneralPreset(mkv);
    const std::string uid =
        Model().AddListItems({MediaFixture("two_languages.mkv")}, folder + "/mkv", mkv, {}, {}).at(0);
    ASSERT_TRUE(events.WaitFor(
        [&](const std::vector<std::string>&) { return Model().GetItem(uid).GetStatus() != Info::STATUS_ANALYZING; }));
    ASSERT_EQ(Model().GetItem(uid).GetStatus(), Info::STATUS_READY);
    ASSERT_EQ(Model().GetItem(uid).GetEnabledSubtitleStreams().size(), 1u);
    if (c.withoutAudio)
        Model().DisableAllAudioStreamsForItem(uid);
    else
        Model().EnableAudioStreamForItem(uid, Model().GetItem(uid).GetAudioStreamList().at(1), true);
    SetOutputSize(uid, 1000000);
    Convert();
    const TranscoderDataItemInfo first = Model().GetItem(uid);
    ASSERT_EQ(first.GetStatus(), Info::STATUS_CONVERTED) << first.GetProcessingError().GetMessage();
    const Outcome mkvOutcome{first, first.GetDestinationFilePath(), {}};
    const std::vector<std::string> mkvCodecs =
        c.withoutAudio ? std::vector<std::string>{"h264", "subrip"} : std::vector<std::string>{"h264", "aac", "subrip"};
    EXPECT_EQ(CodecsOf(StreamsOf(mkvOutcome)), mkvCodecs);

    const auto preset = ShippedPreset(c.presetId);
    Model().SetDestinationDirectoryPath(folder);
    Model().UpdateGeneralPreset(preset);
    // The output size is a copy of the MKV preset, which the item keeps over the window's preset until the size is
    // reset.
    Model().ResetCustomizedPresetForItem(uid);
    ASSERT_EQ(Model().GetItem(uid).GetPreset(), preset);
    ASSERT_EQ(Model().GetItem(uid).GetEnabledSubtitleStreams().size(), 1u) << "the analysis's choice stays";
    // The request holds the subtitle stream only where the output keeps it.
    const bool subtitled = std::any_of(c.codecs.begin(), c.codecs.end(), [](const std::string& codec) {
        return codec == "mov_text" || codec == "subrip";
    });
    EXPECT_EQ(MakeConversionRequest(Model().GetItem(uid)).subtitleStreams.size(), subtitled ? 1u : 0u);
    Ordane::Testing::LogRecorder info(google::GLOG_INFO);
    Convert();

    const TranscoderDataItemInfo item = Model().GetItem(uid);
    ASSERT_EQ(item.GetErrorCode(), c.code) << item.GetProcessingError().GetMessage();
    if (c.code != Ordane::Proc::NO_ERROR_CODE) {
        EXPECT_EQ(item.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
        EXPECT_FALSE(fs::exists(item.GetDestinationFilePath()));
        return;
    }
    ASSERT_EQ(item.GetStatus(), Info::STATUS_CONVERTED);
    const Outcome outcome{item, item.GetDestinationFilePath(), {}};
    EXPECT_EQ(fs::path(outcome.output).parent_path(), fs::path(folder));
    const std::vector<MediaStreamParameters> streams = StreamsOf(outcome);
    EXPECT_EQ(CodecsOf(streams), c.codecs);
    if (!c.languages.empty()) {
        EXPECT_EQ(LanguagesOf(streams), c.languages);
    }
    MediaInput output(outcome.output);
    output.FindStreamInfo();
    EXPECT_NEAR(DurationSeconds(output), 2.0, 0.15);
    const std::vector<std::string> lines = info.Messages();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("left out") != std::string::npos; }),
              subtitled ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(TwoDubs, SourceVarietyWindowStepsTest, ::testing::ValuesIn(kWindowStepsCases),
                         [](const ::testing::TestParamInfo<WindowStepsCase>& info) { return info.param.name; });

} // namespace
