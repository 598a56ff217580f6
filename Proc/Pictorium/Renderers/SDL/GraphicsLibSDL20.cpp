/*
 * Answers the video renderer's questions about the display and makes its devices through SDL2. The
 * display mode and the capabilities, fetched before a device is made, shape the present parameters
 * and the surface limits, and CreateDevice then hands the same driver index to the new device.
 */
#include "Proc/Pictorium/Renderers/SDL/GraphicsLibSDL20.h"

#include <SDL.h>

#include "Proc/Pictorium/Renderers/SDL/GraphicsDeviceSDL20.h"
#include "Proc/Pictorium/Renderers/SDL/SDLPixelFormats.h"

namespace Ordane {
namespace Proc {

namespace {

// Replaces a hint that holds another value as well; only an equal value, compared without regard
// to case, is left alone. SDL_SetHint sets at normal priority, so an environment variable for the
// hint still wins.
void SetHintUnlessSet(const char* name, const char* value)
{
    const char* const current = SDL_GetHint(name);
    if (current == nullptr || SDL_strcasecmp(current, value) != 0)
        SDL_SetHint(name, value);
}

} // namespace

GraphicsLibSDL20::GraphicsLibSDL20()
{
    // SDL reads the scale quality when a texture is created, so it has to be set before a device
    // makes its surfaces.
    SetHintUnlessSet(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SetHintUnlessSet(SDL_HINT_FRAMEBUFFER_ACCELERATION, "1");
}

DevResults GraphicsLibSDL20::GetAdapterDisplayMode(GraphicsDisplayMode* mode)
{
    SDL_DisplayMode desktop = {};
    if (mode == nullptr || SDL_GetDesktopDisplayMode(0, &desktop) != 0)
        return devFail;
    mode->width = static_cast<unsigned>(desktop.w);
    mode->height = static_cast<unsigned>(desktop.h);
    // The size comes from the desktop of display 0, but the format is the first texture format of
    // the render driver. If the driver lists none, the format is gfmtUnknown and the call still
    // succeeds.
    SDL_RendererInfo info = {};
    const bool known = SDL_GetRenderDriverInfo(m_driverIndex, &info) == 0 && info.num_texture_formats > 0;
    mode->format = known ? FromSDLDisplayFormat(info.texture_formats[0]) : gfmtUnknown;
    return devOk;
}

DevResults GraphicsLibSDL20::CheckDeviceFormatConversion(GraphicsDeviceTypes, GraphicsFormats, GraphicsFormats)
{
    return devOk;
}

DevResults GraphicsLibSDL20::GetDeviceCaps(GraphicsDeviceTypes, GraphicsCaps* caps)
{
    if (caps == nullptr)
        return devFail;
    *caps = GraphicsCaps();
    // Fixed limits, the same for both device types. The version bytes stay zero, which makes
    // VideoRendererWnd::CreateD3DDevice choose behaviour flags 5.
    caps->maxTextureWidth = 10000;
    caps->maxTextureHeight = 10000;
    caps->presentationIntervals = 1;
    return devOk;
}

boost::intrusive_ptr<IGraphicsDevice> GraphicsLibSDL20::CreateDevice(GraphicsDeviceTypes type, void* window,
                                                                     unsigned behaviourFlags,
                                                                     GraphicsPresentParams* parameters)
{
    const boost::intrusive_ptr<GraphicsDeviceSDL20> device(new GraphicsDeviceSDL20);
    // After a failed Init the local pointer lets go of the device on return, and the caller gets
    // null.
    if (!device->Init(m_driverIndex, type, window, behaviourFlags, parameters))
        return nullptr;
    return device;
}

} // namespace Proc
} // namespace Ordane
