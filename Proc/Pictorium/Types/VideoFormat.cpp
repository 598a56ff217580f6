/*
 * Fills in, completes and compares picture format descriptions. Setup reduces the sample aspect
 * through vlc_ureduce and looks up the bit count from the stored chroma; FixRgb supplies missing
 * masks and derives the shifts from them. The similarity test runs FixRgb on copies, so an RGB
 * format with masks still at 0 can match one already filled in. Everything works on the caller's
 * structures, with no state of its own.
 */
#include "Proc/Pictorium/Types/VideoFormat.h"

namespace Ordane {
namespace Proc {

namespace {

// Euclid's algorithm; with one argument 0 it returns the other, so 0 / 8 reduces to 0 / 1.
std::uint64_t Gcd(std::uint64_t a, std::uint64_t b)
{
    while (b != 0) {
        const std::uint64_t rest = a % b;
        a = b;
        b = rest;
    }
    return a;
}

// Storage bits averaged over all planes: I420 has 8 for luma plus two quarter-size 8-bit planes, 8
// + 2 + 2 = 12. RGB15 counts its 16 stored bits, not the 15 in use.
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

bool IsRgb(vlc_fourcc_t chroma)
{
    return chroma == VLC_CODEC_RGB15 || chroma == VLC_CODEC_RGB16 || chroma == VLC_CODEC_RGB24 ||
           chroma == VLC_CODEC_RGB32;
}

// Index of the only set bit of a power of two.
int BitIndex(std::uint64_t bit)
{
    int index = 0;
    while (bit > 1) {
        bit >>= 1;
        ++index;
    }
    return index;
}

// Counts on the set bits being contiguous. For 0x07E0 the lowest bit is 0x20, so left = 5; the sum
// 0x0800 gives above = 11, and right = 8 - 11 + 5 = 2.
void MaskToShift(int* left, int* right, std::uint32_t mask)
{
    if (mask == 0) {
        *left = *right = 0;
        return;
    }
    const std::uint64_t lowest = mask & (~mask + 1u);
    // mask + lowest carries into the bit above the highest set bit; 64 bits hold the carry out of bit 31.
    const int above = BitIndex(std::uint64_t{mask} + lowest);
    *left = BitIndex(lowest);
    *right = 8 - above + *left;
}

} // namespace

void video_format_Setup(video_format_t* format, vlc_fourcc_t chroma, int width, int height, int sarNum,
                        int sarDen)
{
    format->i_chroma = vlc_fourcc_GetCodec(0, chroma);
    format->i_width = format->i_visible_width = static_cast<unsigned>(width);
    format->i_height = format->i_visible_height = static_cast<unsigned>(height);
    format->i_x_offset = format->i_y_offset = 0;
    // Both parts fit 32 bits, so a max of 0 means pure reduction with no approximation: 128:96 is
    // stored as 4:3.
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

void video_format_FixRgb(video_format_t* format)
{
    // With three non-zero masks the chroma is not looked at and the caller's masks decide the
    // shifts.
    if (format->i_rmask == 0 || format->i_gmask == 0 || format->i_bmask == 0) {
        switch (format->i_chroma) {
        case VLC_CODEC_RGB15:
            format->i_rmask = 0x7C00;
            format->i_gmask = 0x03E0;
            format->i_bmask = 0x001F;
            break;
        case VLC_CODEC_RGB16:
            format->i_rmask = 0xF800;
            format->i_gmask = 0x07E0;
            format->i_bmask = 0x001F;
            break;
        case VLC_CODEC_RGB24:
        case VLC_CODEC_RGB32:
            format->i_rmask = 0xFF0000;
            format->i_gmask = 0x00FF00;
            format->i_bmask = 0x0000FF;
            break;
        default:
            // Leaves the shifts untouched as well as the masks.
            return;
        }
    }
    MaskToShift(&format->i_lrshift, &format->i_rrshift, format->i_rmask);
    MaskToShift(&format->i_lgshift, &format->i_rgshift, format->i_gmask);
    MaskToShift(&format->i_lbshift, &format->i_rbshift, format->i_bmask);
}

bool video_format_IsSimilar(const video_format_t* a, const video_format_t* b)
{
    if (a->i_chroma != b->i_chroma || a->i_width != b->i_width || a->i_height != b->i_height ||
        a->i_visible_width != b->i_visible_width || a->i_visible_height != b->i_visible_height ||
        a->i_x_offset != b->i_x_offset || a->i_y_offset != b->i_y_offset)
        return false;
    // 64-bit products, since multiplying two 32-bit factors can exceed 32 bits.
    if (std::uint64_t{a->i_sar_num} * b->i_sar_den != std::uint64_t{b->i_sar_num} * a->i_sar_den)
        return false;
    if (!IsRgb(a->i_chroma))
        return true;
    // The chromas are equal by now, so one test covered both. Copies keep the const inputs
    // unchanged.
    video_format_t fixedA = *a;
    video_format_t fixedB = *b;
    video_format_FixRgb(&fixedA);
    video_format_FixRgb(&fixedB);
    return fixedA.i_rmask == fixedB.i_rmask && fixedA.i_gmask == fixedB.i_gmask &&
           fixedA.i_bmask == fixedB.i_bmask;
}

void video_format_Print(const char*, const video_format_t*) {}

void vlc_ureduce(unsigned* num, unsigned* den, std::uint64_t n, std::uint64_t d, std::uint64_t max)
{
    if (d == 0) {
        *num = 0;
        *den = 1;
        return;
    }
    // d is not 0 here, so the divisor is at least 1.
    const std::uint64_t gcd = Gcd(n, d);
    n /= gcd;
    d /= gcd;
    if (max == 0)
        max = 0xFFFFFFFFu;
    if (n > max || d > max) {
        // Convergents h/k of the continued fraction of n/d, each from the two before it; stop before the first
        // one that no longer fits.
        std::uint64_t h0 = 0, k0 = 1, h1 = 1, k1 = 0;
        // For 355 / 113 with max 100 the quotients are 3, 7 and 16: the convergents 3 / 1 and 22 /
        // 7 fit, 355 / 113 does not, and the result is 22 / 7.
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
            // The next quotient comes from the reciprocal of the remaining fraction, rest / d.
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
