#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/Renderers/SDL/GraphicsTypes.h"
#include "Proc/Pictorium/Renderers/SDL/IGraphicsDevice.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// The graphics library: display mode, capabilities and devices. SDL's video subsystem must be up while it is used
// (SDLDeviceVideo).
class IGraphicsLib : public virtual IRefCountable {
public:
    virtual DevResults GetAdapterDisplayMode(GraphicsDisplayMode* mode) = 0;
    virtual DevResults CheckDeviceFormatConversion(GraphicsDeviceTypes type, GraphicsFormats source,
                                                   GraphicsFormats target) = 0;
    virtual DevResults GetDeviceCaps(GraphicsDeviceTypes type, GraphicsCaps* caps) = 0;
    // Null when the device cannot be made for the window.
    virtual boost::intrusive_ptr<IGraphicsDevice> CreateDevice(GraphicsDeviceTypes type, void* window,
                                                               unsigned behaviourFlags,
                                                               GraphicsPresentParams* parameters) = 0;

protected:
    ~IGraphicsLib() override = default;
};

} // namespace Proc
} // namespace Ordane
