/*
 * Creates a single window renderer and returns that same object from both getters, each time as
 * another reference-counted handle.
 */
#include "Proc/Pictorium/VideoOutputDevice.h"

namespace Ordane {
namespace Proc {

VideoOutputDevice::VideoOutputDevice() : m_renderer(new VideoRendererWnd())
{
}

boost::intrusive_ptr<IVideoRendererControl> VideoOutputDevice::GetControl()
{
    return boost::intrusive_ptr<IVideoRendererControlWindow>(m_renderer);
}

boost::intrusive_ptr<IVideoRenderer> VideoOutputDevice::GetRenderer()
{
    return m_renderer;
}

} // namespace Proc
} // namespace Ordane
