#pragma once

#include <memory>

#include "Proc/Pictorium/Renderers/SDL/IGraphicsSurface.h"
#include "Sdk/Keystone/RefCounted.h"

struct SDL_Texture;

namespace Ordane {
namespace Proc {

class GraphicsDeviceSDL20;

// A streaming SDL texture of one device, or the device's back buffer (no texture). The device outlives its
// surfaces: the window renderer drops them before it resets or drops the device.
class GraphicsSurfaceSDL20 : public IGraphicsSurface, public RefCounted {
public:
    // texture null: the back buffer. Takes the texture over.
    GraphicsSurfaceSDL20(GraphicsDeviceSDL20* device, SDL_Texture* texture);

    DevResults GetDesc(GraphicsSurfaceDesc* desc) override;
    DevResults LockRect(GraphicsLockedRect* locked, const PlayerRect* area, unsigned flags) override;
    DevResults UnlockRect() override;
    void* GetImpl() override;

private:
    ~GraphicsSurfaceSDL20() override = default;

    std::shared_ptr<SDL_Texture> m_texture;
    GraphicsDeviceSDL20* const m_device;  // not owned
};

} // namespace Proc
} // namespace Ordane
