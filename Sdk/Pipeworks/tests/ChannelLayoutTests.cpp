#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include "Sdk/Pipeworks/ChannelMix.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// Each speaker's own tone, Hz, so that the output shows where each source channel went.
const std::map<std::uint64_t, double> kTones = {
    {AV_CH_FRONT_LEFT, 300},  {AV_CH_FRONT_RIGHT, 500}, {AV_CH_FRONT_CENTER, 700},
    {AV_CH_LOW_FREQUENCY, 60}, {AV_CH_SIDE_LEFT, 900},  {AV_CH_SIDE_RIGHT, 1100},
    {AV_CH_BACK_LEFT, 1300},  {AV_CH_BACK_RIGHT, 1500}, {AV_CH_BACK_CENTER, 1700}};

const int kRate = 48000;
const double kLevel = 0.3;

std::uint64_t Mask(const std::string& name)
{
    AVChannelLayout layout = {};
    EXPECT_EQ(av_channel_layout_from_string(&layout, name.c_str()), 0) << name;
    const std::uint64_t mask = layout.order == AV_CHANNEL_ORDER_NATIVE ? layout.u.mask : 0;
    av_channel_layout_uninit(&layout);
    return mask;
}

// Writes 2 s of sound in the layout, each speaker playing its tone at the level (tones: a speaker's tone, or 0 for
// silence), then the ffmpeg arguments that encode it. Answers the file.
std::string MakeSound(const std::string& name, const std::string& layout, const std::string& encoding,
                      double level = kLevel, std::uint64_t silent = 0)
{
    std::string channels;
    for (std::uint64_t speaker : ChannelMix::Speakers(Mask(layout))) {
        const std::string tone = "sin(2*PI*" + std::to_string(static_cast<int>(kTones.at(speaker))) + "*t)";
        const std::string channel = (speaker & silent) ? std::string("0") : std::to_string(level) + "*" + tone;
        channels += (channels.empty() ? "" : "|") + channel;
    }
    const std::string file = OutputPath(name);
    const std::string make = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i \"aevalsrc='" + channels +
                             "':c=" + layout + ":s=48000:d=2\" " + encoding + " '" + file + "'";
    EXPECT_EQ(std::system(make.c_str()), 0) << make;
    return file;
}

// The first audio stream of a file, decoded: its layout and each channel's samples.
struct Sound {
    std::uint64_t layout = 0;
    std::vector<std::vector<double>> channels;
};

double SampleAt(const AVFrame* frame, int channel, int index)
{
    const auto format = static_cast<AVSampleFormat>(frame->format);
    const bool planar = av_sample_fmt_is_planar(format);
    const int channels = frame->ch_layout.nb_channels;
    const uint8_t* data = frame->extended_data[planar ? channel : 0];
    const int at = planar ? index : index * channels + channel;
    switch (av_get_packed_sample_fmt(format)) {
    case AV_SAMPLE_FMT_S16:
        return reinterpret_cast<const int16_t*>(data)[at] / 32768.0;
    case AV_SAMPLE_FMT_S32:
        return reinterpret_cast<const int32_t*>(data)[at] / 2147483648.0;
    case AV_SAMPLE_FMT_FLT:
        return reinterpret_cast<const float*>(data)[at];
    case AV_SAMPLE_FMT_DBL:
        return reinterpret_cast<const double*>(data)[at];
    default:
        ADD_FAILURE() << "sample format " << av_get_sample_fmt_name(format);
        return 0;
    }
}

Sound Decode(const std::string& file)
{
    Sound sound;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) {
        ADD_FAILURE() << "cannot open " << file;
        return sound;
    }
    avformat_find_stream_info(format, nullptr);
    const AVCodec* codec = nullptr;
    const int stream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, &codec, 0);
    AVCodecContext* decoder = stream >= 0 ? avcodec_alloc_context3(codec) : nullptr;
    if (!decoder || avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar) < 0 ||
        avcodec_open2(decoder, codec, nullptr) < 0) {
        ADD_FAILURE() << "no audio decoded from " << file;
        avcodec_free_context(&decoder);
        avformat_close_input(&format);
        return sound;
    }
    const AVChannelLayout& stored = format->streams[stream]->codecpar->ch_layout;
    // Containers without a channel mask (WAV, ASF) leave the usual layout of the count.
    const std::uint64_t mask = stored.order == AV_CHANNEL_ORDER_NATIVE ? stored.u.mask : 0;
    sound.layout = ChannelMix::LayoutOf(mask, stored.nb_channels);
    sound.channels.resize(stored.nb_channels);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&] {
        while (avcodec_receive_frame(decoder, frame) >= 0) {
            for (int c = 0; c < frame->ch_layout.nb_channels && c < static_cast<int>(sound.channels.size()); ++c) {
                for (int i = 0; i < frame->nb_samples; ++i)
                    sound.channels[c].push_back(SampleAt(frame, c, i));
            }
        }
    };
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == stream && avcodec_send_packet(decoder, packet) >= 0)
            drain();
        av_packet_unref(packet);
    }
    avcodec_send_packet(decoder, nullptr);
    drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&decoder);
    avformat_close_input(&format);
    return sound;
}

