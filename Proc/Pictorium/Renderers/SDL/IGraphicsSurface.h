#pragma once

#include "Proc/Pictorium/Renderers/SDL/GraphicsTypes.h"
#include "Proc/Pictorium/Types/PlayerRect.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// A picture surface of a graphics device. Callers serialise their calls (the window renderer's locks).
class IGraphicsSurface : public virtual IRefCountable {
public:
    virtual DevResults GetDesc(GraphicsSurfaceDesc* desc) = 0;
    // area null: the whole surface. The flags are reserved.
    virtual DevResults LockRect(GraphicsLockedRect* locked, const PlayerRect* area, unsigned flags) = 0;
    virtual DevResults UnlockRect() = 0;
    // The implementation's own object (an SDL texture).
    virtual void* GetImpl() = 0;

protected:
    ~IGraphicsSurface() override = default;
};

} // namespace Proc
} // namespace Ordane
