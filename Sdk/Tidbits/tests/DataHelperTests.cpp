/*
 * Checks the bitrate steps offered for a codec against fixed ranges and against the FFmpeg
 * encoders linked into the build. BitrateSteps turns a helper's constraint into plain numbers,
 * which the tests compare or feed to OpenEncoder. For mp3 an opened encoder also goes to
 * FirstFrameBitrate, which encodes silence until a packet comes out and reads the rate from its
 * header. The remaining tests cover codecs without a bitrate constraint and the exception for bad
 * input. The tests share no state, so their order does not matter.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

#include "Sdk/Dialset/ConfException.h"
#include "Sdk/Dialset/FFCodecs.h"
#include "Sdk/Dialset/FakeConstraintConsumer.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Tidbits/CreateDataHelper.h"

using namespace Ordane::Conf;

namespace {

// The bitrate steps a helper describes; empty when it constrains no bitrate.
std::vector<long long> BitrateSteps(const std::string& codecKey, const std::string& codecId)
{
    // Copied, not bound by reference: the pointer returned here is a temporary, and the map could
    // go with its helper at the end of the statement.
    const ParameterConstraints constraints = CreateDataHelper(codecKey, codecId)->GetParameterConstraints();
    const auto bitrate = constraints.find(IFormatCodec::TAG_BITRATE);
    if (bitrate == constraints.end())
        return {};
    const auto consumer = FakeConstraintConsumer::Create();
    // A constraint does not hand out its values directly; it describes itself to a consumer, which
    // is then read back.
    bitrate->second->Describe(*consumer);
    std::vector<long long> steps;
    for (const auto& value : consumer->GetAllowedValues())
        steps.push_back(value.GetInt64());
    return steps;
}

struct EncoderDeleter {
    // The free function wants the address of the pointer so that it can null it; here that only
    // clears the parameter.
    void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
typedef std::unique_ptr<AVCodecContext, EncoderDeleter> Encoder;

// The encoder opened for stereo at the bitrate; null when it refuses.
Encoder OpenEncoder(const AVCodec& codec, int sampleRate, long long bitrate)
{
    Encoder context(avcodec_alloc_context3(&codec));
    context->bit_rate = bitrate;
    context->sample_rate = sampleRate;
    // The encoder's own first listed format, since opening fails with a format it does not
    // support.
    context->sample_fmt = codec.sample_fmts[0];
    context->time_base = AVRational{1, sampleRate};
    av_channel_layout_default(&context->ch_layout, 2);
    // On refusal the smart pointer still frees the context that was allocated above.
    if (avcodec_open2(context.get(), &codec, nullptr) < 0)
        return nullptr;
    return context;
}

// The bitrate written in the first MPEG audio frame header that the encoder puts out for silence.
long long FirstFrameBitrate(AVCodecContext& context)
{
    static const int kLayer3Kilobits[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(), [](AVFrame* f) { av_frame_free(&f); });
    std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(), [](AVPacket* p) { av_packet_free(&p); });
    frame->nb_samples = context.frame_size;
    frame->format = context.sample_fmt;
    frame->sample_rate = context.sample_rate;
    av_channel_layout_copy(&frame->ch_layout, &context.ch_layout);
    // Size, format and layout must be set before this call, which works out the buffer size from
    // them.
    if (av_frame_get_buffer(frame.get(), 0) < 0)
        return -1;
    // An encoder may hold back its first frames, so up to 20 are sent before giving up with -1,
    // which equals no step.
    for (int sent = 0; sent < 20; ++sent) {
        av_samples_set_silence(frame->extended_data, 0, frame->nb_samples, context.ch_layout.nb_channels,
                               context.sample_fmt);
        // Timestamps count samples, matching the 1/sampleRate time base: with 1152 samples a
        // frame, the second frame gets 1152.
        frame->pts = static_cast<long long>(sent) * context.frame_size;
        if (avcodec_send_frame(&context, frame.get()) < 0)
            return -1;
        if (avcodec_receive_packet(&context, packet.get()) == 0) {
            // A header needs four bytes and starts with eleven set bits: the whole first byte and
            // the top three of the second.
            if (packet->size < 4 || packet->data[0] != 0xFF || (packet->data[1] & 0xE0) != 0xE0)
                return -1;
            // The top four bits of the third byte index the table: 0x90 gives 9, so 128 and a
            // result of 128000. Indexes 0 and 15 give 0, which matches no step.
            return kLayer3Kilobits[packet->data[2] >> 4] * 1000LL;
        }
    }
    return -1;
}

} // namespace

TEST(DataHelperTest, AudioCodecsOfferAscendingBitrateStepsOverTheirRange)
{
    const struct {
        std::string codec;
        long long lowest, highest;
    } cases[] = {
        {"mp3", 32000, 320000}, {"ac3", 32000, 640000},   {"aac", 32000, 320000},
        {"opus", 16000, 256000}, {"vorbis", 48000, 320000}, {"wmav2", 32000, 320000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        const std::vector<long long> steps = BitrateSteps(IPreset::KEY_FILTER_AUDIO_CODEC, c.codec);
        // Stops the test here on an empty list, because front and back below need an element.
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps.front(), c.lowest);
        EXPECT_EQ(steps.back(), c.highest);
        // Strictly less, so a repeated step fails as well as one out of order.
        for (std::size_t i = 1; i < steps.size(); ++i)
            EXPECT_LT(steps[i - 1], steps[i]);
    }
}

// A step that the encoder moves or refuses would make the output size estimate lie.
TEST(DataHelperTest, EveryStepIsTakenExactlyByTheCodecsEncoderInThisBuild)
{
    for (const std::string codec : {"mp3", "ac3", "aac", "opus", "vorbis", "wmav2"}) {
        const std::string encoderName = GetFFCodecImplementations(codec).encoders.front();
        SCOPED_TRACE(encoderName);
        const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName.c_str());
        ASSERT_NE(encoder, nullptr);
        // Opus has no 44.1 kHz mode, so its encoder is opened at 48 kHz.
        const int sampleRate = codec == "opus" ? 48000 : 44100;
        for (const long long step : BitrateSteps(IPreset::KEY_FILTER_AUDIO_CODEC, codec)) {
            SCOPED_TRACE(step);
            const Encoder context = OpenEncoder(*encoder, sampleRate, step);
            // A refusal ends the whole test, since the next line reads the context; a moved rate
            // is only recorded and the loop goes on.
            ASSERT_TRUE(context) << "refused";
            EXPECT_EQ(context->bit_rate, step) << "moved";
            // LAME moves a rate to a Layer III one silently; the frame header tells.
            if (codec == "mp3") {
                EXPECT_EQ(FirstFrameBitrate(*context), step);
            }
        }
    }
}

// The audio codecs are checked for the bitrate entry alone, the video codecs for having no
// constraint at all.
TEST(DataHelperTest, LosslessPcmAndVideoCodecsConstrainNoBitrate)
{
    for (const std::string codec : {"flac", "pcm_s16le"})
        EXPECT_TRUE(BitrateSteps(IPreset::KEY_FILTER_AUDIO_CODEC, codec).empty()) << codec;
    for (const std::string codec : {"h264", "hevc", "vp9", "prores", "gif"})
        EXPECT_TRUE(CreateDataHelper(IPreset::KEY_FILTER_VIDEO_CODEC, codec)->GetParameterConstraints().empty())
            << codec;
}

// The message must hold the offending name in square brackets. With KEY_TYPE_ID and mp3 the key is
// at fault, so the key is expected, not the codec.
TEST(DataHelperTest, AnUnknownKeyOrCodecThrowsNamingIt)
{
    const struct {
        std::string key, codec, named;
    } cases[] = {
        {IPreset::KEY_FILTER_AUDIO_CODEC, "no_such_codec", "no_such_codec"},
        {IPreset::KEY_FILTER_AUDIO_CODEC, "", ""},
        {IPreset::KEY_TYPE_ID, "mp3", IPreset::KEY_TYPE_ID},
        {"", "aac", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key + " " + c.codec);
        try {
            CreateDataHelper(c.key, c.codec);
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler below, and GoogleTest reports it as a failure.
            ADD_FAILURE() << "no exception";
        } catch (const ConfException& e) {
            EXPECT_NE(std::string(e.what()).find("[" + c.named + "]"), std::string::npos) << e.what();
        }
    }
}
