#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/IVideoOutputDevice.h"
#include "Proc/Pictorium/Renderers/OpenGL/VideoRendererOpenGL.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The OpenGL output device: owns one OpenGL renderer, which draws nothing until an OpenGL configurator gives it its
// GL widget, and hands it out as frames' target and as its OpenGL control. The renderer lives as long as the
// device or either result is held. Any thread.
class VideoOutputDeviceOpenGL : public IVideoOutputDevice, public RefCounted {
public:
    VideoOutputDeviceOpenGL();

    // The renderer as IVideoRendererControlOpenGL.
    boost::intrusive_ptr<IVideoRendererControl> GetControl() override;
    boost::intrusive_ptr<IVideoRenderer> GetRenderer() override;

private:
    ~VideoOutputDeviceOpenGL() override = default;

    const boost::intrusive_ptr<VideoRendererOpenGL> m_renderer;
};

} // namespace Proc
} // namespace Ordane
