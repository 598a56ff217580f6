/*
 * Checks the plain functions that fill, crop, reduce, fix up and compare a video_format_t. Most
 * tests run a table of rows through one loop and trace the row, so that a failure names it.
 * Structs are filled with a known byte before use: 0 for a neutral start, 0xA5 where a field that
 * is left alone must be told from one that is written. The results build on each other: Setup
 * stores the sample aspect in lowest terms, as vlc_ureduce gives them, and IsSimilar judges RGB
 * masks as FixRgb would leave them.
 */
#include <cstdint>
#include <cstring>
#include <functional>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/VideoFormat.h"
#include "Proc/Pictorium/tests/FourccText.h"

using namespace Ordane::Proc;

// The visible area starts as the full size at offset 0, and the bits per pixel follow from the
// chroma. The frame rate, red mask and blue left shift checked at the end keep what they held, so
// a caller has to clear or set such fields itself.
TEST(VideoFormat, SetupSetsSizeAspectAndTheChromasBitsAndKeepsTheRest)
{
    // 4:2 is stored as 2:1 and 16:12 as 4:3, while 64:45 shares no factor and stays. A 0 on either
    // side, as in 0:5 or 1:0, becomes 0:1. NV12, RV12 and H264 get 0 bits per pixel, so a reader
    // of that field has to expect 0.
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
        // No expected value in the table has this pattern, so a field that Setup fails to write
        // shows up as well as one it must not touch.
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
        // The cast compares the bits as an unsigned number, since 0xA5A5A5A5 does not fit a signed
        // 32-bit integer.
        EXPECT_EQ(static_cast<std::uint32_t>(format.i_lbshift), 0xA5A5A5A5u);
    }
}

// The two formats differ in size, chroma and aspect, so copying more than the crop would show in
// the last three checks. Setup gave dst the crop 1280x720 at 0,0, so the four values expected
// first can come from src alone.
TEST(VideoFormat, CopyCropTakesOffsetsAndVisibleSizeOnly)
{
    video_format_t src;
    std::memset(&src, 0, sizeof(src));
    video_format_Setup(&src, VLC_CODEC_I420, 720, 576, 16, 15);
    // A centred crop: 720 - 704 leaves 8 columns on each side, and 576 - 568 leaves 4 lines above
    // and below.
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

// A max of 0 sets no limit beyond the 32 bits of the results. A 0 in n or d gives 0/1, so the
// denominator is not 0 even for 7/0.
TEST(VideoFormat, UreduceGivesTheLowestTermsOrTheBestFractionWithinTheLimit)
{
    // The convergents of 3.14159265 run 3/1, 22/7, 333/106, 355/113 and then pass 1000, so a limit
    // of 100 stops at 22/7. In the last row 2^32 + 1 is odd, so nothing cancels; the value
    // 2147483648.5 has the convergent 2147483648/1, and the next one is the whole fraction again.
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
        // 99 is no expected result, so an output left unwritten fails.
        unsigned num = 99, den = 99;
        vlc_ureduce(&num, &den, c.n, c.d, c.max);
        EXPECT_EQ(num, c.num);
        EXPECT_EQ(den, c.den);
    }
}

