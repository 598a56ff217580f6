/*
 * Checks that MakeShiftedFrame moves a picture sideways, fills the uncovered strip with black and
 * leaves the frame it was given untouched. Pattern fills a frame with bytes computed from plane,
 * row and column, and ExpectShifted computes the same bytes again at their moved places, so no
 * reference picture is needed. PlaneLayout drives both, which lets one test body serve planar,
 * semi-planar and packed formats. Formats that cannot be moved by whole bytes have a test of their
 * own, as has a null frame.
 */
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

#include "Sdk/Pipeworks/MakeShiftedFrame.h"
#include "Sdk/Pipeworks/MediaDataVideo.h"

using namespace Ordane::Proc;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 48;

// One plane of a format: it moves in units of this many pixels, each this many bytes, whose black bytes are these.
struct PlaneLayout {
    // 2 where chroma is halved across the width, otherwise 1.
    int unitPixels;
    int rows;
    // Its length also gives the bytes per unit: {128, 128} is one interleaved chroma pair of NV12,
    // {0, 0, 0} one RGB pixel.
    std::vector<std::uint8_t> black;
};

struct FormatCase {
    AVPixelFormat format;
    std::vector<PlaneLayout> planes;
};

std::uint8_t PatternAt(int plane, int row, int byte)
{
    // The value wraps at 256. Plane 1, row 2, byte 10 gives 30 + 10 + 40 + 1 = 81. The three
    // factors differ, so a wrong column, row or plane normally shows up as a wrong value.
    return static_cast<std::uint8_t>(byte * 3 + row * 5 + plane * 40 + 1);
}

int RowBytes(const PlaneLayout& plane)
{
    // The 64 pixels take 64 bytes of luma, 32 of a planar 4:2:0 chroma plane, 64 of NV12 chroma
    // and 192 of RGB24.
    return kWidth / plane.unitPixels * static_cast<int>(plane.black.size());
}

boost::intrusive_ptr<IDataVideo> Pattern(const FormatCase& format)
{
    std::vector<std::vector<std::uint8_t>> bytes;
    // Entries beyond the format's planes stay null with a stride of 0.
    const std::uint8_t* planes[4] = {};
    int strides[4] = {};
    for (std::size_t p = 0; p < format.planes.size(); ++p) {
        const PlaneLayout& plane = format.planes[p];
        bytes.emplace_back(static_cast<std::size_t>(RowBytes(plane)) * plane.rows);
        for (int row = 0; row < plane.rows; ++row)
            for (int byte = 0; byte < RowBytes(plane); ++byte)
                bytes.back()[static_cast<std::size_t>(row) * RowBytes(plane) + byte] =
                    PatternAt(static_cast<int>(p), row, byte);
    }
    for (std::size_t p = 0; p < bytes.size(); ++p) {
        planes[p] = bytes[p].data();
        strides[p] = RowBytes(format.planes[p]);
    }
    // The time 80000 and the duration 40000 are what the test later expects the shifted frame to
    // carry.
    return MediaDataVideo::CreateFromPlanes(format.format, kWidth, kHeight, 1, 1, planes, strides, 80000, 40000);
}

// Every byte of the shifted frame: the pattern moved by the plane's share of dx, black where nothing came.
void ExpectShifted(const FormatCase& format, const IDataVideo& shifted, int dx)
{
    const AVFrame* frame = shifted.GetAVFrame();
    for (std::size_t p = 0; p < format.planes.size(); ++p) {
        const PlaneLayout& plane = format.planes[p];
        const int unitBytes = static_cast<int>(plane.black.size());
        // Rounds away from zero, on the absolute value because integer division cuts towards zero.
        // With units of 2 pixels, 5 becomes 3 units, -7 becomes -4 and 0 stays 0.
        const int shiftUnits = (dx < 0 ? -1 : 1) * ((std::abs(dx) + plane.unitPixels - 1) / plane.unitPixels);
        int wrong = 0;
        for (int row = 0; row < plane.rows; ++row) {
            for (int byte = 0; byte < RowBytes(plane); ++byte) {
                // Looks back to where the byte came from. For luma moved by 16, byte 20 comes from
                // byte 4, while byte 10 would come from -6 and is therefore black. A shift of the
                // whole width or more leaves no byte inside the row, so the entire plane must be
                // black.
                const int from = byte - shiftUnits * unitBytes;
                const std::uint8_t expected = from >= 0 && from < RowBytes(plane)
                                                  ? PatternAt(static_cast<int>(p), row, from)
                                                  : plane.black[static_cast<std::size_t>(byte % unitBytes)];
                // The counter is only reached on a mismatch, so the first wrong byte is reported
                // with its position and the rest are merely counted. linesize may be wider than
                // the row's own bytes.
                if (frame->data[p][static_cast<std::ptrdiff_t>(row) * frame->linesize[p] + byte] != expected &&
                    wrong++ == 0)
                    ADD_FAILURE() << "plane " << p << " row " << row << " byte " << byte;
            }
        }
        EXPECT_EQ(wrong, 0) << "plane " << p;
    }
}

