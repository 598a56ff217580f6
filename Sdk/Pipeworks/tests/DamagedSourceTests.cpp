#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PacketList.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;
using Ordane::Proc::ConversionRequest;
namespace fs = boost::filesystem;

namespace {

// A white flash and a beep together at 4.5 s, after every damage below, on a moving picture.
std::string FlashAndBeep(int seconds, const std::string& videoOptions)
{
    const std::string d = std::to_string(seconds);
    return "-f lavfi -i \"testsrc2=d=" + d + ":s=640x360:r=25,drawbox=c=white:t=fill:enable='between(t,4.5,4.5999)'\""
           " -f lavfi -i \"aevalsrc='if(between(t,4.5,4.6),0.8*sin(2*PI*1000*t),0)':d=" + d + ":s=44100\" "
           "-c:v libx264 -preset ultrafast -pix_fmt yuv420p " + videoOptions + " -c:a aac -movflags +faststart";
}

// A picture and a tone that go on all through, as a plain download has them.
const std::string kPlainStreams = "-f lavfi -i testsrc2=d=6:s=640x360:r=25 -f lavfi -i sine=d=6 -c:v libx264 -preset "
                                  "ultrafast -pix_fmt yuv420p -c:a aac -movflags +faststart";

std::string ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The bytes that Python's random module gives one by one (getrandbits(8)) after seed(n), as scripts that damage
// files for tests write them: its Mersenne Twister seeded from an array of one key.
class PythonRandomBytes {
public:
    explicit PythonRandomBytes(std::uint32_t seed)
    {
        Fill(19650218U);
        std::size_t i = 1;
        for (std::size_t k = kN; k > 0; --k) {
            m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1664525U)) + seed;
            if (++i >= kN) {
                m_state[0] = m_state[kN - 1];
                i = 1;
            }
        }
        for (std::size_t k = kN - 1; k > 0; --k) {
            m_state[i] = (m_state[i] ^ ((m_state[i - 1] ^ (m_state[i - 1] >> 30)) * 1566083941U)) -
                         static_cast<std::uint32_t>(i);
            if (++i >= kN) {
                m_state[0] = m_state[kN - 1];
                i = 1;
            }
        }
        m_state[0] = 0x80000000U;
    }

    char Next()
    {
        if (m_next >= kN)
            Twist();
        std::uint32_t y = m_state[m_next++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680U;
        y ^= (y << 15) & 0xefc60000U;
        y ^= y >> 18;
        return static_cast<char>(y >> 24);
    }

private:
    static constexpr std::size_t kN = 624;
    static constexpr std::size_t kM = 397;

    void Fill(std::uint32_t seed)
    {
        m_state[0] = seed;
        for (std::size_t i = 1; i < kN; ++i)
            m_state[i] = 1812433253U * (m_state[i - 1] ^ (m_state[i - 1] >> 30)) + static_cast<std::uint32_t>(i);
    }

    void Twist()
    {
        for (std::size_t i = 0; i < kN; ++i) {
            const std::uint32_t y = (m_state[i] & 0x80000000U) | (m_state[(i + 1) % kN] & 0x7fffffffU);
            m_state[i] = m_state[(i + kM) % kN] ^ (y >> 1) ^ ((y & 1U) ? 0x9908b0dfU : 0U);
        }
        m_next = 0;
    }

    std::uint32_t m_state[kN];
    std::size_t m_next = kN;
};

// 64 KiB of random bytes from the middle of the file on, as a download that went wrong holds.
void GarbageInTheMiddle(std::string& bytes, const std::string&, std::mt19937&)
{
    PythonRandomBytes random(4);
    const std::size_t from = bytes.size() / 2;
    for (std::size_t i = from; i < std::min(bytes.size(), from + 65536); ++i)
        bytes[i] = random.Next();
}

