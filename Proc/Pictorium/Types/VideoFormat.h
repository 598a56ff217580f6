#pragma once

#include <cstdint>

#include "Proc/Pictorium/Types/Fourcc.h"

namespace Ordane {
namespace Proc {

// What a picture holds: chroma, size, the visible part, sample aspect, rate and the RGB masks. Plain data, copied
// field by field.
struct video_format_t {
    vlc_fourcc_t i_chroma;
    unsigned int i_width;
    unsigned int i_height;
    unsigned int i_x_offset;
    unsigned int i_y_offset;
    unsigned int i_visible_width;
    unsigned int i_visible_height;
    unsigned int i_bits_per_pixel;
    unsigned int i_sar_num;
    unsigned int i_sar_den;
    unsigned int i_frame_rate;
    unsigned int i_frame_rate_base;
    std::uint32_t i_rmask;
    std::uint32_t i_gmask;
    std::uint32_t i_bmask;
    int i_rrshift;
    int i_lrshift;
    int i_rgshift;
    int i_lgshift;
    int i_rbshift;
    int i_lbshift;
};

// Sets chroma, size (the whole picture visible, offsets 0), the sample aspect reduced (a denominator of 0 gives
// 0:1) and the chroma's bits per pixel (0 for a chroma without a known figure); other fields are left as they are.
void video_format_Setup(video_format_t* format, vlc_fourcc_t chroma, int width, int height, int sarNum,
                        int sarDen);

// The offsets and the visible size of src.
void video_format_CopyCrop(video_format_t* dst, const video_format_t* src);

// For an RV15, RV16, RV24 or RV32 format with a mask of 0, that chroma's default masks (all three); other chromas
// with a mask of 0 are left as they are. Then each colour's shifts from its mask: left the index of the lowest set
// bit, right 8 - (index of the bit above the highest set bit) + left.
void video_format_FixRgb(video_format_t* format);

// Same chroma, size, visible size, offsets and sample aspect (compared cross-multiplied, so 2:1 matches 4:2); for
// the RGB chromas also the same masks once both are fixed up as video_format_FixRgb does.
bool video_format_IsSimilar(const video_format_t* a, const video_format_t* b);

// Does nothing: formats are not logged.
void video_format_Print(const char* prefix, const video_format_t* format);

// n / d reduced by their greatest common divisor; when either part still exceeds max (0: 2^32 - 1), the closest
// continued-fraction convergent whose parts stay within max. d = 0 gives 0 / 1.
void vlc_ureduce(unsigned* num, unsigned* den, std::uint64_t n, std::uint64_t d, std::uint64_t max);

} // namespace Proc
} // namespace Ordane
