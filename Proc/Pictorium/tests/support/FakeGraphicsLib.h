#pragma once

#include "Proc/Pictorium/Renderers/SDL/IGraphicsLib.h"
#include "Proc/Pictorium/tests/support/FakeGraphicsDevice.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A graphics library that hands out one fake device, or none, and says whether YUY2 surfaces convert.
class FakeGraphicsLib : public Proc::IGraphicsLib, public RefCounted {
public:
    explicit FakeGraphicsLib(boost::intrusive_ptr<FakeGraphicsDevice> device);

    // Set up by the test before the renderer runs.
    bool yuy2Converts = true;
    bool displayModeFails = false;
    Proc::GraphicsFormats displayFormat = Proc::gfmtA8R8G8B8;
    int createCalls = 0;

    Proc::DevResults GetAdapterDisplayMode(Proc::GraphicsDisplayMode* mode) override;
    Proc::DevResults CheckDeviceFormatConversion(Proc::GraphicsDeviceTypes type, Proc::GraphicsFormats source,
                                                 Proc::GraphicsFormats target) override;
    Proc::DevResults GetDeviceCaps(Proc::GraphicsDeviceTypes type, Proc::GraphicsCaps* caps) override;
    // The device, taking the window over; null when there is none.
    boost::intrusive_ptr<Proc::IGraphicsDevice> CreateDevice(Proc::GraphicsDeviceTypes type, void* window,
                                                             unsigned behaviourFlags,
                                                             Proc::GraphicsPresentParams* parameters) override;

private:
    ~FakeGraphicsLib() override = default;

    const boost::intrusive_ptr<FakeGraphicsDevice> m_device;
};

} // namespace Testing
} // namespace Ordane
