/*
 * Wraps one SDL texture so that the renderer can lock it, write pixels and unlock it. The back
 * buffer is the same class without a texture: describing, locking and unlocking it fail, and
 * GetImpl gives null.
 */
#include "Proc/Pictorium/Renderers/SDL/GraphicsSurfaceSDL20.h"

#include <SDL.h>

#include "Proc/Pictorium/Renderers/SDL/GraphicsDeviceSDL20.h"
#include "Proc/Pictorium/Renderers/SDL/SDLRect.h"

namespace Ordane {
namespace Proc {

GraphicsSurfaceSDL20::GraphicsSurfaceSDL20(GraphicsDeviceSDL20* device, SDL_Texture* texture)
    : m_device(device)
{
    // Destroying a texture, like unlocking one, may make the device's GL context current on this thread.
    if (texture != nullptr)
        m_texture.reset(texture, [device](SDL_Texture* owned) {
            // The deleter uses the raw device pointer, so the last reference to the texture must
            // go while the device still exists.
            SDL_DestroyTexture(owned);
            device->ReleaseContext();
        });
}

DevResults GraphicsSurfaceSDL20::GetDesc(GraphicsSurfaceDesc* desc)
{
    int width = 0;
    int height = 0;
    if (!m_texture || desc == nullptr || SDL_QueryTexture(m_texture.get(), nullptr, nullptr, &width, &height) != 0)
        return devFail;
    desc->type = gstTexture;
    desc->width = static_cast<unsigned>(width);
    desc->height = static_cast<unsigned>(height);
    return devOk;
}

// On success the caller writes through bits, row by row at pitch, until UnlockRect. SDL gives the
// pixels for writing only, so the old picture can't be read back here.
DevResults GraphicsSurfaceSDL20::LockRect(GraphicsLockedRect* locked, const PlayerRect* area, unsigned)
{
    if (locked == nullptr || !m_texture)
        return devFail;
    SDL_Rect rect;
    if (SDL_LockTexture(m_texture.get(), ToSDLRect(area, &rect), &locked->bits, &locked->pitch) != 0) {
        // A failed lock marks the device lost, so the renderer's next test of the device leads it
        // into recovery.
        m_device->SetLostState(true);
        return devFail;
    }
    return devOk;
}

DevResults GraphicsSurfaceSDL20::UnlockRect()
{
    if (!m_texture)
        return devFail;
    // Unlocking hands the written pixels to the renderer, which can make its GL context current
    // here; it is released afterwards so that another thread can draw.
    SDL_UnlockTexture(m_texture.get());
    m_device->ReleaseContext();
    return devOk;
}

void* GraphicsSurfaceSDL20::GetImpl()
{
    return m_texture.get();
}

} // namespace Proc
} // namespace Ordane
