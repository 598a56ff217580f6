#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// The flash fills the picture with white; the test picture's own mean luma lies far below.
const double kFlashLuma = 200;
// The beep peaks at 0.8, and the sound is silent around it.
const double kLoudSample = 0.4;
// Flashes and beeps lie seconds apart: a loud moment this soon after the last one belongs to it.
const double kSameEvent = 0.5;
// What a picture may lag or lead its sound by before the eye sees it.
const double kInStep = 0.040;
const double kDurationMargin = 0.1;

// When the flashes show and the beeps start, in seconds of the file's clock, as a player would show them.
struct Moments {
    std::vector<double> flashes;
    std::vector<double> beeps;
};

// Keeps the time when it starts a new event.
void AddMoment(std::vector<double>& moments, double time)
{
    if (moments.empty() || time - moments.back() > kSameEvent)
        moments.push_back(time);
}

double MeanLuma(const AVFrame& frame)
{
    double sum = 0;
    long long count = 0;
    for (int y = 0; y < frame.height; y += 4) {
        for (int x = 0; x < frame.width; x += 4, ++count)
            sum += frame.data[0][static_cast<std::ptrdiff_t>(y) * frame.linesize[0] + x];
    }
    return count > 0 ? sum / static_cast<double>(count) : 0;
}

// The first channel's sample, full scale 1.
double Sample(const AVFrame& frame, int index)
{
    switch (frame.format) {
    case AV_SAMPLE_FMT_FLTP:
        return reinterpret_cast<const float*>(frame.extended_data[0])[index];
    case AV_SAMPLE_FMT_FLT:
        return reinterpret_cast<const float*>(frame.extended_data[0])[index * frame.ch_layout.nb_channels];
    case AV_SAMPLE_FMT_S16P:
        return reinterpret_cast<const short*>(frame.extended_data[0])[index] / 32768.0;
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const short*>(frame.extended_data[0])[index * frame.ch_layout.nb_channels] / 32768.0;
    default:
        ADD_FAILURE() << "no sample reader for " << frame.format;
        return 0;
    }
}

void Look(const AVStream& stream, const AVFrame& frame, Moments& moments)
{
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE)
        return;
    const double time = static_cast<double>(frame.best_effort_timestamp) * av_q2d(stream.time_base);
    if (stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
        if (MeanLuma(frame) > kFlashLuma)
            AddMoment(moments.flashes, time);
        return;
    }
    for (int i = 0; i < frame.nb_samples; ++i) {
        if (std::fabs(Sample(frame, i)) > kLoudSample)
            AddMoment(moments.beeps, time + static_cast<double>(i) / frame.sample_rate);
    }
}

// Decodes the file's first video and audio streams with libavformat and libavcodec.
Moments MomentsOf(const std::string& path)
{
    Moments moments;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << path;
        avformat_close_input(&format);
        return moments;
    }
    std::vector<AVCodecContext*> decoders(format->nb_streams, nullptr);
    for (unsigned int i = 0; i < format->nb_streams; ++i) {
        const AVCodecParameters* parameters = format->streams[i]->codecpar;
        const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
        if (!codec || (parameters->codec_type != AVMEDIA_TYPE_VIDEO && parameters->codec_type != AVMEDIA_TYPE_AUDIO))
            continue;
        decoders[i] = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(decoders[i], parameters);
        decoders[i]->pkt_timebase = format->streams[i]->time_base;
        if (avcodec_open2(decoders[i], codec, nullptr) < 0)
            avcodec_free_context(&decoders[i]);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&](unsigned int stream) {
        while (avcodec_receive_frame(decoders[stream], frame) == 0)
            Look(*format->streams[stream], *frame, moments);
    };
    while (av_read_frame(format, packet) >= 0) {
        const auto stream = static_cast<unsigned int>(packet->stream_index);
        if (decoders[stream] && avcodec_send_packet(decoders[stream], packet) == 0)
            drain(stream);
        av_packet_unref(packet);
    }
    for (unsigned int stream = 0; stream < format->nb_streams; ++stream) {
        if (decoders[stream] && avcodec_send_packet(decoders[stream], nullptr) == 0)
            drain(stream);
        avcodec_free_context(&decoders[stream]);
    }
    av_frame_free(&frame);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return moments;
}

// From the start of the stream's first packet to the end of its last one, in seconds.
double Span(const std::string& path, int stream)
{
    double start = 0;
    double end = 0;
    bool timed = false;
    for (const PacketRecord& packet : ReadPackets(path, stream)) {
        if (std::isnan(packet.seconds))
            continue;
        start = timed ? std::min(start, packet.seconds) : packet.seconds;
        end = timed ? std::max(end, packet.seconds + packet.duration) : packet.seconds + packet.duration;
        timed = true;
    }
    return end - start;
}

struct VfrCase {
    // A fixture of picture and sound (streams 0 and 1) whose flashes come with beeps.
    std::string fixture;
    std::string presetId;
    std::string name;
};

std::ostream& operator<<(std::ostream& out, const VfrCase& c)
{
    return out << c.name;
}

std::vector<VfrCase> Cases()
{
    const struct {
        const char* fixture;
        const char* name;
    } sources[] = {{"vfr_screen.mp4", "ScreenRecordingMp4"},
                   {"vfr_screen.mkv", "ScreenRecordingMkv"},
                   {"vfr_30_10.mp4", "ThirtyThenTenMp4"}};
    const struct {
        const char* id;
        const char* name;
    } presets[] = {{"mp4_h264_aac", "IntoMp4H264"}, {"mkv_h264_aac", "IntoMkvH264"}, {"webm_vp9_opus", "IntoWebMVp9"}};
    std::vector<VfrCase> cases;
    for (const auto& source : sources) {
        for (const auto& preset : presets)
            cases.push_back({source.fixture, preset.id, std::string(source.name) + preset.name});
    }
    return cases;
}

class SourceVarietyVfrTest : public ::testing::TestWithParam<VfrCase> {};

// Pictures of a varying rate keep their own times: the picture lasts as long as the sound and every flash shows
// with its beep, as in the source.
TEST_P(SourceVarietyVfrTest, EveryPictureKeepsItsTime)
{
    const VfrCase& c = GetParam();
    const std::string source = MediaFixture(c.fixture);
    const Moments sourceMoments = MomentsOf(source);
    ASSERT_EQ(sourceMoments.flashes.size(), 2u);
    ASSERT_EQ(sourceMoments.beeps.size(), 2u);

    ConversionRequest request;
    request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    request.preset = ShippedPreset(c.presetId);
    request.outputPath = OutputPath(c.name + "." + request.preset->GetExtension());
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;

    EXPECT_NEAR(Span(request.outputPath, 0), Span(source, 0), kDurationMargin) << "video";
    EXPECT_NEAR(Span(request.outputPath, 1), Span(source, 1), kDurationMargin) << "audio";
    const Moments output = MomentsOf(request.outputPath);
    ASSERT_EQ(output.flashes.size(), 2u);
    ASSERT_EQ(output.beeps.size(), 2u);
    for (std::size_t i = 0; i < output.flashes.size(); ++i) {
        EXPECT_NEAR(output.flashes[i], output.beeps[i], kInStep) << "flash " << i;
        EXPECT_NEAR(output.flashes[i] - output.flashes[0], sourceMoments.flashes[i] - sourceMoments.flashes[0],
                    kInStep)
            << "flash " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, SourceVarietyVfrTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<VfrCase>& info) { return info.param.name; });

} // namespace
