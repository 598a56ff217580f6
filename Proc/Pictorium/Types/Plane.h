#pragma once

#include <cstdint>

namespace Ordane {
namespace Proc {

// One plane of a picture: lines rows of pitch bytes, of which the first visible lines rows and the first visible
// pitch bytes of each row are the image.
struct plane_t {
    std::uint8_t* p_pixels;
    int i_lines;
    int i_pitch;
    int i_pixel_pitch;  // bytes per sample
    int i_visible_lines;
    int i_visible_pitch;
};

// Copies the smaller visible line count of rows, each the smaller visible pitch long, so that neither plane is read
// or written past its visible lines; equal pitches smaller than twice the source's visible pitch are copied as one
// block of pitch x lines, padding included. Zero or negative sizes copy nothing.
void plane_CopyPixels(plane_t* dst, const plane_t* src);

} // namespace Proc
} // namespace Ordane
