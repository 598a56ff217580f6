/*
 * Binds the output library's entry points to SDL2: it makes the GraphicsLibSDL20 object and
 * switches SDL's screensaver setting.
 */
#include "Proc/Pictorium/Renderers/SDL/SBXImplSDL20Graphics.h"

#include <SDL.h>

#include "Proc/Pictorium/Renderers/SDL/GraphicsLibSDL20.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IGraphicsLib> SBXImplSDL20::CreateGraphicsLib()
{
    // The returned intrusive_ptr takes the reference that keeps the new object alive.
    return new GraphicsLibSDL20;
}

void SBXImplSDL20::EnableScreensaver()
{
    SDL_EnableScreenSaver();
}

void SBXImplSDL20::DisableScreensaver()
{
    SDL_DisableScreenSaver();
}

} // namespace Proc
} // namespace Ordane
