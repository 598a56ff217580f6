#pragma once

#include <cstdint>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Proc/Pictorium/Renderers/SDL/GraphicsTypes.h"

struct AVFrame;

namespace Ordane {
namespace Proc {

// Copies a converted frame (in the target format) into locked surface memory of the surface format, one surface
// row per pitch bytes, for width x height pixels of the surface. Only the part the frame covers is written, so a
// frame smaller than the surface is never read past. A null destination or frame, or an unknown pairing of
// formats, writes nothing.
void ConvertColor(std::uint8_t* destination, const AVFrame* frame, int pitch, GraphicsFormats surfaceFormat,
                  AVPixelFormat target, unsigned width, unsigned height);

} // namespace Proc
} // namespace Ordane
