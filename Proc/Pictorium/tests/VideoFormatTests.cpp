#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/VideoFormat.h"
#include "Proc/Pictorium/tests/FourccText.h"

using namespace Ordane::Proc;

TEST(VideoFormat, SetupSetsSizeAspectAndTheChromasBitsAndKeepsTheRest)
{
    const struct {
        const char* chroma;
        int sarNum, sarDen;
        unsigned bits;
        unsigned aspectNum, aspectDen;
    } cases[] = {
        {"RGBA", 4, 2, 32, 2, 1}, {"RV32", 1, 1, 32, 1, 1},     {"YUVA", 16, 12, 32, 4, 3},
        {"RV24", 0, 5, 24, 0, 1}, {"I444", 1, 0, 24, 0, 1},     {"I422", 10, 11, 16, 10, 11},
        {"UYVY", 1, 1, 16, 1, 1}, {"RV15", 1, 1, 16, 1, 1},     {"I420", 64, 45, 12, 64, 45},
        {"YV12", 1, 1, 12, 1, 1}, {"I411", 1, 1, 12, 1, 1},     {"I410", 1, 1, 9, 1, 1},
        {"Y211", 1, 1, 8, 1, 1},  {"GREY", 1, 1, 8, 1, 1},      {"NV12", 1, 1, 0, 1, 1},
        {"RV12", 1, 1, 0, 1, 1},  {"H264", 1, 1, 0, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chroma);
        video_format_t format;
        std::memset(&format, 0xA5, sizeof(format));
        video_format_Setup(&format, FourccText::Of(c.chroma), 640, 480, c.sarNum, c.sarDen);
        EXPECT_EQ(FourccText::Name(format.i_chroma), c.chroma);
        EXPECT_EQ(format.i_width, 640u);
        EXPECT_EQ(format.i_height, 480u);
        EXPECT_EQ(format.i_visible_width, 640u);
        EXPECT_EQ(format.i_visible_height, 480u);
        EXPECT_EQ(format.i_x_offset, 0u);
        EXPECT_EQ(format.i_y_offset, 0u);
        EXPECT_EQ(format.i_bits_per_pixel, c.bits);
        EXPECT_EQ(format.i_sar_num, c.aspectNum);
        EXPECT_EQ(format.i_sar_den, c.aspectDen);
        EXPECT_EQ(format.i_frame_rate, 0xA5A5A5A5u);
        EXPECT_EQ(format.i_rmask, 0xA5A5A5A5u);
        EXPECT_EQ(static_cast<std::uint32_t>(format.i_lbshift), 0xA5A5A5A5u);
    }
}

TEST(VideoFormat, CopyCropTakesOffsetsAndVisibleSizeOnly)
{
    video_format_t src;
    std::memset(&src, 0, sizeof(src));
    video_format_Setup(&src, VLC_CODEC_I420, 720, 576, 16, 15);
    src.i_x_offset = 8;
    src.i_y_offset = 4;
    src.i_visible_width = 704;
    src.i_visible_height = 568;
    video_format_t dst;
    std::memset(&dst, 0, sizeof(dst));
    video_format_Setup(&dst, VLC_CODEC_RGBA, 1280, 720, 1, 1);
    video_format_CopyCrop(&dst, &src);
    EXPECT_EQ(dst.i_x_offset, 8u);
    EXPECT_EQ(dst.i_y_offset, 4u);
    EXPECT_EQ(dst.i_visible_width, 704u);
    EXPECT_EQ(dst.i_visible_height, 568u);
    EXPECT_EQ(dst.i_width, 1280u);
    EXPECT_EQ(dst.i_chroma, VLC_CODEC_RGBA);
    EXPECT_EQ(dst.i_sar_num, 1u);
}

TEST(VideoFormat, UreduceGivesTheLowestTermsOrTheBestFractionWithinTheLimit)
{
    const struct {
        std::uint64_t n, d, max;
        unsigned num, den;
    } cases[] = {
        {4, 2, 0, 2, 1},
        {1920, 1080, 0, 16, 9},
        {0, 7, 0, 0, 1},
        {7, 0, 0, 0, 1},
        {0, 0, 0, 0, 1},
        {13, 17, 0, 13, 17},
        // Within a limit: the last convergent of the continued fraction that fits (pi's 355/113).
        {314159265, 100000000, 1000, 355, 113},
        {314159265, 100000000, 100, 22, 7},
        // The limit holds for the numerator too.
        {100000000, 314159265, 1000, 113, 355},
        // Without a limit, 32 bits: 2^32 + 1 over 2 no longer fits.
        {(std::uint64_t{1} << 32) + 1, 2, 0, 2147483648u, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.n << "/" << c.d << " within " << c.max);
        unsigned num = 99, den = 99;
        vlc_ureduce(&num, &den, c.n, c.d, c.max);
        EXPECT_EQ(num, c.num);
        EXPECT_EQ(den, c.den);
    }
}