// The amplitude of the tone in the samples from 0.5 s to 1.5 s (past the encoders' start and before their end),
// by the Goertzel filter.
double Amplitude(const std::vector<double>& samples, double frequency)
{
    const std::size_t begin = kRate / 2;
    const std::size_t end = std::min(samples.size(), static_cast<std::size_t>(kRate * 3 / 2));
    if (end <= begin)
        return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / kRate);
    double previous = 0;
    double earlier = 0;
    for (std::size_t i = begin; i < end; ++i) {
        const double next = samples[i] + coefficient * previous - earlier;
        earlier = previous;
        previous = next;
    }
    const double power = previous * previous + earlier * earlier - coefficient * previous * earlier;
    return 2 * std::sqrt(std::max(power, 0.0)) / (end - begin);
}

// Where a speaker's tone is to be found in the output: on that speaker, else on the other name of its surround
// pair, else mixed into the speakers next to it; the low frequencies nowhere.
std::uint64_t WhereGoes(std::uint64_t speaker, std::uint64_t output)
{
    if (output & speaker)
        return speaker;
    const std::map<std::uint64_t, std::uint64_t> twins = {{AV_CH_SIDE_LEFT, AV_CH_BACK_LEFT},
                                                          {AV_CH_BACK_LEFT, AV_CH_SIDE_LEFT},
                                                          {AV_CH_SIDE_RIGHT, AV_CH_BACK_RIGHT},
                                                          {AV_CH_BACK_RIGHT, AV_CH_SIDE_RIGHT}};
    const auto twin = twins.find(speaker);
    if (twin != twins.end())
        return output & twin->second ? twin->second
                                     : (speaker & (AV_CH_SIDE_LEFT | AV_CH_BACK_LEFT)) ? AV_CH_FRONT_LEFT
                                                                                      : AV_CH_FRONT_RIGHT;
    switch (speaker) {
    case AV_CH_FRONT_CENTER:
        return AV_CH_LAYOUT_STEREO;
    case AV_CH_BACK_CENTER:
        if ((output & (AV_CH_BACK_LEFT | AV_CH_BACK_RIGHT)) == (AV_CH_BACK_LEFT | AV_CH_BACK_RIGHT))
            return AV_CH_BACK_LEFT | AV_CH_BACK_RIGHT;
        if ((output & (AV_CH_SIDE_LEFT | AV_CH_SIDE_RIGHT)) == (AV_CH_SIDE_LEFT | AV_CH_SIDE_RIGHT))
            return AV_CH_SIDE_LEFT | AV_CH_SIDE_RIGHT;
        return AV_CH_LAYOUT_STEREO;
    default:
        return 0;
    }
}

std::string SpeakerName(std::uint64_t speaker)
{
    char name[32] = {};
    av_channel_name(name, sizeof name, static_cast<AVChannel>(av_log2(speaker)));
    return name;
}

// Every source speaker's tone is heard where it went and nowhere else.
void ExpectTonesWhereTheyWent(std::uint64_t source, const Sound& output)
{
    const std::vector<std::uint64_t> outputSpeakers = ChannelMix::Speakers(output.layout);
    ASSERT_EQ(outputSpeakers.size(), output.channels.size());
    for (std::uint64_t speaker : ChannelMix::Speakers(source)) {
        const std::uint64_t where = WhereGoes(speaker, output.layout);
        for (std::size_t c = 0; c < outputSpeakers.size(); ++c) {
            const double amplitude = Amplitude(output.channels[c], kTones.at(speaker));
            const std::string what = "the tone of " + SpeakerName(speaker) + " in " + SpeakerName(outputSpeakers[c]);
            if (where & outputSpeakers[c])
                EXPECT_GT(amplitude, 0.02) << what;
            else
                EXPECT_LT(amplitude, 0.01) << what;
        }
    }
}

