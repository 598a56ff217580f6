#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/intreadwrite.h>
#include <libavutil/pixdesc.h>
}

#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/FilterGraphBuilder.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaStreamParameters.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane;
using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

// How a member's pictures are to come out of the join.
enum Treatment {
    // Showing the light the member's own pictures show (kept, or carried into HDR at SDR white).
    SAME_LIGHT,
    // Tone-mapped into SDR as a lone conversion into an 8-bit preset is.
    TONE_MAPPED,
};

struct HdrJoinCase {
    std::string name;
    bool hdrFirst = false;
    std::string presetId;
    // The output's colour tags: primaries/transfer/matrix/range.
    std::string colour;
    Treatment hdrMember = SAME_LIGHT;
    Treatment sdrMember = SAME_LIGHT;
};

std::ostream& operator<<(std::ostream& out, const HdrJoinCase& c)
{
    return out << c.name;
}

// The first member decides: the output keeps HDR where the preset keeps it (ProRes' 10 bits) and the first member is
// HDR; else it is BT.709, into which the HDR member is tone-mapped.
const HdrJoinCase kCases[] = {
    {"Hdr10ThenSdrIntoProRes", true, "mov_prores_pcm", "bt2020/smpte2084/bt2020nc/tv", SAME_LIGHT, SAME_LIGHT},
    {"SdrThenHdr10IntoProRes", false, "mov_prores_pcm", "bt709/bt709/bt709/tv", TONE_MAPPED, SAME_LIGHT},
    {"Hdr10ThenSdrIntoMp4", true, "mp4_h264_aac", "bt709/bt709/bt709/tv", TONE_MAPPED, SAME_LIGHT},
    {"SdrThenHdr10IntoMp4", false, "mp4_h264_aac", "bt709/bt709/bt709/tv", TONE_MAPPED, SAME_LIGHT},
};

// 1 s of BT.709 SDR in two halves of luma 110 and 200, of the HDR fixture's size and rate.
std::string SdrHalves()
{
    const std::string path = TemporaryDirectory() + "/sdr_halves.mp4";
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
                                "\"color=gray:s=320x180:d=1:r=25,format=yuv420p,"
                                "geq=lum='if(lt(X,W/2),110,200)':cb=128:cr=128\" -c:v libx264 -preset ultrafast "
                                "-color_primaries bt709 -color_trc bt709 -colorspace bt709 '" +
                                path + "'";
    static const int made = std::system(command.c_str());
    EXPECT_EQ(made, 0) << command;
    return path;
}

std::string ColourOf(const ColourDescription& colour)
{
    return colour.primaries + "/" + colour.transfer + "/" + colour.matrix + "/" + colour.range;
}

// The light a luma code stands for by the transfer, cd/m2: PQ's own, an SDR one's on a display whose white is the
// tone map's SDR white, of BT.1886's gamma 2.4.
double Light(int code, int depth, const std::string& transfer)
{
    const double signal = std::clamp((code / static_cast<double>(1 << (depth - 8)) - 16) / 219, 0.0, 1.0);
    if (transfer != "smpte2084")
        return FilterGraphBuilder::SDR_WHITE_LUMINANCE * std::pow(signal, 2.4);
    const double m1 = 2610.0 / 16384, m2 = 2523.0 / 4096 * 128;
    const double c1 = 3424.0 / 4096, c2 = 2413.0 / 4096 * 32, c3 = 2392.0 / 4096 * 32;
    const double p = std::pow(signal, 1 / m2);
    return 10000 * std::pow(std::max(p - c1, 0.0) / (c2 - c3 * p), 1 / m1);
}

// The light of the left and right halves of the file's picture at the time, read by the file's own transfer.
std::vector<double> HalvesLight(const std::string& path, avTime time)
{
    MediaInput input(path);
    input.FindStreamInfo();
    const std::string transfer = input.GetStreamParameters(0).colour.transfer;
    MediaFrame frame;
    if (!DecodeFrameAt(input, 0, time, frame))
        return {};
    const auto picture = MediaDataVideo::Create(frame);
    const AVFrame& planes = *picture->GetAVFrame();
    const int depth = av_pix_fmt_desc_get(static_cast<AVPixelFormat>(planes.format))->comp[0].depth;
    std::vector<double> light;
    for (double x : {0.25, 0.75}) {
        const uint8_t* row = planes.data[0] + planes.height / 2 * planes.linesize[0];
        const int column = static_cast<int>(x * planes.width);
        light.push_back(Light(depth > 8 ? AV_RL16(row + 2 * column) : row[column], depth, transfer));
    }
    return light;
}

void ExpectTreated(const std::vector<double>& shown, const std::vector<double>& source, Treatment treatment)
{
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(source.size(), 2u);
    if (treatment == SAME_LIGHT) {
        for (std::size_t half = 0; half < 2; ++half)
            EXPECT_NEAR(shown[half], source[half], source[half] * 0.1 + 1) << "half " << half;
        return;
    }
    // As the lone conversion's rows ask: PQ's 100 cd/m2 no darker than 8-bit luma 150, its 1000 cd/m2 than 220.
    EXPECT_GE(shown[0], Light(150, 8, "bt709"));
    EXPECT_GE(shown[1], Light(220, 8, "bt709"));
    EXPECT_GT(shown[1], shown[0]);
}

class SourceVarietyHdrJoinTest : public ::testing::TestWithParam<HdrJoinCase> {};

// Members of an HDR and an SDR picture joined into one output: its tags tell one colour, and each member's pictures
// show in it the light they should, none as bright as PQ reads SDR code values.
TEST_P(SourceVarietyHdrJoinTest, EveryMemberShowsItsLightUnderTheOutputsTags)
{
    const HdrJoinCase& c = GetParam();
    const std::string hdr = MediaFixture("hdr10.mp4");
    const std::string sdr = SdrHalves();
    const std::vector<std::string> sources = c.hdrFirst ? std::vector<std::string>{hdr, sdr}
                                                        : std::vector<std::string>{sdr, hdr};
    ConversionRequest request;
    request.preset = ShippedPreset(c.presetId);
    request.join = true;
    for (const std::string& source : sources) {
        ConversionSegment member;
        member.videoStreams = {SourceStream(source, 0)};
        request.joinMembers.push_back(member);
    }
    request.outputPath = OutputPath(c.name + "." + request.preset->GetExtension());
    const RunResult result = RunConversion(request);
    ASSERT_EQ(result.code, NO_ERROR_CODE) << result.message;

    MediaInput output(request.outputPath);
    output.FindStreamInfo();
    EXPECT_EQ(ColourOf(output.GetStreamParameters(0).colour), c.colour);
    for (std::size_t member = 0; member < sources.size(); ++member) {
        SCOPED_TRACE(sources[member]);
        const avTime middle = 500000;
        const bool isHdr = sources[member] == hdr;
        ExpectTreated(HalvesLight(request.outputPath, static_cast<avTime>(member) * 1000000 + middle),
                      HalvesLight(sources[member], middle), isHdr ? c.hdrMember : c.sdrMember);
    }
}

INSTANTIATE_TEST_SUITE_P(Members, SourceVarietyHdrJoinTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HdrJoinCase>& info) { return info.param.name; });

} // namespace
