#pragma once

#include "Proc/Pictorium/Renderers/SDL/IGraphicsLib.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The graphics library over SDL2's 2D renderer API, render driver 0.
class GraphicsLibSDL20 : public IGraphicsLib, public RefCounted {
public:
    // Sets linear scaling and framebuffer acceleration unless they are set already.
    GraphicsLibSDL20();

    DevResults GetAdapterDisplayMode(GraphicsDisplayMode* mode) override;
    DevResults CheckDeviceFormatConversion(GraphicsDeviceTypes type, GraphicsFormats source,
                                           GraphicsFormats target) override;
    DevResults GetDeviceCaps(GraphicsDeviceTypes type, GraphicsCaps* caps) override;
    boost::intrusive_ptr<IGraphicsDevice> CreateDevice(GraphicsDeviceTypes type, void* window,
                                                       unsigned behaviourFlags,
                                                       GraphicsPresentParams* parameters) override;

private:
    ~GraphicsLibSDL20() override = default;

    const int m_driverIndex = 0;
};

} // namespace Proc
} // namespace Ordane
