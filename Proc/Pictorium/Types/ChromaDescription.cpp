/*
 * Answers plane-layout queries from a table built at compile time. Two constexpr helpers make the
 * descriptions, one for formats with separate planes and one for single-plane formats, and each
 * row ties one of them to the codes that share it. The lookup walks the rows and hands out a
 * pointer into the table, so the caller has nothing to free.
 */
#include "Proc/Pictorium/Types/ChromaDescription.h"

namespace Ordane {
namespace Proc {

namespace {

// Planes 1 to 3 are the chroma (and alpha) planes, divided by wDen and hDen.
constexpr vlc_chroma_description_t Planar(unsigned planes, unsigned wDen, unsigned hDen, unsigned size,
                                          unsigned bits)
{
    // The ratios are filled in whatever the plane count, so only the first planes entries count.
    // With 2, 2 as divisors, a 640x480 picture has 320x240 chroma planes.
    return {planes,
            {{{1, 1}, {1, 1}}, {{1, wDen}, {1, hDen}}, {{1, wDen}, {1, hDen}}, {{1, wDen}, {1, hDen}}},
            size,
            bits};
}

constexpr vlc_chroma_description_t Packed(unsigned wDen, unsigned size, unsigned bits)
{
    // Only the width is divided: with wDen 4 and size 4, four pixels share one 4-byte sample.
    return {1, {{{1, wDen}, {1, 1}}, {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}}, size, bits};
}

struct Row {
    // At most four codes fit, because the lookup stops only at a 0.
    vlc_fourcc_t fourccs[5];  // 0-terminated
    vlc_chroma_description_t description;
};

// Looked up in this order.
constexpr Row kRows[] = {
    {{VLC_CODEC_I411}, Planar(3, 4, 1, 1, 8)},
    {{VLC_CODEC_I410, VLC_CODEC_YVU9}, Planar(3, 4, 4, 1, 8)},
    {{VLC_CODEC_I420, VLC_CODEC_YV12, VLC_CODEC_J420}, Planar(3, 2, 2, 1, 8)},
    {{VLC_CODEC_NV12, VLC_CODEC_NV21}, Planar(2, 1, 2, 1, 8)},
    {{VLC_CODEC_I422, VLC_CODEC_J422}, Planar(3, 2, 1, 1, 8)},
    {{VLC_CODEC_I440, VLC_CODEC_J440}, Planar(3, 1, 2, 1, 8)},
    {{VLC_CODEC_I444, VLC_CODEC_J444}, Planar(3, 1, 1, 1, 8)},
    {{VLC_CODEC_YUVA}, Planar(4, 1, 1, 1, 8)},
    {{VLC_CODEC_I420_10L, VLC_CODEC_I420_10B}, Planar(3, 2, 2, 2, 10)},
    {{VLC_CODEC_I420_9L, VLC_CODEC_I420_9B}, Planar(3, 2, 2, 2, 9)},
    {{VLC_CODEC_I422_10L, VLC_CODEC_I422_10B}, Planar(3, 2, 1, 2, 10)},
    {{VLC_CODEC_I422_9L, VLC_CODEC_I422_9B}, Planar(3, 2, 1, 2, 9)},
    {{VLC_CODEC_I444_10L, VLC_CODEC_I444_10B}, Planar(3, 1, 1, 2, 10)},
    {{VLC_CODEC_I444_9L, VLC_CODEC_I444_9B}, Planar(3, 1, 1, 2, 9)},
    {{VLC_CODEC_YUYV, VLC_CODEC_YVYU, VLC_CODEC_UYVY, VLC_CODEC_VYUY}, Packed(1, 2, 16)},
    {{VLC_CODEC_RGB8, VLC_CODEC_GREY, VLC_CODEC_YUVP, VLC_CODEC_RGBP}, Packed(1, 1, 8)},
    {{VLC_CODEC_RGB15}, Packed(1, 2, 15)},
    {{VLC_CODEC_RGB12}, Packed(1, 2, 12)},
    {{VLC_CODEC_RGB16, VLC_CODEC_RGBT, VLC_CODEC_ARGB16}, Packed(1, 2, 16)},
    {{VLC_CODEC_RGB24}, Packed(1, 3, 24)},
    {{VLC_CODEC_RGB32}, Packed(1, 4, 24)},
    {{VLC_CODEC_RGBA}, Packed(1, 4, 32)},
    {{VLC_CODEC_Y211}, Packed(4, 4, 32)},
};

} // namespace

const vlc_chroma_description_t* vlc_fourcc_GetChromaDescription(vlc_fourcc_t fourcc)
{
    // A fourcc of 0 ends in null, as each list stops at its 0 before comparing it.
    for (const Row& row : kRows)
        for (const vlc_fourcc_t* listed = row.fourccs; *listed != 0; ++listed)
            if (*listed == fourcc)
                return &row.description;
    return nullptr;
}

} // namespace Proc
} // namespace Ordane