// The audio presets, one for each audio encoder that the shipped presets use; the video presets use the same
// encoders (SourceVarietyChannelLayoutVideoTest).
const char* const kAudioPresets[] = {"m4a_aac_256", "opus_128", "ogg_vorbis_192", "mp3_128",
                                     "ac3_448",     "wav_pcm",  "flac",           "wma_128"};

struct LayoutCase {
    std::string name;
    std::string layout;
    // The output's layout in each of kAudioPresets, in its order.
    std::vector<std::string> outputs;
};

const LayoutCase kLayoutCases[] = {
    // As AC3, E-AC3 and DTS decode: the surround pair as sides, which libopus and AAC know as the back pair.
    {"Side51", "5.1(side)", {"5.1", "5.1", "5.1", "stereo", "5.1(side)", "5.1(side)", "5.1(side)", "stereo"}},
    // AC3 stores either pair as its surrounds, which its decoder names sides.
    {"Back51", "5.1", {"5.1", "5.1", "5.1", "stereo", "5.1(side)", "5.1", "5.1", "stereo"}},
    // Six channels hold the side and the back pair as one surround pair.
    {"Seven1", "7.1", {"7.1", "7.1", "5.1", "stereo", "5.1(side)", "7.1", "7.1", "stereo"}},
    // Where there is no 6.1, the back centre plays on a back pair.
    {"Six1", "6.1", {"7.1", "7.1", "5.1", "stereo", "5.1(side)", "6.1", "6.1", "stereo"}},
    {"Four0", "4.0", {"4.0", "5.1", "5.0", "stereo", "4.0", "4.0", "5.0", "stereo"}},
    {"Two1", "2.1", {"stereo", "stereo", "stereo", "stereo", "2.1", "2.1", "stereo", "stereo"}},
    {"Mono", "mono", {"mono", "mono", "mono", "mono", "mono", "mono", "mono", "mono"}},
};

struct LayoutRow {
    LayoutCase source;
    std::string presetId;
    std::string output;
};

std::ostream& operator<<(std::ostream& out, const LayoutRow& row)
{
    return out << row.source.layout << " into " << row.presetId;
}

std::vector<LayoutRow> LayoutRows()
{
    std::vector<LayoutRow> rows;
    for (const LayoutCase& source : kLayoutCases) {
        for (std::size_t i = 0; i < std::size(kAudioPresets); ++i)
            rows.push_back({source, kAudioPresets[i], source.outputs.at(i)});
    }
    return rows;
}

ConversionRequest SoundRequest(const std::string& source, const std::string& presetId, const std::string& output)
{
    ConversionRequest request;
    request.audioStreams = {SourceStream(source, 0)};
    request.preset = ShippedPreset(presetId);
    request.outputPath = OutputPath(output + "." + request.preset->GetExtension());
    return request;
}

class SourceVarietyChannelLayoutTest : public ::testing::TestWithParam<LayoutRow> {
};

} // namespace