// Random bytes over every packet of both streams presented from..to seconds; the file's index stays whole.
std::function<void(std::string&, const std::string&, std::mt19937&)> NoiseOver(double from, double to)
{
    return [from, to](std::string& bytes, const std::string& original, std::mt19937& random) {
        std::uniform_int_distribution<int> byte(0, 255);
        for (const int stream : {0, 1}) {
            std::size_t next = 0;
            for (const PacketRecord& packet : ReadPackets(original, stream)) {
                const std::string data(packet.data.begin(), packet.data.end());
                const std::size_t at = bytes.find(data, next);
                ASSERT_NE(at, std::string::npos) << "A packet of the stream [" << stream << "] is not stored whole";
                next = at + data.size();
                if (packet.seconds >= from && packet.seconds < to) {
                    for (std::size_t i = at; i < next; ++i)
                        bytes[i] = static_cast<char>(byte(random));
                }
            }
        }
    };
}

struct DamageCase {
    std::string name;
    int seconds;
    // ffmpeg's arguments that make the intact source, but for the output.
    std::string command;
    // The source flashes and beeps at 4.5 s, after the damage.
    bool flashAndBeep;
    std::function<void(std::string&, const std::string&, std::mt19937&)> damage;
    std::string presetId;
    // Converts; or fails naming the second from which nothing decodes.
    bool converts;
    double damagedAt;
};

std::ostream& operator<<(std::ostream& out, const DamageCase& c)
{
    return out << c.name;
}

// A key frame every second where the damage covers the first one.
const DamageCase kCases[] = {
    {"GarbageInTheMiddleToMp4", 6, FlashAndBeep(6, ""), true, &GarbageInTheMiddle, "mp4_h264_aac", true, 0},
    {"GarbageInTheMiddleToMp3", 6, FlashAndBeep(6, ""), true, &GarbageInTheMiddle, "mp3_128", true, 0},
    {"GarbageInTheMiddleOfPlainStreamsToMp4", 6, kPlainStreams, false, &GarbageInTheMiddle, "mp4_h264_aac", true, 0},
    {"GarbageInTheMiddleOfPlainStreamsToMp3", 6, kPlainStreams, false, &GarbageInTheMiddle, "mp3_128", true, 0},
    {"FirstSecondDamagedToMp4", 6, FlashAndBeep(6, "-g 25"), true, NoiseOver(0, 1), "mp4_h264_aac", true, 0},
    {"FirstSecondDamagedToMp3", 6, FlashAndBeep(6, "-g 25"), true, NoiseOver(0, 1), "mp3_128", true, 0},
    {"NoiseFromOneSecondOnFails", 8, FlashAndBeep(8, "-g 25"), true, NoiseOver(1, 100), "mp4_h264_aac", false, 1},
};

// The first time (seconds) at or after from at which the picture turns white or the sound loud; -1 when never.
double FirstEventTime(const std::string& path, AVMediaType kind, double from)
{
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0)
        return -1;
    double found = -1;
    const int index = avformat_find_stream_info(format, nullptr) >= 0
                          ? av_find_best_stream(format, kind, -1, -1, nullptr, 0)
                          : -1;
    AVCodecContext* context = nullptr;
    if (index >= 0) {
        const AVStream* stream = format->streams[index];
        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        context = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(context, stream->codecpar);
        context->pkt_timebase = stream->time_base;
        avcodec_open2(context, codec, nullptr);
    }
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto drain = [&] {
        while (found < 0 && avcodec_receive_frame(context, frame) == 0) {
            const double start = frame->best_effort_timestamp * av_q2d(format->streams[index]->time_base);
            if (kind == AVMEDIA_TYPE_VIDEO) {
                double sum = 0;
                for (int y = 0; y < frame->height; ++y) {
                    for (int x = 0; x < frame->width; ++x)
                        sum += frame->data[0][y * frame->linesize[0] + x];
                }
                if (start >= from - 0.001 && sum / (frame->width * frame->height) > 200)
                    found = start;
            } else {
                // Planar floats, as the AAC and MP3 decoders give.
                const float* samples = reinterpret_cast<const float*>(frame->extended_data[0]);
                for (int i = 0; found < 0 && i < frame->nb_samples; ++i) {
                    const double time = start + static_cast<double>(i) / frame->sample_rate;
                    if (time >= from && std::fabs(samples[i]) > 0.4)
                        found = time;
                }
            }
            av_frame_unref(frame);
        }
    };
    while (context && found < 0 && av_read_frame(format, packet) == 0) {
        if (packet->stream_index == index && avcodec_send_packet(context, packet) >= 0)
            drain();
        av_packet_unref(packet);
    }
    if (context && found < 0 && avcodec_send_packet(context, nullptr) >= 0)
        drain();
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&context);
    avformat_close_input(&format);
    return found;
}