TEST(VideoFormat, FixRgbGivesTheRgbChromasDefaultMasksAndTheShiftsOfEachMask)
{
    struct Masks {
        std::uint32_t r, g, b;
    };
    // The left shift counts the zero bits below the mask, the right shift the bits the mask is
    // short of 8. Green 0x07E0 starts at bit 5 and has 6 bits, which gives 5 and 2: 255 >> 2 is
    // 63, and 63 << 5 fills the mask exactly.
    struct Shifts {
        int rLeft, rRight, gLeft, gRight, bLeft, bRight;
    };
    const struct {
        const char* label;
        const char* chroma;
        Masks given;
        Masks masks;
        Shifts shifts;
    } cases[] = {
        {"RV15 defaults", "RV15", {0, 0, 0}, {0x7C00, 0x03E0, 0x001F}, {10, 3, 5, 3, 0, 3}},
        {"RV16 defaults", "RV16", {0, 0, 0}, {0xF800, 0x07E0, 0x001F}, {11, 3, 5, 2, 0, 3}},
        {"RV24 defaults", "RV24", {0, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}, {16, 0, 8, 0, 0, 0}},
        {"RV32 defaults", "RV32", {0, 0, 0}, {0xFF0000, 0x00FF00, 0x0000FF}, {16, 0, 8, 0, 0, 0}},
        {"one mask of 0 gives all three defaults", "RV16", {0, 0xFF00, 0x00FF}, {0xF800, 0x07E0, 0x001F},
         {11, 3, 5, 2, 0, 3}},
        {"set masks are kept", "RV32", {0x0000FF, 0x00FF00, 0xFF0000}, {0x0000FF, 0x00FF00, 0xFF0000},
         {0, 0, 8, 0, 16, 0}},
        {"a mask up to the top bit", "RV32", {0xFF000000, 0x00FF0000, 0x0000FF00},
         {0xFF000000, 0x00FF0000, 0x0000FF00}, {24, 0, 16, 0, 8, 0}},
        {"a narrow mask shifts right further", "RV16", {0x0F00, 0x00F0, 0x000F}, {0x0F00, 0x00F0, 0x000F},
         {8, 4, 4, 4, 0, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        video_format_t format;
        std::memset(&format, 0, sizeof(format));
        video_format_Setup(&format, FourccText::Of(c.chroma), 64, 48, 1, 1);
        format.i_rmask = c.given.r;
        format.i_gmask = c.given.g;
        format.i_bmask = c.given.b;
        // Comes after the masks are set, because both the choice of defaults and the shifts depend
        // on them.
        video_format_FixRgb(&format);
        EXPECT_EQ(format.i_rmask, c.masks.r);
        EXPECT_EQ(format.i_gmask, c.masks.g);
        EXPECT_EQ(format.i_bmask, c.masks.b);
        EXPECT_EQ(format.i_lrshift, c.shifts.rLeft);
        EXPECT_EQ(format.i_rrshift, c.shifts.rRight);
        EXPECT_EQ(format.i_lgshift, c.shifts.gLeft);
        EXPECT_EQ(format.i_rgshift, c.shifts.gRight);
        EXPECT_EQ(format.i_lbshift, c.shifts.bLeft);
        EXPECT_EQ(format.i_rbshift, c.shifts.bRight);
    }
}

TEST(VideoFormat, FixRgbLeavesAnotherChromaWithoutMasksUntouched)
{
    for (const char* chroma : {"I420", "RGBA", "RV12"}) {
        SCOPED_TRACE(chroma);
        video_format_t format;
        std::memset(&format, 0xA5, sizeof(format));
        format.i_chroma = FourccText::Of(chroma);
        // For an RGB chroma with defaults, one zero mask would bring in all three. These chromas
        // have none to bring in, so the call must write nothing.
        format.i_gmask = 0;
        video_format_t before = format;
        video_format_FixRgb(&format);
        // Comparing the whole struct also covers the shifts, which would change if they were
        // worked out from the 0xA5A5A5A5 masks.
        EXPECT_EQ(0, std::memcmp(&before, &format, sizeof(format)));
    }
}

TEST(VideoFormat, IsSimilarComparesLayoutAspectAndTheFixedRgbMasks)
{
    // Zeroed first because Setup leaves the masks as they are; the RV32 rows rely on masks of 0
    // here.
    const auto base = [](const char* chroma) {
        video_format_t format;
        std::memset(&format, 0, sizeof(format));
        video_format_Setup(&format, FourccText::Of(chroma), 720, 576, 2, 1);
        format.i_x_offset = 8;
        format.i_y_offset = 4;
        format.i_visible_width = 704;
        format.i_visible_height = 568;
        format.i_frame_rate = 25;
        format.i_frame_rate_base = 1;
        return format;
    };
    const struct {
        const char* label;
        const char* chroma;
        std::function<void(video_format_t&)> change; // made to the second format
        bool similar;
    } cases[] = {
        {"equal formats", "I420", [](video_format_t&) {}, true},
        {"2:1 against 4:2", "I420",
         [](video_format_t& f) {
             // Written directly and so not reduced: 4:2 equals 2:1 because 4 * 1 is 2 * 2, which a
             // field by field comparison would miss.
             f.i_sar_num = 4;
             f.i_sar_den = 2;
         },
         true},
        {"the rate is not compared", "I420", [](video_format_t& f) { f.i_frame_rate = 30; }, true},
        {"masks of a YUV chroma are not compared", "I420", [](video_format_t& f) { f.i_rmask = 0xFF; }, true},
        {"zero RGB masks against their defaults", "RV32",
         [](video_format_t& f) {
             // The other format has masks of 0, which become these same values once they are
             // fixed.
             f.i_rmask = 0xFF0000;
             f.i_gmask = 0x00FF00;
             f.i_bmask = 0x0000FF;
         },
         true},
        {"another chroma", "I420", [](video_format_t& f) { f.i_chroma = VLC_CODEC_YV12; }, false},
        {"another width", "I420", [](video_format_t& f) { f.i_width = 704; }, false},
        {"another height", "I420", [](video_format_t& f) { f.i_height = 568; }, false},
        {"another visible width", "I420", [](video_format_t& f) { f.i_visible_width = 702; }, false},
        {"another visible height", "I420", [](video_format_t& f) { f.i_visible_height = 566; }, false},
        {"another x offset", "I420", [](video_format_t& f) { f.i_x_offset = 0; }, false},
        {"another y offset", "I420", [](video_format_t& f) { f.i_y_offset = 0; }, false},
        {"another sample aspect", "I420", [](video_format_t& f) { f.i_sar_num = 3; }, false},
        {"a lone set mask gives way to the defaults", "RV32", [](video_format_t& f) { f.i_rmask = 0x0000FF; },
         true},
        {"other RGB masks", "RV32",
         [](video_format_t& f) {
             // With all three set there is no zero mask to call up the defaults, so red and blue
             // stay swapped against the other format.
             f.i_rmask = 0x0000FF;
             f.i_gmask = 0x00FF00;
             f.i_bmask = 0xFF0000;
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const video_format_t a = base(c.chroma);
        video_format_t b = a;
        c.change(b);
        EXPECT_EQ(video_format_IsSimilar(&a, &b), c.similar);
        // The answer must not depend on which of the two is fixed up or passed first.
        EXPECT_EQ(video_format_IsSimilar(&b, &a), c.similar);
        // Only copies are fixed.
        EXPECT_EQ(a.i_rmask, 0u);
    }
}
