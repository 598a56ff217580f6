#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

namespace {

std::uint64_t Gcd(std::uint64_t a, std::uint64_t b)
{
    while (b != 0) {
        const std::uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

unsigned BitsPerPixel(vlc_fourcc_t chroma)
{
    switch (chroma) {
    case VLC_CODEC_YUVA:
    case VLC_CODEC_RGBA:
    case VLC_CODEC_RGB32:
        return 32;
    case VLC_CODEC_I444:
    case VLC_CODEC_J444:
    case VLC_CODEC_RGB24:
        return 24;
    case VLC_CODEC_I422:
    case VLC_CODEC_J422:
    case VLC_CODEC_YUYV:
    case VLC_CODEC_YVYU:
    case VLC_CODEC_UYVY:
    case VLC_CODEC_VYUY:
    case VLC_CODEC_I440:
    case VLC_CODEC_J440:
    case VLC_CODEC_RGB15:
    case VLC_CODEC_RGB16:
        return 16;
    case VLC_CODEC_I411:
    case VLC_CODEC_YV12:
    case VLC_CODEC_I420:
    case VLC_CODEC_J420:
        return 12;
    case VLC_CODEC_YVU9:
    case VLC_CODEC_I410:
        return 9;
    case VLC_CODEC_Y211:
    case VLC_CODEC_YUVP:
    case VLC_CODEC_RGB8:
    case VLC_CODEC_GREY:
    case VLC_CODEC_RGBP:
        return 8;
    default:
        return 0;
    }
}

} // namespace

void video_format_Setup(video_format_t* format, vlc_fourcc_t chroma, int width, int height, int sarNum,
                        int sarDen)
{
    format->i_chroma = vlc_fourcc_GetCodec(0, chroma);
    format->i_width = format->i_visible_width = static_cast<unsigned>(width);
    format->i_height = format->i_visible_height = static_cast<unsigned>(height);
    format->i_x_offset = format->i_y_offset = 0;
    vlc_ureduce(&format->i_sar_num, &format->i_sar_den, static_cast<unsigned>(sarNum),
                static_cast<unsigned>(sarDen), 0);
    format->i_bits_per_pixel = BitsPerPixel(format->i_chroma);
}

void video_format_CopyCrop(video_format_t* dst, const video_format_t* src)
{
    dst->i_x_offset = src->i_x_offset;
    dst->i_y_offset = src->i_y_offset;
    dst->i_visible_width = src->i_visible_width;
    dst->i_visible_height = src->i_visible_height;
}

void vlc_ureduce(unsigned* num, unsigned* den, std::uint64_t n, std::uint64_t d, std::uint64_t max)
{
    if (d == 0) {
        *num = 0;
        *den = 1;
        return;
    }
    const std::uint64_t gcd = Gcd(n, d);
    n /= gcd;
    d /= gcd;
    if (max == 0)
        max = 0xFFFFFFFFu;
    if (n > max || d > max) {
        // Convergents h/k of the continued fraction of n/d, each from the two before it; stop before the first
        // one that no longer fits.
        std::uint64_t h0 = 0, k0 = 1, h1 = 1, k1 = 0;
        for (;;) {
            const std::uint64_t a = n / d;
            const std::uint64_t h2 = a * h1 + h0;
            const std::uint64_t k2 = a * k1 + k0;
            if (h2 > max || k2 > max)
                break;
            h0 = h1;
            k0 = k1;
            h1 = h2;
            k1 = k2;
            const std::uint64_t rest = n % d;
            if (rest == 0)
                break;
            n = d;
            d = rest;
        }
        n = h1;
        d = k1;
    }
    *num = static_cast<unsigned>(n);
    *den = static_cast<unsigned>(d);
}

} // namespace Proc
} // namespace Ordane
