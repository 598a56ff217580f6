/*
 * Feeds frames with a known byte pattern to ConvertColor and compares the bytes it writes into a
 * plain memory surface. Frame builds the source planes. The YUY2 test takes its expected picture
 * from libswscale through Reference, while the odd-width and BGRA tests work it out from the
 * source bytes. Surface rows have spare bytes after the pixels, so mixing up pitch and row length
 * shows, and a 0xee fill marks what was left untouched.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "Proc/Pictorium/Renderers/SDL/ConvertColor.h"

using namespace Ordane::Proc;

namespace {

// A frame whose rows are padded to the given line size (0: the format's own), filled with a pattern that differs
// in every row, column and plane.
struct Frame {
    Frame(AVPixelFormat format, int width, int height, int lineSize = 0)
    {
        frame = av_frame_alloc();
        frame->format = format;
        frame->width = width;
        frame->height = height;
        av_frame_get_buffer(frame, 64);
        const int planes = format == AV_PIX_FMT_YUYV422 || format == AV_PIX_FMT_BGRA ? 1 : 3;
        for (int plane = 0; plane < planes; ++plane) {
            if (lineSize > 0) {
                // Luma at the padded size; chroma planes at the same padding ratio as decoders use.
                const int size = plane == 0 ? lineSize : lineSize / 2;
                buffers.emplace_back(static_cast<std::size_t>(size) * height, 0);
                // Stays valid when buffers grows, since moving the inner vectors keeps their heap
                // storage. The frame does not own this memory: av_frame_free releases what
                // av_frame_get_buffer allocated, which data no longer points to.
                frame->data[plane] = buffers.back().data();
                frame->linesize[plane] = size;
            }
            // 4:2:0 has half as many chroma rows, rounded up (8 for a height of 16); 4:2:2 has
            // them at full height.
            const int rows = format == AV_PIX_FMT_YUV420P && plane > 0 ? (height + 1) / 2 : height;
            for (int row = 0; row < rows; ++row) {
                // The padding is filled too, so stepping by width instead of line size gives wrong
                // bytes: with 720 pixels in a 768-byte line, luma row 1 starts with 7, while
                // offset 720 holds 2160 mod 256 = 112.
                for (int x = 0; x < frame->linesize[plane]; ++x)
                    frame->data[plane][row * frame->linesize[plane] + x] =
                        static_cast<std::uint8_t>(row * 7 + x * 3 + plane * 50);
            }
        }
    }
    ~Frame() { av_frame_free(&frame); }
    // A copy would free the same AVFrame a second time.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

    AVFrame* frame = nullptr;
    std::vector<std::vector<std::uint8_t>> buffers;
};

// The same conversion by libswscale, at the same size.
std::vector<std::uint8_t> Reference(const AVFrame* frame, AVPixelFormat target, int pitch)
{
    SwsContext* context =
        sws_getContext(frame->width, frame->height, static_cast<AVPixelFormat>(frame->format), frame->width,
                       frame->height, target, SWS_POINT, nullptr, nullptr, nullptr);
    std::vector<std::uint8_t> out(static_cast<std::size_t>(pitch) * frame->height, 0);
    std::uint8_t* planes[4] = {out.data(), nullptr, nullptr, nullptr};
    const int strides[4] = {pitch, 0, 0, 0};
    sws_scale(context, frame->data, frame->linesize, 0, frame->height, planes, strides);
    sws_freeContext(context);
    return out;
}

} // namespace

TEST(ConvertColor, InterleavesPlanarYuvIntoYuy2AsLibswscaleDoes)
{
    struct Case {
        AVPixelFormat source;
        int width, height, lineSize;
    };
    // 0 keeps the line size from av_frame_get_buffer. 768 pads 720 luma bytes and, halved to 384,
    // 360 chroma bytes; packed 4:2:2 has 1440 bytes in a line of 1536.
    const Case cases[] = {
        {AV_PIX_FMT_YUV420P, 64, 16, 0},
        {AV_PIX_FMT_YUV420P, 720, 8, 768},
        {AV_PIX_FMT_YUV422P, 64, 16, 0},
        {AV_PIX_FMT_YUV422P, 720, 8, 768},
        {AV_PIX_FMT_YUYV422, 720, 8, 1536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + std::to_string(c.width) + " line size " +
                     std::to_string(c.lineSize));
        const Frame source(c.source, c.width, c.height, c.lineSize);
        // Two bytes a pixel and 16 spare: 720 pixels give a pitch of 1456.
        const int pitch = c.width * 2 + 16;
        std::vector<std::uint8_t> surface(static_cast<std::size_t>(pitch) * c.height, 0);
        ConvertColor(surface.data(), source.frame, pitch, gfmtYUY2, c.source, c.width, c.height);
        const std::vector<std::uint8_t> expected = Reference(source.frame, AV_PIX_FMT_YUYV422, pitch);
        for (int row = 0; row < c.height; ++row) {
            SCOPED_TRACE(row);
            ASSERT_EQ(std::vector<std::uint8_t>(surface.begin() + row * pitch, surface.begin() + row * pitch + c.width * 2),
                      std::vector<std::uint8_t>(expected.begin() + row * pitch,
                                                expected.begin() + row * pitch + c.width * 2));
        }
    }
}

TEST(ConvertColor, AnOddLastPixelIsWrittenAsLumaAndBlue)
{
    const Frame source(AV_PIX_FMT_YUV420P, 5, 2);
    std::vector<std::uint8_t> surface(32, 0xee);
    ConvertColor(surface.data(), source.frame, 16, gfmtYUY2, AV_PIX_FMT_YUV420P, 5, 2);
    const AVFrame* f = source.frame;
    // Y U Y V for two pixel pairs, then pixel 4 alone with its luma and the third U sample, since
    // 5 pixels have 3 chroma samples. That makes 10 bytes; the eleventh must keep the fill value.
    const std::vector<std::uint8_t> firstRow = {f->data[0][0], f->data[1][0], f->data[0][1], f->data[2][0],
                                                f->data[0][2], f->data[1][1], f->data[0][3], f->data[2][1],
                                                f->data[0][4], f->data[1][2], 0xee};
    EXPECT_EQ(std::vector<std::uint8_t>(surface.begin(), surface.begin() + 11), firstRow);
}

TEST(ConvertColor, CopiesBgraRowsAndPacksSixteenBitPixels)
{
    const Frame source(AV_PIX_FMT_BGRA, 3, 2);
    const AVFrame* f = source.frame;
    const std::uint8_t* p = f->data[0];  // first pixel: B, G, R, A
    struct Case {
        GraphicsFormats format;
        int bytes;
        std::vector<std::uint8_t> firstPixel;
    };
    const unsigned r = p[2], g = p[1], b = p[0];
    // The alpha bit is set whatever the source alpha is. The pattern starts with B 0, G 3, R 6, A
    // 9; the shifts drop these low bits, which leaves 0x8000.
    const unsigned argb1555 = 0x8000u | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
    const unsigned rgb565 = (r >> 3) << 11 | (g >> 2) << 5 | b >> 3;
    // Sixteen-bit pixels are stored low byte first: 0x8000 becomes 0x00, 0x80. gfmtR8G8B8 takes
    // four bytes as well, alpha byte included.
    const Case cases[] = {
        {gfmtA8R8G8B8, 4, {p[0], p[1], p[2], p[3]}},
        {gfmtR8G8B8, 4, {p[0], p[1], p[2], p[3]}},
        {gfmtA1R5G5B5, 2, {static_cast<std::uint8_t>(argb1555), static_cast<std::uint8_t>(argb1555 >> 8)}},
        {gfmtR5G6B5, 2, {static_cast<std::uint8_t>(rgb565), static_cast<std::uint8_t>(rgb565 >> 8)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        const int pitch = 3 * c.bytes + 4;
        std::vector<std::uint8_t> surface(static_cast<std::size_t>(pitch) * 2, 0xee);
        ConvertColor(surface.data(), f, pitch, c.format, AV_PIX_FMT_BGRA, 3, 2);
        EXPECT_EQ(std::vector<std::uint8_t>(surface.begin(), surface.begin() + c.bytes), c.firstPixel);
        // Top row first; nothing written past the pixels of a row.
        EXPECT_EQ(surface[static_cast<std::size_t>(3 * c.bytes)], 0xee);
        // Four-byte rows are plain copies, so the surface's row 1 must begin with the byte that
        // begins row 1 of the source.
        if (c.bytes == 4) {
            EXPECT_EQ(surface[static_cast<std::size_t>(pitch)], f->data[0][f->linesize[0]]);
        }
    }
}

TEST(ConvertColor, AFrameSmallerThanTheSurfaceWritesOnlyWhatItCovers)
{
    // Exactly sized planes, so that a read past them is caught by the address sanitizer.
    const Frame source(AV_PIX_FMT_YUV420P, 8, 4, 8);
    const int pitch = 64;
    std::vector<std::uint8_t> surface(static_cast<std::size_t>(pitch) * 16, 0xee);
    // Asks for 32x16 from an 8x4 frame: writing has to stop after 8 pixels of 2 bytes in 4 rows.
    ConvertColor(surface.data(), source.frame, pitch, gfmtYUY2, AV_PIX_FMT_YUV420P, 32, 16);
    for (int row = 0; row < 16; ++row) {
        SCOPED_TRACE(row);
        const std::size_t written = row < 4 ? 16 : 0;
        for (std::size_t x = 0; x < static_cast<std::size_t>(pitch); ++x) {
            if (x >= written) {
                ASSERT_EQ(surface[row * pitch + x], 0xee) << x;
            }
        }
    }
    // A null surface or a null frame must be tolerated; returning without a crash is the whole
    // check.
    ConvertColor(nullptr, source.frame, pitch, gfmtYUY2, AV_PIX_FMT_YUV420P, 8, 4);
    ConvertColor(surface.data(), nullptr, pitch, gfmtYUY2, AV_PIX_FMT_YUV420P, 8, 4);
}
