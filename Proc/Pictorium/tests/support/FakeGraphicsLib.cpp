/*
 * Plays the graphics library from settings the test makes beforehand. Its queries answer from
 * those flags and fixed values, and CreateDevice hands out the one device given to the
 * constructor.
 */
#include "Proc/Pictorium/tests/support/FakeGraphicsLib.h"

namespace Ordane {
namespace Testing {

using namespace Proc;

FakeGraphicsLib::FakeGraphicsLib(boost::intrusive_ptr<FakeGraphicsDevice> device) : m_device(std::move(device))
{
}

DevResults FakeGraphicsLib::GetAdapterDisplayMode(GraphicsDisplayMode* mode)
{
    if (displayModeFails)
        return devFail;
    mode->format = displayFormat;
    mode->width = 1920;
    mode->height = 1080;
    return devOk;
}

DevResults FakeGraphicsLib::CheckDeviceFormatConversion(GraphicsDeviceTypes, GraphicsFormats source,
                                                        GraphicsFormats)
{
    // Only YUY2 as the source can fail; the target format and device type play no part.
    return source == gfmtYUY2 && !yuy2Converts ? devFail : devOk;
}

DevResults FakeGraphicsLib::GetDeviceCaps(GraphicsDeviceTypes, GraphicsCaps* caps)
{
    *caps = GraphicsCaps();
    caps->maxTextureWidth = 10000;
    caps->maxTextureHeight = 10000;
    caps->presentationIntervals = 1;
    return devOk;
}

boost::intrusive_ptr<IGraphicsDevice> FakeGraphicsLib::CreateDevice(GraphicsDeviceTypes, void* window, unsigned,
                                                                    GraphicsPresentParams*)
{
    // Attempts that return null are counted too.
    ++createCalls;
    // Present accepts only this window until a Reset names another. Nothing else in the device
    // changes, so a lost one stays lost.
    if (m_device)
        m_device->window = window;
    return m_device;
}

} // namespace Testing
} // namespace Ordane