// Each encoder gets a layout it takes, the source's speakers where it has them, and says so in one line.
TEST_P(SourceVarietyChannelLayoutTest, EveryEncoderGetsALayoutItTakes)
{
    const LayoutRow& row = GetParam();
    const std::string source = MakeSound("layout_" + row.source.name + ".wav", row.source.layout, "-c:a pcm_s16le");
    const ConversionRequest request =
        SoundRequest(source, row.presetId, "layout_" + row.source.name + "_" + row.presetId);
    LogRecorder info(google::GLOG_INFO);
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    const Sound output = Decode(request.outputPath);
    EXPECT_EQ(ChannelMix::Name(output.layout, 0), row.output);
    EXPECT_EQ(output.channels.size(), ChannelMix::Speakers(Mask(row.output)).size());
    ExpectTonesWhereTheyWent(Mask(row.source.layout), output);
    const std::vector<std::string> lines = info.Messages();
    const auto told = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("goes from the speakers") != std::string::npos;
    });
    EXPECT_LE(told, 1);
    if (ChannelMix::Speakers(Mask(row.output)).size() != ChannelMix::Speakers(Mask(row.source.layout)).size()) {
        EXPECT_EQ(told, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, SourceVarietyChannelLayoutTest, ::testing::ValuesIn(LayoutRows()),
                         [](const ::testing::TestParamInfo<LayoutRow>& info) {
                             return info.param.source.name + "_" + info.param.presetId;
                         });

namespace {

class SourceVarietyChannelLayoutVideoTest : public ::testing::TestWithParam<std::string> {
};

// The output's layout of a 5.1(side) source by the audio codec.
std::string SideLayoutInto(const std::string& codec)
{
    return codec == "mp3" || codec == "wmav2" ? "stereo" : codec == "ac3" || codec == "pcm_s16le" ? "5.1(side)" : "5.1";
}

} // namespace

// A film's 5.1 AC3 sound in MKV, as DVDs and broadcasts give it, into each video preset with sound.
TEST_P(SourceVarietyChannelLayoutVideoTest, FilmSoundConvertsIntoEveryVideoPreset)
{
    static const std::string film =
        MakeSound("film51.mkv", "5.1(side)",
                  "-f lavfi -i testsrc=d=2:s=320x240:r=25 -map 1 -map 0 -c:v libx264 -preset ultrafast -pix_fmt "
                  "yuv420p -c:a ac3 -b:a 448k");
    ConversionRequest request;
    request.videoStreams = {SourceStream(film, 0)};
    request.audioStreams = {SourceStream(film, 1)};
    request.preset = ShippedPreset(GetParam());
    request.outputPath = OutputPath("film51_" + GetParam() + "." + request.preset->GetExtension());
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    const Sound output = Decode(request.outputPath);
    MediaInput file(request.outputPath);
    file.FindStreamInfo();
    const MediaStreamParameters sound = file.GetStreamParameters(1);
    EXPECT_EQ(ChannelMix::Name(output.layout, 0), SideLayoutInto(sound.codecName)) << sound.codecName;
    ExpectTonesWhereTheyWent(AV_CH_LAYOUT_5POINT1, output);
}

INSTANTIATE_TEST_SUITE_P(Presets, SourceVarietyChannelLayoutVideoTest,
                         ::testing::Values("mp4_h264_aac", "mp4_hevc_aac", "mkv_h264_aac", "webm_vp9_opus",
                                           "webm_vp8_vorbis", "avi_mpeg4_mp3", "mpg_mpeg2_ac3", "mov_prores_pcm"));

namespace {

// volumedetect's mean volume, dB: of every sample of the channels that carry sound (above -60 dB), so that a 7.1
// output's silent back pair does not count.
double MeanVolume(const Sound& sound)
{
    double sum = 0;
    std::size_t count = 0;
    for (const std::vector<double>& channel : sound.channels) {
        double channelSum = 0;
        for (double sample : channel)
            channelSum += sample * sample;
        if (channel.empty() || channelSum / channel.size() < 1e-6)
            continue;
        sum += channelSum;
        count += channel.size();
    }
    return count ? 10 * std::log10(sum / count) : -1000;
}

double Peak(const Sound& sound)
{
    double peak = 0;
    for (const std::vector<double>& channel : sound.channels) {
        for (double sample : channel)
            peak = std::max(peak, std::fabs(sample));
    }
    return peak;
}

class DownmixTest : public ::testing::TestWithParam<std::string> {
};

} // namespace

// The same six tones stored as a 5.1 AC3 (float samples), a 5.1 FLAC (integer ones) and a 7.1 FLAC whose back
// pair is silent come out as loud as one another.
TEST_P(DownmixTest, TheSameSoundIsEquallyLoudFromEveryLayoutAndSampleFormat)
{
    const std::string presetId = GetParam();
    const std::string ac3 = MakeSound("downmix_51.ac3", "5.1(side)", "-c:a ac3 -b:a 448k");
    const std::string flac51 = MakeSound("downmix_51.flac", "5.1(side)", "-c:a flac");
    const std::string flac71 = MakeSound("downmix_71.flac", "7.1", "-c:a flac", kLevel,
                                         AV_CH_BACK_LEFT | AV_CH_BACK_RIGHT);
    std::vector<double> volumes;
    for (const std::string& source : {ac3, flac51, flac71}) {
        SCOPED_TRACE(source);
        const ConversionRequest request = SoundRequest(source, presetId, "downmix_" + presetId + "_" +
                                                                              std::to_string(volumes.size()));
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        const Sound output = Decode(request.outputPath);
        volumes.push_back(MeanVolume(output));
        EXPECT_LT(Peak(output), 1.0);
    }
    EXPECT_NEAR(volumes[1], volumes[0], 1.0) << "5.1 FLAC against 5.1 AC3";
    EXPECT_NEAR(volumes[2], volumes[0], 1.0) << "7.1 FLAC against 5.1 AC3";
}

INSTANTIATE_TEST_SUITE_P(Presets, DownmixTest, ::testing::Values("mp3_128", "m4a_aac_256"));

// Every channel of a 5.1 source at full scale: the stereo mix cannot clip.
TEST(DownmixFullScaleTest, ALoudMixDoesNotReachFullScale)
{
    const std::string source = MakeSound("downmix_loud.flac", "5.1(side)", "-c:a flac -sample_fmt s16", 1.0);
    for (const char* presetId : {"mp3_128", "wma_128"}) {
        SCOPED_TRACE(presetId);
        const ConversionRequest request = SoundRequest(source, presetId, std::string("downmix_loud_") + presetId);
        const RunResult result = RunConversion(request);
        ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
        const Sound output = Decode(request.outputPath);
        ASSERT_EQ(output.channels.size(), 2u);
        EXPECT_LT(Peak(output), 1.0);
        EXPECT_GT(Peak(output), 0.5) << "the mix is scaled down no further than it must be";
    }
}

// The rule over every layout FFmpeg names: no output channel can pass full scale, and a 7.1 source's side pair
// is mixed as a 5.1 source's surrounds are, the front and the centre as loud as from 5.1.
TEST(DownmixRuleTest, NoLayoutCanClipAndSevenOneMixesAsFiveOne)
{
    void* next = nullptr;
    while (const AVChannelLayout* layout = av_channel_layout_standard(&next)) {
        if (layout->order != AV_CHANNEL_ORDER_NATIVE)
            continue;
        for (std::uint64_t output : {AV_CH_LAYOUT_MONO, AV_CH_LAYOUT_STEREO, AV_CH_LAYOUT_5POINT1}) {
            SCOPED_TRACE(ChannelMix::Name(layout->u.mask, 0) + " into " + ChannelMix::Name(output, 0));
            for (const std::vector<double>& row : ChannelMix::Gains(layout->u.mask, output)) {
                double sum = 0;
                for (double gain : row)
                    sum += std::fabs(gain);
                EXPECT_LE(sum, 1.0 + 1e-9);
            }
        }
    }
    const std::vector<std::vector<double>> five = ChannelMix::Gains(AV_CH_LAYOUT_5POINT1, AV_CH_LAYOUT_STEREO);
    const std::vector<std::vector<double>> seven = ChannelMix::Gains(AV_CH_LAYOUT_7POINT1, AV_CH_LAYOUT_STEREO);
    // 5.1(side): FL FR FC LFE SL SR; 7.1: FL FR FC LFE BL BR SL SR.
    EXPECT_DOUBLE_EQ(seven[0][0], five[0][0]);
    EXPECT_DOUBLE_EQ(seven[0][2], five[0][2]);
    EXPECT_DOUBLE_EQ(five[0][2], five[0][0] * ChannelMix::MIX_GAIN) << "the centre at -3 dB";
    EXPECT_DOUBLE_EQ(five[0][4], five[0][0] * ChannelMix::MIX_GAIN) << "the surround at -3 dB";
    EXPECT_DOUBLE_EQ(five[0][3], 0.0) << "the low frequencies are left out";
    EXPECT_DOUBLE_EQ(five[0][0] + five[0][2] + five[0][4], 1.0) << "scaled no further than it must be";
}

// Ten channels that name no speakers cannot be mixed by any rule: into an encoder of some layouts they are refused
// with the reason, never mixed into silence; an encoder of any layout takes them as they are.
TEST(ChannelLayoutWithoutSpeakersTest, IsRefusedRatherThanMixedIntoSilence)
{
    std::string channels;
    for (int tone = 1; tone <= 10; ++tone) {
        channels += (channels.empty() ? "" : "|") + std::to_string(kLevel) + "*sin(2*PI*" +
                    std::to_string(200 * tone) + "*t)";
    }
    const std::string source = OutputPath("ten_channels.wav");
    const std::string make = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i \"aevalsrc='" + channels +
                             "':s=48000:d=2\" -c:a pcm_s16le '" + source + "'";
    ASSERT_EQ(std::system(make.c_str()), 0) << make;

    const RunResult refused = RunConversion(SoundRequest(source, "mp3_128", "ten_channels_mp3"));
    EXPECT_EQ(refused.code, TRANSCODING_EXCEPTION);
    EXPECT_NE(refused.message.find("[10 channels] name no speakers"), std::string::npos) << refused.message;

    const ConversionRequest kept = SoundRequest(source, "wav_pcm", "ten_channels_wav");
    const RunResult result = RunConversion(kept);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    const Sound output = Decode(kept.outputPath);
    ASSERT_EQ(output.channels.size(), 10u);
    for (std::size_t c = 0; c < output.channels.size(); ++c)
        EXPECT_GT(Amplitude(output.channels[c], 200.0 * (c + 1)), 0.2) << "channel " << c;
}
