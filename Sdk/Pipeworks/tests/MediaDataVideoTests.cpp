/*
 * Checks the two ways a MediaDataVideo comes about, from a decoded MediaFrame and from raw planes,
 * and who owns the pixels afterwards. A clone has to share the decoded buffers and keep them alive
 * by itself, while a picture built from planes has to own a copy. Plane sizes for the second case
 * are worked out with FFmpeg's own helpers, so one loop serves packed, planar and half-planar
 * formats. Input without a picture must throw std::invalid_argument.
 */
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/common.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include "Sdk/Pipeworks/MediaDataVideo.h"
#include "Sdk/Pipeworks/MediaFrame.h"
#include "Sdk/Pipeworks/MediaInput.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using Ordane::Testing::DecodeFirstFrame;
using Ordane::Testing::MediaFixture;

namespace {

// The pixel rows of one plane, as many bytes as the picture uses of each.
struct Plane {
    int rowBytes;
    int rows;
};

// Works out how many bytes and rows of each plane carry picture. For a 7x5 YUV420P picture that is
// 7 bytes by 5 rows of luma and 4 by 3 for each chroma plane; NV12 has a single chroma plane of 8
// by 3, since both components share it.
std::vector<Plane> PlanesOf(AVPixelFormat format, int width, int height)
{
    int rowBytes[4] = {};
    EXPECT_GE(av_image_fill_linesizes(rowBytes, format, width), 0);
    const AVPixFmtDescriptor* descriptor = av_pix_fmt_desc_get(format);
    std::vector<Plane> planes;
    for (int plane = 0; plane < av_pix_fmt_count_planes(format); ++plane) {
        // Only planes 1 and 2 can be vertically subsampled; a fourth plane holds alpha at full
        // height. The shift rounds up, so an odd height keeps its last chroma row: 5 becomes 3 and
        // not 2.
        const bool chroma = plane == 1 || plane == 2;
        planes.push_back({rowBytes[plane], chroma ? AV_CEIL_RSHIFT(height, descriptor->log2_chroma_h) : height});
    }
    return planes;
}

std::uint8_t PatternAt(int plane, int row, int column)
{
    // Within the small pictures used here the sum stays at 117 or below, so it neither wraps nor
    // equals the 0xEE padding. The plane's offset exposes planes that were swapped.
    return static_cast<std::uint8_t>(plane * 50 + row * 7 + column);
}

} // namespace

TEST(MediaDataVideo, ACloneSharesTheDecodedBuffersAndOutlivesTheOriginalAndItsSource)
{
    // Declared outside the block so that it outlives the input, the frame and the original, which
    // are all destroyed at the closing brace.
    boost::intrusive_ptr<IDataVideo> clone;
    std::vector<std::uint8_t> firstRow;
    {
        MediaInput input(MediaFixture("red.mp4"));
        input.FindStreamInfo();
        MediaFrame frame;
        ASSERT_TRUE(DecodeFirstFrame(input, 0, frame));
        const boost::intrusive_ptr<MediaDataVideo> original = MediaDataVideo::Create(frame, 40000);
        EXPECT_EQ(original->GetWidth(), 320u);
        EXPECT_EQ(original->GetHeight(), 180u);
        EXPECT_EQ(original->GetPixelFormat(), AV_PIX_FMT_YUV420P);
        EXPECT_EQ(original->GetTime(), frame.GetTime());
        EXPECT_EQ(original->GetDuration(), 40000);

        clone = original->Clone(0);
        ASSERT_TRUE(clone);
        EXPECT_NE(clone.get(), original.get());
        const AVFrame* shared = clone->GetAVFrame();
        // Equal addresses prove that the clone refers to the same buffers and did not copy the
        // pixels.
        for (int plane = 0; plane < 3; ++plane) {
            EXPECT_EQ(shared->data[plane], original->GetAVFrame()->data[plane]) << "plane " << plane;
            EXPECT_EQ(shared->linesize[plane], original->GetAVFrame()->linesize[plane]) << "plane " << plane;
        }
        EXPECT_EQ(clone->GetWidth(), 320u);
        EXPECT_EQ(clone->GetTime(), original->GetTime());
        EXPECT_EQ(clone->GetDuration(), 40000);
        // A private copy of the first luma row, taken while the source is still alive, to compare
        // with once it is gone.
        firstRow.assign(shared->data[0], shared->data[0] + 320);
    }
    // The original must not hold on to its clone, so the test's own pointer is the only reference
    // left.
    EXPECT_EQ(clone->GetRefCount(), 1);
    const AVFrame* picture = clone->GetAVFrame();
    EXPECT_EQ(std::vector<std::uint8_t>(picture->data[0], picture->data[0] + 320), firstRow);
    // Solid red in BT.601 limited range: Y 81, Cr 240.
    EXPECT_NEAR(picture->data[0][picture->linesize[0] * 90 + 160], 81, 3);
    EXPECT_NEAR(picture->data[2][picture->linesize[2] * 45 + 80], 240, 3);
}

