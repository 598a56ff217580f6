/*
 * Maps between the renderer's pixel formats and SDL's. The two directions are not exact inverses,
 * because formats with and without alpha share one SDL format: gfmtX8R8G8B8 becomes ARGB8888,
 * which comes back as gfmtA8R8G8B8.
 */
#include "Proc/Pictorium/Renderers/SDL/SDLPixelFormats.h"

namespace Ordane {
namespace Proc {

Uint32 ToSDLSurfaceFormat(GraphicsFormats format)
{
    switch (format) {
    case gfmtX1R5G5B5:
    case gfmtA1R5G5B5:
        return SDL_PIXELFORMAT_ARGB1555;
    case gfmtR5G6B5:
        return SDL_PIXELFORMAT_RGB565;
    // In SDL2 this format takes four bytes per pixel with one unused, so rows are 4 x width bytes
    // and not 3 x width.
    case gfmtR8G8B8:
        return SDL_PIXELFORMAT_RGB888;
    case gfmtA8R8G8B8:
    case gfmtX8R8G8B8:
        return SDL_PIXELFORMAT_ARGB8888;
    case gfmtYUY2:
        return SDL_PIXELFORMAT_YUY2;
    case gfmtA2R10G10B10:
        return SDL_PIXELFORMAT_ARGB2101010;
    default:
        return SDL_PIXELFORMAT_UNKNOWN;
    }
}

GraphicsFormats FromSDLDisplayFormat(Uint32 format)
{
    switch (format) {
    case SDL_PIXELFORMAT_ARGB1555:
        return gfmtA1R5G5B5;
    case SDL_PIXELFORMAT_RGB565:
        return gfmtR5G6B5;
    case SDL_PIXELFORMAT_RGB888:
        return gfmtR8G8B8;
    case SDL_PIXELFORMAT_ARGB8888:
        return gfmtA8R8G8B8;
    case SDL_PIXELFORMAT_YUY2:
        return gfmtYUY2;
    case SDL_PIXELFORMAT_ARGB2101010:
        return gfmtA2R10G10B10;
    default:
        return gfmtUnknown;
    }
}

} // namespace Proc
} // namespace Ordane
