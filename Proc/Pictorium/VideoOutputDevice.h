#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/IVideoOutputDevice.h"
#include "Proc/Pictorium/Renderers/SDL/VideoRendererWnd.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The window output device: owns one window renderer, which draws nothing until it is given its native window,
// and hands it out as frames' target and as its window control. The renderer lives as long as the device or
// either result is held. Any thread.
class VideoOutputDevice : public IVideoOutputDevice, public RefCounted {
public:
    VideoOutputDevice();

    // The renderer as IVideoRendererControlWindow.
    boost::intrusive_ptr<IVideoRendererControl> GetControl() override;
    boost::intrusive_ptr<IVideoRenderer> GetRenderer() override;

private:
    ~VideoOutputDevice() override = default;

    const boost::intrusive_ptr<VideoRendererWnd> m_renderer;
};

} // namespace Proc
} // namespace Ordane