TEST(MediaDataVideo, CreateFromPlanesCopiesRowByRowOverPaddedStrides)
{
    // Odd on purpose: both sides have to be rounded up for the subsampled chroma.
    const int width = 7;
    const int height = 5;
    for (AVPixelFormat format : {AV_PIX_FMT_GRAY8, AV_PIX_FMT_YUV420P, AV_PIX_FMT_RGB24, AV_PIX_FMT_NV12}) {
        SCOPED_TRACE(av_get_pix_fmt_name(format));
        const std::vector<Plane> layout = PlanesOf(format, width, height);
        std::vector<std::vector<std::uint8_t>> buffers;
        const std::uint8_t* planes[4] = {};
        int strides[4] = {};
        for (std::size_t plane = 0; plane < layout.size(); ++plane) {
            // Each source row is padded with bytes that must not reach the copy.
            strides[plane] = layout[plane].rowBytes + 9;
            buffers.emplace_back(static_cast<std::size_t>(strides[plane]) * layout[plane].rows, 0xEE);
            for (int row = 0; row < layout[plane].rows; ++row) {
                for (int column = 0; column < layout[plane].rowBytes; ++column)
                    buffers[plane][row * strides[plane] + column] = PatternAt(plane, row, column);
            }
            // Still valid when later planes are added: growing the outer vector moves the inner
            // ones, and their storage stays where it is.
            planes[plane] = buffers[plane].data();
        }

        // Width differs from height and 4 from 3, so exchanged arguments would be noticed.
        const boost::intrusive_ptr<MediaDataVideo> picture =
            MediaDataVideo::CreateFromPlanes(format, width, height, 4, 3, planes, strides, 120000, 33366);
        EXPECT_EQ(picture->GetWidth(), unsigned(width));
        EXPECT_EQ(picture->GetHeight(), unsigned(height));
        EXPECT_EQ(picture->GetPixelFormat(), format);
        EXPECT_EQ(picture->GetSampleAspectNum(), 4);
        EXPECT_EQ(picture->GetSampleAspectDen(), 3);
        EXPECT_EQ(picture->GetTime(), 120000);
        EXPECT_EQ(picture->GetDuration(), 33366);
        const AVFrame* frame = picture->GetAVFrame();
        for (std::size_t plane = 0; plane < layout.size(); ++plane) {
            EXPECT_NE(frame->data[plane], planes[plane]) << "copied, not referenced";
            for (int row = 0; row < layout[plane].rows; ++row) {
                for (int column = 0; column < layout[plane].rowBytes; ++column) {
                    // Read with the frame's own line size, which need not equal the stride of the
                    // source.
                    ASSERT_EQ(frame->data[plane][row * frame->linesize[plane] + column],
                              PatternAt(plane, row, column))
                        << "plane " << plane << " row " << row << " byte " << column;
                }
            }
        }
    }
}

TEST(MediaDataVideo, RefusesWhatHoldsNoPicture)
{
    // These planes and strides suit a 4x4 YUV420P picture, so in the last two rows only the size
    // can be the reason for the refusal.
    std::uint8_t pixels[64] = {};
    const std::uint8_t* planes[4] = {pixels, pixels, pixels, nullptr};
    const int strides[4] = {8, 4, 4, 0};
    const struct {
        const char* name;
        AVPixelFormat format;
        int width;
        int height;
    } cases[] = {
        {"no format", AV_PIX_FMT_NONE, 4, 4},
        {"a format beyond the list", AV_PIX_FMT_NB, 4, 4},
        {"a device's frames", AV_PIX_FMT_VAAPI, 4, 4},
        {"no width", AV_PIX_FMT_YUV420P, 0, 4},
        {"negative height", AV_PIX_FMT_YUV420P, 4, -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(MediaDataVideo::CreateFromPlanes(c.format, c.width, c.height, 1, 1, planes, strides, 0, 0),
                     std::invalid_argument);
    }
    // A frame that was never filled by a decoder has no picture to refer to.
    const MediaFrame nothingDecoded;
    EXPECT_THROW(MediaDataVideo::Create(nothingDecoded), std::invalid_argument);
}
