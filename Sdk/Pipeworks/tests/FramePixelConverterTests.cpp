/*
 * Checks what FramePixelConverter::Convert does to a picture's properties, value range and
 * colours, and that it throws for targets it cannot write. Solid420 builds one-colour input, so a
 * single converted pixel can be compared with a known value, and BgraAt reads such a pixel back as
 * red, green, blue. The tests that convert more than one picture share one converter, so they also
 * show that nothing of an earlier picture or failure sticks.
 */
#include <array>
#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "Sdk/Keystone/IOException.h"
#include "Sdk/Pipeworks/FramePixelConverter.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;

namespace {

// A planar 4:2:0 picture of one colour.
boost::intrusive_ptr<MediaDataVideo> Solid420(AVPixelFormat format, int width, int height, std::uint8_t y,
                                              std::uint8_t cb, std::uint8_t cr, Ordane::avTime time = 0,
                                              Ordane::avTime duration = 40000)
{
    // Chroma sizes round up so that an odd last column or row still has its sample: 577 lines need
    // 289 chroma rows, where plain division would give 288 and leave the plane one row short.
    const int chromaWidth = (width + 1) / 2;
    const int chromaHeight = (height + 1) / 2;
    const std::vector<std::uint8_t> luma(static_cast<std::size_t>(width) * height, y);
    const std::vector<std::uint8_t> blue(static_cast<std::size_t>(chromaWidth) * chromaHeight, cb);
    const std::vector<std::uint8_t> red(static_cast<std::size_t>(chromaWidth) * chromaHeight, cr);
    const std::uint8_t* const planes[4] = {luma.data(), blue.data(), red.data(), nullptr};
    const int strides[4] = {width, chromaWidth, chromaWidth, 0};
    // The plane vectors end with this function while the picture lives on, so the tests rely on
    // the picture holding no pointer into them.
    return MediaDataVideo::CreateFromPlanes(format, width, height, 1, 1, planes, strides, time, duration);
}

std::array<int, 3> BgraAt(const IDataVideo& picture, int x, int y)
{
    // Rows are stepped by linesize because FFmpeg may pad them beyond width * 4 bytes. The bytes
    // lie as B, G, R, A and are returned turned round.
    const std::uint8_t* pixel = picture.GetAVFrame()->data[0] + y * picture.GetAVFrame()->linesize[0] + x * 4;
    return {pixel[2], pixel[1], pixel[0]};
}

} // namespace

TEST(FramePixelConverter, KeepsTheSizeTimeDurationAndSampleAspectOfTheFrame)
{
    const std::uint8_t pixels[4 * 6 * 4] = {};
    const std::uint8_t* const planes[4] = {pixels, nullptr, nullptr, nullptr};
    const int strides[4] = {6 * 4, 0, 0, 0};
    const auto frame =
        MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_BGRA, 6, 4, 16, 15, planes, strides, 1234567, 33367);

    FramePixelConverter converter;
    const auto converted = converter.Convert(*frame, AV_PIX_FMT_YUV420P);
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->GetPixelFormat(), AV_PIX_FMT_YUV420P);
    EXPECT_EQ(converted->GetWidth(), 6u);
    EXPECT_EQ(converted->GetHeight(), 4u);
    EXPECT_EQ(converted->GetSampleAspectNum(), 16);
    EXPECT_EQ(converted->GetSampleAspectDen(), 15);
    EXPECT_EQ(converted->GetTime(), 1234567);
    EXPECT_EQ(converted->GetDuration(), 33367);
}

TEST(FramePixelConverter, FullRangeInputComesOutInLimitedRange)
{
    FramePixelConverter converter;
    // Full range 0..255 is squeezed into 16..235: 255 becomes 16 + 255 * 219 / 255 = 235, and 0
    // becomes 16. Neutral chroma of 128 is the same in both ranges.
    const auto white = converter.Convert(*Solid420(AV_PIX_FMT_YUVJ420P, 16, 8, 255, 128, 128), AV_PIX_FMT_YUV420P);
    const auto black = converter.Convert(*Solid420(AV_PIX_FMT_YUVJ420P, 16, 8, 0, 128, 128), AV_PIX_FMT_YUV420P);
    const AVFrame* whitePlanes = white->GetAVFrame();
    EXPECT_EQ(whitePlanes->data[0][0], 235);
    // The last pixel of the 16x8 picture, row 7 and column 15, so a conversion that stops early is
    // noticed.
    EXPECT_EQ(whitePlanes->data[0][7 * whitePlanes->linesize[0] + 15], 235);
    EXPECT_EQ(whitePlanes->data[1][0], 128);
    EXPECT_EQ(whitePlanes->data[2][0], 128);
    EXPECT_EQ(black->GetAVFrame()->data[0][0], 16);

    // Limited-range input of the same layout is left as it is.
    const auto kept = converter.Convert(*Solid420(AV_PIX_FMT_YUV420P, 16, 8, 235, 128, 128), AV_PIX_FMT_YUV420P);
    EXPECT_EQ(kept->GetAVFrame()->data[0][0], 235);
}

TEST(FramePixelConverter, UsesTheStandardDefinitionMatrixUpTo576LinesAndTheHighDefinitionOneAbove)
{
    // BT.601 red as YCbCr: through BT.601 it is pure red, through BT.709 its green is about 24.
    const struct {
        // 576 and 577 are the two sides of the switch. The heights after them change the matrix
        // back and forth again.
        int height;
        std::array<int, 3> rgb;
    } cases[] = {
        {576, {254, 0, 0}},
        {577, {255, 24, 0}},
        {48, {254, 0, 0}},
        {1080, {255, 24, 0}},
    };
    // Shared by all the cases: the matrix has to follow each picture's own height, not that of the
    // first one converted.
    FramePixelConverter converter;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        const auto converted = converter.Convert(*Solid420(AV_PIX_FMT_YUV420P, 16, c.height, 81, 90, 240),
                                                 AV_PIX_FMT_BGRA);
        const std::array<int, 3> pixel = BgraAt(*converted, 8, c.height / 2);
        // A tolerance of 3 takes in rounding, yet stays far below the 24 by which the two matrices
        // differ in green.
        for (int channel = 0; channel < 3; ++channel)
            EXPECT_NEAR(pixel[channel], c.rgb[channel], 3) << "channel " << channel;
    }
}

TEST(FramePixelConverter, AFormatItCannotWriteThrows)
{
    FramePixelConverter converter;
    const auto frame = Solid420(AV_PIX_FMT_YUV420P, 16, 8, 81, 90, 240);
    // The first target is no pixel format at all, the second a hardware surface without pixels in
    // ordinary memory.
    EXPECT_THROW(converter.Convert(*frame, AV_PIX_FMT_NONE), Ordane::Core::IOException);
    EXPECT_THROW(converter.Convert(*frame, AV_PIX_FMT_VAAPI), Ordane::Core::IOException);
    // The converter is still good for the next picture.
    EXPECT_EQ(converter.Convert(*frame, AV_PIX_FMT_BGRA)->GetPixelFormat(), AV_PIX_FMT_BGRA);
}
