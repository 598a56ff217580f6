#pragma once

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

class IVideoRendererControl;
class IVideoRendererControlOpenGL;
// Named only: no control of this kind exists, and every configurator ignores it.
class IVideoRendererControlQGLWidget;
class IVideoRendererControlWiDi;
class IVideoRendererControlWindow;

// Carries a platform handle into a renderer by double dispatch: the renderer's SetParams calls the overload of its
// own control kind, which the configurator of that kind overrides. Short-lived: made, passed to SetParams,
// released. Called on the thread of SetParams.
class IVideoRendererConfigurator : public virtual IRefCountable {
public:
    virtual void Configure(IVideoRendererControl& control) const = 0;
    virtual void Configure(IVideoRendererControlWiDi& control) const = 0;
    virtual void Configure(IVideoRendererControlWindow& control) const = 0;
    virtual void Configure(IVideoRendererControlQGLWidget& control) const = 0;
    virtual void Configure(IVideoRendererControlOpenGL& control) const = 0;

protected:
    ~IVideoRendererConfigurator() override = default;
};

} // namespace Proc
} // namespace Ordane
