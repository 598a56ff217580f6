/*
 * Clips the size to the frame, then picks a row-by-row copy by surface format: plain bytes, BGRA
 * packed to 16 bits, or planar YUV woven into YUY2. Each side is stepped by its own stride. The
 * target format is looked at only for YUY2; the RGB cases read the frame as 4-byte BGRA pixels.
 */
#include "Proc/Pictorium/Renderers/SDL/ConvertColor.h"

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavutil/frame.h>
}

namespace Ordane {
namespace Proc {

namespace {

const std::uint8_t* Row(const AVFrame* frame, int plane, int row)
{
    return frame->data[plane] + static_cast<std::ptrdiff_t>(row) * frame->linesize[plane];
}

void CopyRows(std::uint8_t* destination, const AVFrame* frame, int pitch, int rowBytes, int height)
{
    // The shortest of the three keeps the copy inside both rows: 101 pixels of 4 bytes with a
    // pitch of 416 and a line size of 448 copy 404 bytes.
    const int bytes = std::min({pitch, frame->linesize[0], rowBytes});
    for (int row = 0; row < height; ++row)
        std::memcpy(destination + static_cast<std::ptrdiff_t>(row) * pitch, Row(frame, 0, row),
                    static_cast<std::size_t>(bytes));
}

// Y0 U Y1 V for each pair of pixels; an odd last pixel is written as Y U. chromaShift is 1 when one chroma row
// serves two luma rows.
void InterleaveYuy2(std::uint8_t* destination, const AVFrame* frame, int pitch, int width, int height,
                    int chromaShift)
{
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* y = Row(frame, 0, row);
        // With a shift of 1, rows 4 and 5 both read chroma row 2; with 0 each row has its own.
        const std::uint8_t* u = Row(frame, 1, row >> chromaShift);
        const std::uint8_t* v = Row(frame, 2, row >> chromaShift);
        std::uint8_t* out = destination + static_cast<std::ptrdiff_t>(row) * pitch;
        int x = 0;
        // Stops before an unpaired pixel. For width 5 the pairs start at 0 and 2, and pixel 4 is
        // left with u[2].
        for (; x + 1 < width; x += 2) {
            *out++ = y[x];
            *out++ = u[x / 2];
            *out++ = y[x + 1];
            *out++ = v[x / 2];
        }
        if (x < width) {
            *out++ = y[x];
            *out++ = u[x / 2];
        }
    }
}

// 16-bit surfaces from BGRA pixels, top row first like every other copy here.
template <class Pack>
void FromBgra(std::uint8_t* destination, const AVFrame* frame, int pitch, int width, int height, Pack pack)
{
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* in = Row(frame, 0, row);
        std::uint8_t* out = destination + static_cast<std::ptrdiff_t>(row) * pitch;
        for (int x = 0; x < width; ++x, in += 4, out += 2) {
            const unsigned value = pack(in[2], in[1], in[0]);
            // Low byte first whatever the processor: 0xF800 is stored as 00 F8.
            out[0] = static_cast<std::uint8_t>(value & 0xff);
            out[1] = static_cast<std::uint8_t>(value >> 8);
        }
    }
}

} // namespace

void ConvertColor(std::uint8_t* destination, const AVFrame* frame, int pitch, GraphicsFormats surfaceFormat,
                  AVPixelFormat target, unsigned width, unsigned height)
{
    if (destination == nullptr || frame == nullptr || frame->data[0] == nullptr)
        return;
    const int w = std::min(static_cast<int>(width), frame->width);
    const int h = std::min(static_cast<int>(height), frame->height);
    if (w <= 0 || h <= 0)
        return;
    switch (surfaceFormat) {
    case gfmtX1R5G5B5:
    case gfmtA1R5G5B5:
        // The top bit is set, which makes the pixel opaque where it is alpha. Pure red gives
        // 0x8000 | 31 << 10, or 0xFC00.
        FromBgra(destination, frame, pitch, w, h, [](unsigned r, unsigned g, unsigned b) {
            return 0x8000u | (r >> 3) << 10 | (g >> 3) << 5 | b >> 3;
        });
        break;
    case gfmtR5G6B5:
        FromBgra(destination, frame, pitch, w, h,
                 [](unsigned r, unsigned g, unsigned b) { return (r >> 3) << 11 | (g >> 2) << 5 | b >> 3; });
        break;
    // The SDL surfaces of this format hold 32-bit pixels (X, R, G, B), as BGRA frames do.
    case gfmtR8G8B8:
    case gfmtA8R8G8B8:
    case gfmtX8R8G8B8:
        CopyRows(destination, frame, pitch, 4 * w, h);
        break;
    case gfmtYUY2:
        // Packed frames already have the surface's layout at two bytes per pixel. The planar ones
        // differ only in how many luma rows share a chroma row.
        if (target == AV_PIX_FMT_YUYV422)
            CopyRows(destination, frame, pitch, 2 * w, h);
        else if (target == AV_PIX_FMT_YUV420P)
            InterleaveYuy2(destination, frame, pitch, w, h, 1);
        else if (target == AV_PIX_FMT_YUV422P)
            InterleaveYuy2(destination, frame, pitch, w, h, 0);
        break;
    default:
        break;
    }
}

} // namespace Proc
} // namespace Ordane