class MakeShiftedFrameTest : public testing::TestWithParam<FormatCase> {};

// Black is 16 for luma and 128 for chroma, but 0 for RGB. 4:2:0 halves the chroma rows to 24,
// while 4:2:2 keeps all 48.
const FormatCase kFormats[] = {
    {AV_PIX_FMT_YUV420P, {{1, 48, {16}}, {2, 24, {128}}, {2, 24, {128}}}},
    {AV_PIX_FMT_YUV422P, {{1, 48, {16}}, {2, 48, {128}}, {2, 48, {128}}}},
    {AV_PIX_FMT_NV12, {{1, 48, {16}}, {2, 24, {128, 128}}}},
    {AV_PIX_FMT_RGB24, {{1, 48, {0, 0, 0}}}},
};

} // namespace

TEST_P(MakeShiftedFrameTest, MovesLumaAndChromaAndBlackensTheUncoveredStrip)
{
    const FormatCase& format = GetParam();
    // Made once and used for every shift, so a shift that wrote into it would also spoil the cases
    // after it.
    const boost::intrusive_ptr<IDataVideo> frame = Pattern(format);
    // Right and left, odd amounts (chroma by the half rounded up), the whole width and beyond it.
    for (const int dx : {16, -16, 5, -7, 0, kWidth, kWidth + 36, -kWidth - 1}) {
        SCOPED_TRACE(testing::Message() << "dx " << dx);
        const boost::intrusive_ptr<IDataVideo> shifted = MakeShiftedFrame(frame, dx);
        ASSERT_TRUE(shifted);
        // A new frame is expected even for a shift of 0.
        ASSERT_NE(shifted.get(), frame.get());
        EXPECT_EQ(shifted->GetWidth(), static_cast<unsigned>(kWidth));
        EXPECT_EQ(shifted->GetHeight(), static_cast<unsigned>(kHeight));
        EXPECT_EQ(shifted->GetPixelFormat(), format.format);
        EXPECT_EQ(shifted->GetTime(), 80000);
        EXPECT_EQ(shifted->GetDuration(), 40000);
        ExpectShifted(format, *shifted, dx);
    }
    // The frame handed in is never written.
    ExpectShifted(format, *frame, 0);
}

INSTANTIATE_TEST_SUITE_P(Formats, MakeShiftedFrameTest, testing::ValuesIn(kFormats),
                         [](const testing::TestParamInfo<FormatCase>& info) {
                             // Names each test after its format, for example yuv420p. GoogleTest
                             // accepts only letters, digits and underscores here, and the FFmpeg
                             // call returns null for an unknown format, so a format added to the
                             // table has to satisfy both.
                             return std::string(av_get_pix_fmt_name(info.param.format));
                         });

TEST(MakeShiftedFrameTestBadInput, FormatsWithoutWholeBytePixelsComeBackUnshifted)
{
    // Palette and bitstream formats: the same frame comes back.
    const std::uint8_t indices[kWidth * kHeight] = {};
    // 256 palette entries of 4 bytes each.
    const std::uint8_t palette[1024] = {};
    const std::uint8_t* palettePlanes[4] = {indices, palette, nullptr, nullptr};
    const int paletteStrides[4] = {kWidth, 0, 0, 0};
    const std::uint8_t* bitPlanes[4] = {indices, nullptr, nullptr, nullptr};
    // One bit per pixel makes 8 bytes a row, so this frame uses only the first 384 bytes of the
    // index buffer.
    const int bitStrides[4] = {kWidth / 8, 0, 0, 0};
    const boost::intrusive_ptr<IDataVideo> frames[] = {
        MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_PAL8, kWidth, kHeight, 1, 1, palettePlanes, paletteStrides, 0, 0),
        MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_MONOWHITE, kWidth, kHeight, 1, 1, bitPlanes, bitStrides, 0, 0),
    };
    for (const boost::intrusive_ptr<IDataVideo>& frame : frames) {
        SCOPED_TRACE(av_get_pix_fmt_name(frame->GetPixelFormat()));
        // Compares the pointers: the very same frame is expected, not an equal copy.
        EXPECT_EQ(MakeShiftedFrame(frame, 16).get(), frame.get());
        EXPECT_EQ(MakeShiftedFrame(frame, -3).get(), frame.get());
    }
    // A null frame comes back as null.
    EXPECT_FALSE(MakeShiftedFrame(nullptr, 16));
}
