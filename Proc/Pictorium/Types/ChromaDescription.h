#pragma once

#include "Proc/Pictorium/Types/Fourcc.h"

namespace Ordane {
namespace Proc {

struct vlc_rational_t {
    unsigned num;
    unsigned den;
};

// How a chroma lays out its planes: each plane's width and height relative to the picture's, and the size of one
// sample.
struct vlc_chroma_description_t {
    unsigned plane_count;  // 0 to 4
    struct Ratios {
        vlc_rational_t w;
        vlc_rational_t h;
    } p[4];
    unsigned pixel_size;  // bytes per sample
    unsigned pixel_bits;  // bits of a sample that carry the value
};

// The description of the chroma, from a constant table; null for a fourcc that is not a known chroma.
const vlc_chroma_description_t* vlc_fourcc_GetChromaDescription(vlc_fourcc_t fourcc);

} // namespace Proc
} // namespace Ordane
