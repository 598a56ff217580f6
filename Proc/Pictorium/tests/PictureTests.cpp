/*
 * Pins how pictures are laid out, refused, cropped, released and copied. Tables give a chroma and
 * a size together with the plane geometry expected of picture_New; further tests cover planes
 * supplied by the caller and the reference count. The plane copy cases build buffers of exactly
 * the planes' size and compare every destination byte, including those that must stay untouched.
 * Some steps carry no assertion because a wrong write, a double free or a leak shows only in an
 * address sanitizer build, so the plain memset and release calls are checks too.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Proc/Pictorium/Types/Picture.h"
#include "Proc/Pictorium/Types/Plane.h"
#include "Proc/Pictorium/tests/FourccText.h"

using namespace Ordane::Proc;

namespace {

// Pitches count bytes, not pixels: 10 RGBA pixels have a visible pitch of 40 inside a pitch of 64.
struct PlaneLayout {
    int pitch, lines, visiblePitch, visibleLines;
};

struct Layout {
    std::string name;
    const char* chroma;
    int width, height;
    std::vector<PlaneLayout> planes;
};

// PrintToStringParamName takes the test's name from this output, so names must be unique within
// the suite and free of spaces and punctuation.
void PrintTo(const Layout& layout, std::ostream* out)
{
    *out << layout.name;
}

class PictureLayout : public testing::TestWithParam<Layout> {
};

// Gives back one reference rather than freeing outright, so a picture whose count was raised would
// outlive its PicturePtr. A null from a failed creation never reaches the deleter.
struct PictureFree {
    void operator()(picture_t* picture) const { picture_Release(picture); }
};
typedef std::unique_ptr<picture_t, PictureFree> PicturePtr;

} // namespace

TEST_P(PictureLayout, PlanesAreAlignedAndFollowEachOtherInOneBlock)
{
    const Layout& layout = GetParam();
    PicturePtr picture(picture_New(FourccText::Of(layout.chroma), layout.width, layout.height, 1, 1));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->i_refcount, 1);
    EXPECT_EQ(FourccText::Name(picture->format.i_chroma), layout.chroma);
    EXPECT_EQ(picture->format.i_visible_width, static_cast<unsigned>(layout.width));
    EXPECT_EQ(picture->format.i_visible_height, static_cast<unsigned>(layout.height));
    // Has to stop the test on a mismatch, because the loop below indexes the expected planes by
    // the picture's own count.
    ASSERT_EQ(picture->i_planes, static_cast<int>(layout.planes.size()));
    ASSERT_NE(picture->p_data_orig, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(picture->p_data_orig) % PICTURE_ALIGNMENT, 0u);
    // Runs along the block to where the next plane must begin, with no gap allowed. For I420 at
    // 100 x 50 the second plane starts at 128 * 68 = 8704 and the third 64 * 34 = 2176 bytes
    // later, at 10880.
    std::uint8_t* expectedPixels = static_cast<std::uint8_t*>(picture->p_data_orig);
    for (int i = 0; i < picture->i_planes; ++i) {
        SCOPED_TRACE(::testing::Message() << "plane " << i);
        const plane_t& plane = picture->p[i];
        EXPECT_EQ(plane.i_pitch, layout.planes[i].pitch);
        EXPECT_EQ(plane.i_lines, layout.planes[i].lines);
        EXPECT_EQ(plane.i_visible_pitch, layout.planes[i].visiblePitch);
        EXPECT_EQ(plane.i_visible_lines, layout.planes[i].visibleLines);
        EXPECT_EQ(plane.p_pixels, expectedPixels);
        // The whole plane is the picture's to write (the address sanitizer build sees a short block).
        std::memset(plane.p_pixels, 0x5A, static_cast<std::size_t>(plane.i_pitch) * plane.i_lines);
        expectedPixels += static_cast<std::size_t>(plane.i_pitch) * plane.i_lines;
    }
}

// The spare lines are added after rounding, so a height that is already a multiple still grows: 32
// becomes 34. In I420, 50 lines round to 64 and become 68, and the chroma planes take half of
// that, 34. NV12 keeps the full pitch for its second plane because both chroma components share
// it.
INSTANTIATE_TEST_SUITE_P(
    Picture, PictureLayout,
    testing::Values(
        // Width and height to 32, 4 spare lines; chroma planes at half.
        Layout{"I420", "I420", 100, 50, {{128, 68, 100, 50}, {64, 34, 50, 25}, {64, 34, 50, 25}}},
        // Odd sizes: the chroma's visible part is rounded down.
        Layout{"I420Odd", "I420", 641, 481, {{672, 516, 641, 481}, {336, 258, 320, 240}, {336, 258, 320, 240}}},
        // Width to 16 samples of 4 bytes, height to 32 and 2 spare lines.
        Layout{"RGBA", "RGBA", 10, 10, {{64, 34, 40, 10}}},
        Layout{"NV12", "NV12", 100, 50, {{112, 68, 100, 50}, {112, 34, 100, 25}}},
        Layout{"YVU9", "YVU9", 100, 50, {{128, 72, 100, 50}, {32, 18, 25, 12}, {32, 18, 25, 12}}},
        Layout{"TwoByteSamples", "I4AL", 100, 50, {{224, 66, 200, 50}, {224, 66, 200, 50}, {224, 66, 200, 50}}},
        Layout{"Y211", "Y211", 100, 50, {{128, 66, 100, 50}}},
        Layout{"YUVAAlreadyAligned", "YUVA", 16, 32,
               {{16, 34, 16, 32}, {16, 34, 16, 32}, {16, 34, 16, 32}, {16, 34, 16, 32}}},
        Layout{"LargestSide", "RGBA", PICTURE_MAX_SIDE, 2, {{4 * PICTURE_MAX_SIDE, 34, 4 * PICTURE_MAX_SIDE, 2}}}),
    testing::PrintToStringParamName());

TEST(Picture, SizesBeyondTheLimitZeroOrUnknownChromasGiveNoPicture)
{
    // Read as unsigned, -2 would be a huge width. 1 << 30 on both sides at 4 bytes a pixel is 2^62
    // bytes, which wraps to 0 in 32 bits. H264 names a compressed stream, which has no planes to
    // lay out.
    const struct {
        const char* chroma;
        int width, height;
    } cases[] = {
        {"I420", 0, 50},
        {"I420", 100, 0},
        {"I420", -2, 50},
        {"RGBA", PICTURE_MAX_SIDE + 1, 16},
        {"I444", 16, PICTURE_MAX_SIDE + 1},
        {"RGBA", 1 << 30, 1 << 30},
        {"H264", 16, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.chroma << " " << c.width << "x" << c.height);
        EXPECT_EQ(picture_New(FourccText::Of(c.chroma), c.width, c.height, 1, 1), nullptr);
        picture_t picture;
        // Starting from zeros, the checks below show that a refused call leaves neither a plane
        // count nor a block pointer behind for the caller to trip over.
        std::memset(&picture, 0, sizeof(picture));
        EXPECT_EQ(picture_Setup(&picture, FourccText::Of(c.chroma), c.width, c.height, 1, 1), VLC_EGENERIC);
        EXPECT_EQ(picture.i_planes, 0);
        EXPECT_EQ(vout_AllocatePicture(&picture, FourccText::Of(c.chroma), c.width, c.height, 1, 1),
                  VLC_EGENERIC);
        EXPECT_EQ(picture.p_data_orig, nullptr);
    }
}

TEST(Picture, FromFormatKeepsACropInsideTheSizeAndTheOtherFields)
{
    // A crop is kept only if offset plus visible size stays within 720 x 576 and is not empty: 8 +
    // 704 = 712 fits, 16 + 705 = 721 does not. The last row's 0xFFFFFFF0 + 32 wraps to 16 in 32
    // bits, so a plain sum would let it through. A rejected crop is not clamped; the whole picture
    // becomes visible with both offsets at zero.
    const struct {
        unsigned x, y, visibleWidth, visibleHeight;
        bool kept;
    } cases[] = {
        {8, 4, 704, 568, true},
        {0, 0, 720, 576, true},
        {16, 0, 705, 576, false},
        {0, 1, 720, 576, false},
        {0, 0, 0, 576, false},
        {0xFFFFFFF0u, 0, 32, 576, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << "," << c.y << " " << c.visibleWidth << "x" << c.visibleHeight);
        video_format_t format;
        std::memset(&format, 0, sizeof(format));
        video_format_Setup(&format, VLC_CODEC_I420, 720, 576, 32, 30);
        format.i_x_offset = c.x;
        format.i_y_offset = c.y;
        format.i_visible_width = c.visibleWidth;
        format.i_visible_height = c.visibleHeight;
        format.i_frame_rate = 25;
        PicturePtr picture(picture_NewFromFormat(&format));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->format.i_x_offset, c.kept ? c.x : 0u);
        EXPECT_EQ(picture->format.i_y_offset, c.kept ? c.y : 0u);
        EXPECT_EQ(picture->format.i_visible_width, c.kept ? c.visibleWidth : 720u);
        EXPECT_EQ(picture->format.i_visible_height, c.kept ? c.visibleHeight : 576u);
        // The 32:30 given to video_format_Setup arrives reduced to 16:15.
        EXPECT_EQ(picture->format.i_sar_num, 16u);
        EXPECT_EQ(picture->format.i_sar_den, 15u);
        EXPECT_EQ(picture->format.i_frame_rate, 25u);
        // The planes are laid out for the whole size, not the crop.
        EXPECT_EQ(picture->p[0].i_visible_pitch, 720);
    }
}

TEST(Picture, FromResourceUsesItsPlanesAndFreesOnlyItsPrivateData)
{
    std::vector<std::uint8_t> luma(256 * 40), chroma(2 * 128 * 20);
    picture_resource_t resource;
    std::memset(&resource, 0, sizeof(resource));
    // Allocated with malloc because the picture takes this block over and frees it, while the
    // pixels stay with the vectors.
    resource.p_sys = std::malloc(24);
    resource.p[0] = {luma.data(), 40, 256};
    resource.p[1] = {chroma.data(), 20, 128};
    // The third plane shares the chroma vector and starts after the second one's 128 * 20 = 2560
    // bytes.
    resource.p[2] = {chroma.data() + 128 * 20, 20, 128};
    video_format_t format;
    std::memset(&format, 0, sizeof(format));
    video_format_Setup(&format, VLC_CODEC_I420, 200, 40, 1, 1);

    picture_t* picture = picture_NewFromResource(&format, &resource);
    ASSERT_NE(picture, nullptr);
    // A null here marks that the picture has no pixel block of its own to free.
    EXPECT_EQ(picture->p_data_orig, nullptr);
    EXPECT_EQ(picture->p_sys, resource.p_sys);
    ASSERT_EQ(picture->i_planes, 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picture->p[i].p_pixels, resource.p[i].p_pixels);
        EXPECT_EQ(picture->p[i].i_pitch, resource.p[i].i_pitch);
        EXPECT_EQ(picture->p[i].i_lines, resource.p[i].i_lines);
        // The visible sizes come from the format, the pitches from the resource: 200 of 256 bytes
        // for luma, 100 of 128 for chroma.
        EXPECT_EQ(picture->p[i].i_visible_pitch, i == 0 ? 200 : 100);
        EXPECT_EQ(picture->p[i].i_visible_lines, i == 0 ? 40 : 20);
    }
    // Freeing the caller's pixels here would fail the address sanitizer build; a kept p_sys would leak.
    picture_Release(picture);
}

TEST(Picture, TheLastReleaseFreesAndDeleteIgnoresTheCount)
{
    picture_t* picture = picture_New(VLC_CODEC_RGBA, 4, 4, 1, 1);
    ASSERT_NE(picture, nullptr);
    // Stands for a second holder: the first release takes the count from 2 to 1 and must leave the
    // pixels usable, the second frees the picture.
    ++picture->i_refcount;
    picture_Release(picture);
    ASSERT_EQ(picture->i_refcount, 1);
    picture->p[0].p_pixels[0] = 1;  // still alive
    picture_Release(picture);

    picture_t* held = picture_New(VLC_CODEC_I420, 16, 16, 1, 1);
    ASSERT_NE(held, nullptr);
    // With a count of 3, picture_Release would only lower it to 2; picture_Delete has to free the
    // picture and the block attached below regardless.
    held->i_refcount = 3;
    held->p_q = static_cast<std::int8_t*>(std::malloc(16));
    picture_Delete(held);
}

namespace {

struct PlaneShape {
    int pitch, lines, visiblePitch, visibleLines;
};

// Where anything is copied, rows is the smaller visible line count and rowBytes the smallest of
// both visible pitches and both pitches. A source claiming 32 visible bytes in a 16 byte row
// therefore yields 16.
struct Copy {
    std::string name;
    PlaneShape src, dst;
    bool bottomUpSource;  // pixels at the last row, a negative pitch
    int rows, rowBytes;   // what lands in the destination
    bool padding;         // the copy is one block: the rows' bytes beyond rowBytes come along
};

void PrintTo(const Copy& copy, std::ostream* out)
{
    *out << copy.name;
}

class PlaneCopy : public testing::TestWithParam<Copy> {
};

} // namespace

TEST_P(PlaneCopy, CopiesTheCommonVisiblePartAndNeverPastEitherPlane)
{
    const Copy& c = GetParam();
    // Exactly as large as the planes, so that the address sanitizer build sees every overrun.
    std::vector<std::uint8_t> from(static_cast<std::size_t>(c.src.pitch) * c.src.lines);
    std::vector<std::uint8_t> to(static_cast<std::size_t>(c.dst.pitch) * c.dst.lines, 0);
    // Values run from 1 to 251 and are never 0, so a copied byte cannot pass for an untouched one.
    // The period of 251 divides none of the pitches used, so neighbouring rows differ and a row
    // taken from the wrong place is noticed.
    for (std::size_t i = 0; i < from.size(); ++i)
        from[i] = static_cast<std::uint8_t>(i % 251 + 1);

    // plane_t takes lines before pitch, the reverse of PlaneShape, so the members cannot simply be
    // passed in order.
    plane_t src = {from.data(), c.src.lines, c.src.pitch, 1, c.src.visibleLines, c.src.visiblePitch};
    if (c.bottomUpSource) {
        // Row 0 is now the last one in memory: with 6 rows of 64 bytes it starts at 320, and the
        // negative pitch leads row 1 to 256.
        src.p_pixels += static_cast<std::size_t>(c.src.pitch) * (c.src.lines - 1);
        src.i_pitch = -c.src.pitch;
    }
    plane_t dst = {to.data(), c.dst.lines, c.dst.pitch, 1, c.dst.visibleLines, c.dst.visiblePitch};
    plane_CopyPixels(&dst, &src);

    // Walks the whole destination, padding and spare lines included, to catch writes outside the
    // copied part.
    for (int row = 0; row < c.dst.lines; ++row) {
        const std::uint8_t* fromRow = src.p_pixels + static_cast<std::ptrdiff_t>(row) * src.i_pitch;
        for (int column = 0; column < c.dst.pitch; ++column) {
            const bool copied = row < c.rows && (column < c.rowBytes || c.padding);
            // The source is read only where a copy is expected, since the destination may have
            // more lines than it, 8 against 3 in one case.
            const std::uint8_t expected = copied ? fromRow[column] : 0;
            ASSERT_EQ(to[static_cast<std::size_t>(row) * c.dst.pitch + column], expected)
                << "row " << row << ", byte " << column;
        }
    }
}

// Equal pitches alone do not make the copy one block. With 40 visible bytes of 64 the 24 spare
// ones travel along, but with 30 of 64 the padding outweighs the pixels and the rows go one by
// one. A bottom-up source has a pitch of -64 against 64, so it also goes by rows.
INSTANTIATE_TEST_SUITE_P(
    Picture, PlaneCopy,
    testing::Values(
        Copy{"EqualPitchesAsOneBlock", {64, 12, 40, 10}, {64, 12, 40, 10}, false, 10, 40, true},
        Copy{"EqualPitchesWithWidePaddingRowByRow", {64, 10, 30, 10}, {64, 10, 32, 10}, false, 10, 30, false},
        Copy{"DifferingPitchesRowByRow", {100, 10, 100, 10}, {128, 12, 100, 10}, false, 10, 100, false},
        Copy{"FewerDestinationLines", {64, 20, 64, 20}, {64, 5, 64, 5}, false, 5, 64, true},
        Copy{"FewerSourceLines", {96, 3, 96, 3}, {128, 8, 128, 8}, false, 3, 96, false},
        Copy{"NarrowerDestination", {160, 10, 160, 10}, {32, 10, 32, 10}, false, 10, 32, false},
        Copy{"NarrowerSource", {32, 4, 30, 4}, {128, 8, 100, 8}, false, 4, 30, false},
        // A 641 x 481 frame's chroma plane, (481 + 1) / 2 lines at its line size, into an I420 picture of that
        // size: the picture's visible 320 x 240 bound the copy.
        Copy{"OddFrameChromaIntoAPicture", {352, 241, 352, 241}, {336, 258, 320, 240}, false, 240, 320, false},
        // A plane that claims more visible bytes than a row holds still stays within its rows.
        Copy{"VisiblePitchBeyondThePitch", {16, 4, 32, 4}, {64, 4, 64, 4}, false, 4, 16, false},
        Copy{"BottomUpSource", {64, 6, 64, 6}, {64, 6, 64, 6}, true, 6, 64, false},
        Copy{"NoVisibleLines", {64, 4, 64, 0}, {64, 4, 64, 4}, false, 0, 0, false},
        Copy{"NoVisibleBytes", {64, 4, 0, 4}, {64, 4, 64, 4}, false, 0, 0, false}),
    testing::PrintToStringParamName());