// Where each stream of the file ends, in seconds.
std::vector<double> StreamEnds(const std::string& path)
{
    std::vector<double> ends;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, path.c_str(), nullptr, nullptr) != 0)
        return ends;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        for (unsigned int i = 0; i < format->nb_streams; ++i) {
            const AVStream* stream = format->streams[i];
            const long long start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
            ends.push_back(static_cast<double>(start + stream->duration) * av_q2d(stream->time_base));
        }
    }
    avformat_close_input(&format);
    return ends;
}

double FormatSeconds(const std::string& path)
{
    Ordane::Proc::MediaInput input(path);
    input.FindStreamInfo();
    return DurationSeconds(input);
}

class DamagedSourceTest : public ::testing::TestWithParam<DamageCase> {};

// A stretch of packets that does not decode is skipped and told once per stream; what follows keeps its time, so
// picture and sound stay in step. Only a stream of which nothing decodes for long fails, naming where.
TEST_P(DamagedSourceTest, ConvertsAroundTheDamage)
{
    const DamageCase& c = GetParam();
    const std::string folder = TemporaryDirectory() + "/DamagedSource/" + c.name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string intact = folder + "/intact.mp4";
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y " + c.command + " '" + intact + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::string bytes = ReadAll(intact);
    std::mt19937 random(4);
    c.damage(bytes, intact, random);
    const std::string source = folder + "/damaged.mp4";
    std::ofstream(source, std::ios::binary) << bytes;

    const auto preset = ShippedPreset(c.presetId);
    ConversionRequest request;
    if (preset->GetStreamIndices(Ordane::Conf::IPreset::STREAM_TYPE_VIDEO).size() > 0)
        request.videoStreams = {SourceStream(source, 0)};
    request.audioStreams = {SourceStream(source, 1)};
    request.preset = preset;
    request.outputPath = folder + "/output." + preset->GetExtension();
    LogRecorder warnings(google::GLOG_WARNING);
    const RunResult result = RunConversion(request);

    if (!c.converts) {
        EXPECT_EQ(result.code, Ordane::Proc::SOURCE_FILE_IO_ERROR);
        std::smatch time;
        ASSERT_TRUE(std::regex_search(result.message, time, std::regex("damaged at 0:00:(\\d\\d\\.\\d{3})")))
            << result.message;
        EXPECT_NEAR(std::stod(time[1]), c.damagedAt, 0.1) << result.message;
        return;
    }
    ASSERT_EQ(result.code, Ordane::Proc::NO_ERROR_CODE) << result.message;
    EXPECT_NEAR(FormatSeconds(request.outputPath), c.seconds, 0.1);
    // Each stream reaches the end: nothing after the damage was lost or moved.
    for (const double end : StreamEnds(request.outputPath))
        EXPECT_NEAR(end, c.seconds, 0.1);
    if (c.flashAndBeep) {
        const double beep = FirstEventTime(request.outputPath, AVMEDIA_TYPE_AUDIO, 4);
        EXPECT_NEAR(beep, 4.5, 0.04);
        if (!request.videoStreams.empty()) {
            EXPECT_NEAR(FirstEventTime(request.outputPath, AVMEDIA_TYPE_VIDEO, 4), beep, 0.04);
        }
    }

    // One line per damaged stream, with the count and the times.
    int told = 0;
    for (const std::string& message : warnings.Messages()) {
        if (message.find("damaged packet(s) of the stream [") == std::string::npos)
            continue;
        ++told;
        EXPECT_TRUE(std::regex_search(message, std::regex("^Skipped \\d+ damaged .* at \\d+:\\d\\d:\\d\\d\\.\\d{3}")))
            << message;
    }
    EXPECT_GE(told, 1);
    EXPECT_LE(told, static_cast<int>(request.videoStreams.size() + request.audioStreams.size()));
}

INSTANTIATE_TEST_SUITE_P(DamagedSource, DamagedSourceTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

} // namespace
