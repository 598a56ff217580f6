/*
 * Checks that a frame made from raw planes owns its picture. A table gives each case's format,
 * size, pixel shape and plane layouts, and MakePlanes fills matching buffers with a known pattern.
 * The test saves the visible bytes of each row, makes the frame, then spoils and frees the buffers
 * before it compares the frame's rows with the saved ones. The saving has to come first, as the
 * buffers no longer exist at the comparison.
 */
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Kindlist/DataVideoFF.h"

using Ordane::Proc::DataVideoFF;
using Ordane::Proc::IDataVideo;

namespace {

// One plane of the caller's picture. rowBytes is the visible part of a row and stride the distance
// between row starts; the difference is padding, which the comparison leaves out.
struct PlaneLayout {
    int rowBytes;
    int stride;
    int rows;
};

struct FrameCase {
    const char* name;
    AVPixelFormat format;
    int width;
    int height;
    int sampleAspectNum;
    int sampleAspectDen;
    // In the order of the format's planes, and at most four, the size of the arrays the test
    // fills.
    std::vector<PlaneLayout> planes;
};

// In the first case 3 pixels of 4 bytes make 12 bytes in a stride of 16; in the second the chroma
// planes halve 6x4 to 3x2.
const FrameCase kFrameCases[] = {
    {"BGRA with padded rows", AV_PIX_FMT_BGRA, 3, 2, 1, 1, {{12, 16, 2}}},
    {"planar 4:2:0, wide pixels", AV_PIX_FMT_YUV420P, 6, 4, 4, 3, {{6, 8, 4}, {3, 5, 2}, {3, 5, 2}}},
    {"grey, one pixel", AV_PIX_FMT_GRAY8, 1, 1, 1, 1, {{1, 1, 1}}},
};

// The caller's buffers: every byte differs from its neighbours, padding included, so a misplaced row shows.
std::vector<std::unique_ptr<std::uint8_t[]>> MakePlanes(const FrameCase& frameCase)
{
    std::vector<std::unique_ptr<std::uint8_t[]>> planes;
    for (std::size_t plane = 0; plane < frameCase.planes.size(); ++plane) {
        const PlaneLayout& layout = frameCase.planes[plane];
        const std::size_t size = static_cast<std::size_t>(layout.stride) * layout.rows;
        planes.emplace_back(new std::uint8_t[size]);
        // In plane 0 with a stride of 16, row 0 starts with 1 and row 1 with 16 * 7 + 1 = 113.
        for (std::size_t i = 0; i < size; ++i)
            planes.back()[i] = static_cast<std::uint8_t>(plane * 70 + i * 7 + 1);
    }
    return planes;
}

TEST(DataVideoFFTests, MakesAStillFrameOfItsOwnFromTheCallersPlanes)
{
    for (const FrameCase& frameCase : kFrameCases) {
        SCOPED_TRACE(frameCase.name);
        std::vector<std::unique_ptr<std::uint8_t[]>> planes = MakePlanes(frameCase);
        // Planes that the format lacks stay null with a stride of 0.
        const std::uint8_t* pointers[4] = {};
        int strides[4] = {};
        std::vector<std::vector<std::uint8_t>> expectedRows;
        for (std::size_t plane = 0; plane < planes.size(); ++plane) {
            const PlaneLayout& layout = frameCase.planes[plane];
            pointers[plane] = planes[plane].get();
            strides[plane] = layout.stride;
            for (int row = 0; row < layout.rows; ++row) {
                const std::uint8_t* begin = planes[plane].get() + row * layout.stride;
                expectedRows.emplace_back(begin, begin + layout.rowBytes);
            }
        }

        const boost::intrusive_ptr<IDataVideo> frame =
            DataVideoFF::Create(frameCase.format, frameCase.width, frameCase.height, frameCase.sampleAspectNum,
                                frameCase.sampleAspectDen, pointers, strides);
        // The caller's buffers are overwritten and freed: the frame must hold copies.
        for (std::size_t plane = 0; plane < planes.size(); ++plane)
            std::memset(planes[plane].get(), 0xEE,
                        static_cast<std::size_t>(frameCase.planes[plane].stride) * frameCase.planes[plane].rows);
        planes.clear();

        ASSERT_TRUE(frame);
        EXPECT_EQ(frameCase.format, frame->GetPixelFormat());
        EXPECT_EQ(static_cast<unsigned int>(frameCase.width), frame->GetWidth());
        EXPECT_EQ(static_cast<unsigned int>(frameCase.height), frame->GetHeight());
        EXPECT_EQ(frameCase.sampleAspectNum, frame->GetSampleAspectNum());
        EXPECT_EQ(frameCase.sampleAspectDen, frame->GetSampleAspectDen());
        EXPECT_EQ(Ordane::avTimeNone, frame->GetTime());
        EXPECT_EQ(Ordane::avTimeNone, frame->GetDuration());

        const AVFrame* picture = frame->GetAVFrame();
        // Not reset between planes, because expectedRows is one flat list filled in the same plane
        // and row order.
        std::size_t expected = 0;
        for (std::size_t plane = 0; plane < frameCase.planes.size(); ++plane) {
            for (int row = 0; row < frameCase.planes[plane].rows; ++row, ++expected) {
                // The frame's linesize may differ from the caller's stride, so each row is found
                // and compared by itself.
                const std::uint8_t* begin = picture->data[plane] + row * picture->linesize[plane];
                const std::vector<std::uint8_t>& wanted = expectedRows[expected];
                EXPECT_EQ(wanted, std::vector<std::uint8_t>(begin, begin + wanted.size()))
                    << "plane " << plane << ", row " << row;
            }
        }
    }
}

} // namespace
