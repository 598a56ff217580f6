#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/FrameScaler.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/RgbImage.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Frontdoor;
using namespace Ordane::Testing;
using Ordane::Core::Property;
using Ordane::Proc::RgbImage;

namespace {

// The list's thumbnail box, taken half-way through the sources.
const int kBoxWidth = 85;
const int kBoxHeight = 64;
const long long kPercent = 50;

// A source and the size its picture takes in the box.
struct ThumbnailCase {
    std::string name;
    // A fixture's name, or ffmpeg's arguments run one after the other in the case's folder, the last one writing
    // source.mp4.
    std::string fixture;
    std::vector<std::string> commands;
    int pictureWidth = 0;
    int pictureHeight = 0;
    // Where the thumbnail shows the source's white corner, which its mirror image does not; x below 0: none.
    int whiteX = -1;
    int whiteY = -1;
};

std::ostream& operator<<(std::ostream& out, const ThumbnailCase& c)
{
    return out << c.name;
}

const ThumbnailCase kCases[] = {
    // 320x180: 85x48 between bars above and below.
    {"Hdr10IsToneMapped", "hdr10.mp4", {}, 85, 48},
    {"HlgIsToneMapped", "hlg.mp4", {}, 85, 48},
    // Stored 320x180, grey with a white corner at the top left, shown a quarter turned clockwise (FFmpeg's tag
    // counts anticlockwise): 180x320, 36x64 between bars left and right, the corner at the top right.
    {"PhoneClipIsUpright",
     "",
     {"-f lavfi -i color=c=gray:s=320x180:r=25:d=1 -vf drawbox=x=0:y=0:w=64:h=48:color=white:t=fill -c:v libx264 "
      "-preset ultrafast -pix_fmt yuv420p stored.mp4",
      "-i stored.mp4 -c copy -metadata:s:v rotate=-90 source.mp4"},
     36,
     64,
     56,
     4},
};

std::string MakeSource(const ThumbnailCase& c)
{
    if (!c.fixture.empty())
        return MediaFixture(c.fixture);
    const std::string folder = TemporaryDirectory() + "/Thumbnail/" + c.name;
    boost::filesystem::create_directories(folder);
    for (const std::string& arguments : c.commands) {
        const std::string command =
            "cd '" + folder + "' && ffmpeg -nostdin -hide_banner -loglevel error -y " + arguments;
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
    return folder + "/source.mp4";
}

RgbImage ThumbnailOf(const MediaSourceInfo& source)
{
    const Property& tree = source.GetProperty();
    RgbImage image;
    image.width = static_cast<int>(tree[MediaSourceInfo::PREVIEW_WIDTH].GetInt64());
    image.height = static_cast<int>(tree[MediaSourceInfo::PREVIEW_HEIGHT].GetInt64());
    image.linesize = static_cast<int>(tree[MediaSourceInfo::PREVIEW_LINESIZE].GetInt64());
    image.pixels = tree[MediaSourceInfo::PREVIEW_DATA].GetString();
    return image;
}

// The columns and lines that are not the black of the bars.
std::pair<int, int> PictureSize(const RgbImage& image)
{
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (Luma(PixelAt(image, x, y)) > 40) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return {right - left + 1, bottom - top + 1};
}

class ThumbnailTest : public ::testing::TestWithParam<ThumbnailCase> {};

// The list's thumbnail is what the conversion into an 8-bit preset holds at the thumbnail's time: as bright (an HDR
// source tone-mapped as the conversion maps it) and upright (a phone's display matrix applied).
TEST_P(ThumbnailTest, ShowsWhatTheConversionGives)
{
    const ThumbnailCase& c = GetParam();
    const std::string path = MakeSource(c);
    Property request("");
    request.SetChildT(IMediaInfoExtractor::PREVIEW_WIDTH, static_cast<long long>(kBoxWidth));
    request.SetChildT(IMediaInfoExtractor::PREVIEW_HEIGHT, static_cast<long long>(kBoxHeight));
    request.SetChildT(IMediaInfoExtractor::PREVIEW_PERCENT, kPercent);
    request.SetChildT(IMediaInfoExtractor::PREVIEW_LIMIT, 60000LL);
    const CancelToken cancel;
    const ExtractionResult result =
        CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE)->Extract(path, request, cancel);
    ASSERT_EQ(result.status, ExtractionResult::STATUS_OK) << result.reason;
    const RgbImage thumbnail = ThumbnailOf(*result.info);
    ASSERT_EQ(thumbnail.width, kBoxWidth);
    ASSERT_EQ(thumbnail.height, kBoxHeight);
    ASSERT_EQ(thumbnail.pixels.size(), static_cast<std::size_t>(thumbnail.linesize) * kBoxHeight);

    Ordane::Proc::ConversionRequest conversion;
    conversion.preset = ShippedPreset("mp4_h264_aac");
    conversion.videoStreams = {SourceStream(path, 0)};
    conversion.outputPath = OutputPath(c.name + ".mp4");
    const RunResult converted = RunConversion(conversion);
    ASSERT_EQ(converted.code, Ordane::Proc::NO_ERROR_CODE) << converted.message;
    const long long duration = result.info->GetProperty()[MediaSourceInfo::DURATION].GetInt64();
    ASSERT_GT(duration, 0);
    Ordane::Proc::MediaInput output(conversion.outputPath);
    output.FindStreamInfo();
    Ordane::Proc::MediaFrame frame;
    ASSERT_TRUE(DecodeFrameAt(output, 0, duration / 100 * kPercent, frame));
    const RgbImage shown = Ordane::Proc::FrameScaler(kBoxWidth, kBoxHeight).Letterbox(frame);

    EXPECT_NEAR(MeanLuma(thumbnail), MeanLuma(shown), 10);
    const std::pair<int, int> size = PictureSize(thumbnail);
    EXPECT_NEAR(size.first, c.pictureWidth, 1);
    EXPECT_NEAR(size.second, c.pictureHeight, 1);
    if (c.whiteX >= 0) {
        const Rgb white{255, 255, 255};
        EXPECT_TRUE(IsNear(PixelAt(thumbnail, c.whiteX, c.whiteY), white, 40));
        EXPECT_FALSE(IsNear(PixelAt(thumbnail, kBoxWidth - 1 - c.whiteX, c.whiteY), white, 40));
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, ThumbnailTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ThumbnailCase>& info) { return info.param.name; });

} // namespace
