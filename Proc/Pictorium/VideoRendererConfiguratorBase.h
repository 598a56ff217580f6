#pragma once

#include "Proc/Pictorium/IVideoRendererConfigurator.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// A configurator that changes nothing on any control; each concrete configurator overrides the overload of the
// one control kind it is made for.
class VideoRendererConfiguratorBase : public IVideoRendererConfigurator, public RefCounted {
public:
    void Configure(IVideoRendererControl& control) const override;
    void Configure(IVideoRendererControlWiDi& control) const override;
    void Configure(IVideoRendererControlWindow& control) const override;
    void Configure(IVideoRendererControlQGLWidget& control) const override;
    void Configure(IVideoRendererControlOpenGL& control) const override;

protected:
    VideoRendererConfiguratorBase() = default;
    ~VideoRendererConfiguratorBase() override = default;
};

} // namespace Proc
} // namespace Ordane
