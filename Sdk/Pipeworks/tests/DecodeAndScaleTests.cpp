/*
 * Decodes fixture files and checks what comes out: the colours at chosen points after scaling, and
 * the count and times of the frames when a whole stream is decoded. Packets go from MediaInput
 * through a decoder into a MediaFrame, which FrameScaler fits into a given size with black bars.
 * Stream information is read before a stream is decoded, and the decoder is told of the stream's
 * end before its last frames are taken.
 */
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Pipeworks/FrameScaler.h"
#include "Sdk/Pipeworks/MediaDecoder.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/MediaPacket.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using namespace Ordane::Testing;

namespace {

void ExpectColour(const RgbImage& image, int x, int y, const Rgb& expected)
{
    const Rgb pixel = PixelAt(image, x, y);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(pixel[channel], expected[channel], 12) << "pixel " << x << "," << y << " channel " << channel;
}

const Rgb kBlack = {0, 0, 0};

} // namespace

TEST(DecodeAndScaleTest, AWidePictureGetsBarsAboveAndBelow)
{
    MediaInput input(MediaFixture("red.mp4"));
    input.FindStreamInfo();
    MediaFrame frame;
    ASSERT_TRUE(DecodeFirstFrame(input, 0, frame));
    EXPECT_EQ(frame.GetWidth(), 320);
    EXPECT_EQ(frame.GetHeight(), 180);

    FrameScaler scaler(85, 64);
    const RgbImage image = scaler.Letterbox(frame);
    EXPECT_EQ(image.width, 85);
    EXPECT_EQ(image.height, 64);
    // Three bytes per pixel and no padding after a row: 85 * 3 = 255.
    EXPECT_EQ(image.linesize, 255);
    ASSERT_EQ(image.pixels.size(), 255u * 64);
    // 320x180 fits 85 wide as 85x48, 8 black rows above and below.
    const Rgb red = {254, 0, 0};
    // 85 * 180 / 320 is 47.8, rounded to 48 rows, so the picture covers rows 8 to 55. The rows 7,
    // 8, 55 and 56 pin both edges.
    for (int y : {0, 7, 56, 63})
        ExpectColour(image, 42, y, kBlack);
    for (int y : {8, 32, 55})
        ExpectColour(image, 42, y, red);
    ExpectColour(image, 0, 32, red);
    ExpectColour(image, 84, 32, red);
}

TEST(DecodeAndScaleTest, ASquareCoverPictureGetsBarsLeftAndRight)
{
    MediaInput input(MediaFixture("cover.mp3"));
    input.FindStreamInfo();
    MediaPacket picture;
    // The cover is fetched from its stream directly instead of with ReadPacket, and its single
    // packet gives a frame without SendEnd.
    ASSERT_TRUE(input.GetAttachedPicture(1, picture));
    MediaDecoder decoder(input, 1, 1);
    ASSERT_TRUE(decoder.SendPacket(picture));
    MediaFrame frame;
    ASSERT_TRUE(decoder.ReceiveFrame(frame));

    const RgbImage image = FrameScaler(85, 64).Letterbox(frame);
    // 64x64 fits 64 high as 64x64, 10 black columns on the left and 11 on the right.
    const Rgb blue = {0, 0, 254};
    // 85 - 64 leaves 21 columns, an odd number, so the right bar gets the extra one and the
    // picture covers columns 10 to 73.
    for (int x : {0, 9, 74, 84})
        ExpectColour(image, x, 32, kBlack);
    for (int x : {10, 42, 73})
        ExpectColour(image, x, 32, blue);
}

TEST(DecodeAndScaleTest, TheDecoderGivesOutEveryFrameInTimeOrderOnceTheStreamEnds)
{
    MediaInput input(MediaFixture("video_only.mkv"));
    input.FindStreamInfo();
    MediaDecoder decoder(input, 0, 2);
    MediaPacket packet;
    MediaFrame frame;
    std::vector<Ordane::avTime> times;
    while (input.ReadPacket(packet)) {
        ASSERT_TRUE(decoder.SendPacket(packet));
        // A packet may complete no frame or several, so the decoder is emptied before the next
        // packet is sent.
        while (decoder.ReceiveFrame(frame))
            times.push_back(frame.GetTime());
    }
    decoder.SendEnd();
    while (decoder.ReceiveFrame(frame))
        times.push_back(frame.GetTime());
    ASSERT_EQ(times.size(), 50u);
    for (std::size_t index = 0; index < times.size(); ++index)
        EXPECT_EQ(times[index], static_cast<Ordane::avTime>(index) * 40000);
    // The end reached, the last frame is kept.
    EXPECT_EQ(frame.GetTime(), 1960000);
    EXPECT_EQ(frame.GetWidth(), 320);
}

TEST(DecodeAndScaleTest, RefusesAnEmptyPictureSize)
{
    EXPECT_THROW(FrameScaler(0, 64), std::invalid_argument);
    EXPECT_THROW(FrameScaler(85, -1), std::invalid_argument);
}
