#pragma once

#include <SDL_pixels.h>

#include "Proc/Pictorium/Renderers/SDL/GraphicsTypes.h"

namespace Ordane {
namespace Proc {

// The SDL format of a surface of the format; SDL_PIXELFORMAT_UNKNOWN (which SDL refuses) outside 1 to 8.
Uint32 ToSDLSurfaceFormat(GraphicsFormats format);
// The display format an SDL texture format stands for; gfmtUnknown for formats without one.
GraphicsFormats FromSDLDisplayFormat(Uint32 format);

} // namespace Proc
} // namespace Ordane
