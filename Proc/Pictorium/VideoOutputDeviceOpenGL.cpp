/*
 * Creates a single OpenGL renderer at construction; the control and the frame target it returns
 * are two interfaces of that same object.
 */
#include "Proc/Pictorium/VideoOutputDeviceOpenGL.h"

namespace Ordane {
namespace Proc {

VideoOutputDeviceOpenGL::VideoOutputDeviceOpenGL() : m_renderer(new VideoRendererOpenGL())
{
}

boost::intrusive_ptr<IVideoRendererControl> VideoOutputDeviceOpenGL::GetControl()
{
    return boost::intrusive_ptr<IVideoRendererControlOpenGL>(m_renderer);
}

boost::intrusive_ptr<IVideoRenderer> VideoOutputDeviceOpenGL::GetRenderer()
{
    return m_renderer;
}

} // namespace Proc
} // namespace Ordane
