#pragma once

#include "Proc/Pictorium/IVideoRendererControlOpenGL.h"
#include "Proc/Pictorium/VideoRendererConfiguratorBase.h"

namespace Ordane {
namespace Proc {

// Gives an OpenGL renderer its GL widget.
class OpenGLConfigurator : public VideoRendererConfiguratorBase {
public:
    explicit OpenGLConfigurator(IOpenglProvider* provider);

    using VideoRendererConfiguratorBase::Configure;
    void Configure(IVideoRendererControlOpenGL& control) const override;

private:
    ~OpenGLConfigurator() override = default;

    IOpenglProvider* const m_provider;  // not owned
};

} // namespace Proc
} // namespace Ordane
