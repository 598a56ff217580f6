#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/FilterGraph.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/MediaEncoder.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/TranscodingException.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

struct TinyPictureCase {
    std::string presetId;
    // The output's picture: the preset's own size, or the least one its encoder takes.
    int width;
    int height;
};

std::ostream& operator<<(std::ostream& out, const TinyPictureCase& c)
{
    return out << c.presetId;
}

class TinyPictureTest : public ::testing::TestWithParam<TinyPictureCase> {
};

} // namespace

// A picture of one pixel is padded to the least that the encoder takes, as no encoder opens for it.
TEST_P(TinyPictureTest, IsPaddedToTheLeastSizeTheEncoderTakes)
{
    const TinyPictureCase& c = GetParam();
    static const std::string pixel = [] {
        const std::string file = OutputPath("pixel.png");
        const std::string make = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi "
                                 "-i color=c=red:s=1x1,format=rgb24 -frames:v 1 '" + file + "'";
        EXPECT_EQ(std::system(make.c_str()), 0) << make;
        return file;
    }();
    ConversionRequest request;
    request.videoStreams = {SourceStream(pixel, 0)};
    request.preset = ShippedPreset(c.presetId);
    request.outputPath = OutputPath("pixel_" + c.presetId + "." + request.preset->GetExtension());
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;
    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    const MediaStreamParameters video = output.GetStreamParameters(0);
    EXPECT_EQ(video.width, c.width);
    EXPECT_EQ(video.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Presets, TinyPictureTest,
                         ::testing::Values(TinyPictureCase{"mp4_h264_aac", 2, 2},
                                           TinyPictureCase{"mp4_hevc_aac", 16, 16},
                                           TinyPictureCase{"webm_vp9_opus", 2, 2},
                                           TinyPictureCase{"webm_vp8_vorbis", 2, 2},
                                           TinyPictureCase{"avi_mpeg4_mp3", 2, 2},
                                           TinyPictureCase{"mpg_mpeg2_ac3", 2, 2},
                                           // ProRes is 4:2:2: whole chroma samples are two pixels wide, one high.
                                           TinyPictureCase{"mov_prores_pcm", 2, 1}),
                         [](const ::testing::TestParamInfo<TinyPictureCase>& info) { return info.param.presetId; });

// The failure names what could not be done to the encoder in a sentence of its own.
TEST(EncoderFailureTest, SaysWhatCannotBeDoneToTheEncoder)
{
    // libopus takes no 5.1(side) sound: it refuses to open for it.
    FilterGraphBuilder::AudioSettings sound;
    sound.sampleRate = 48000;
    sound.sampleFormat = "flt";
    sound.channelLayout = 0x60f;
    sound.channels = 6;
    FilterGraphBuilder builder;
    const auto graph = builder.BuildAudio(sound);
    ASSERT_EQ(graph->GetChannelLayout(), 0x60fu);
    MediaEncoder encoder("opus", "libopus");
    try {
        encoder.Open(*graph, MediaEncoder::Settings());
        FAIL() << "libopus opened for 5.1(side)";
    } catch (const TranscodingException& failure) {
        const ProcessingError error = failure.GetProcessingError();
        EXPECT_EQ(error.GetErrorCode(), TRANSCODING_EXCEPTION);
        EXPECT_EQ(error.GetMessage(), "Cannot open the encoder [libopus] [Invalid argument]");
    }
}
