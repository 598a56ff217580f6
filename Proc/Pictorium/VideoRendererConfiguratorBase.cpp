/*
 * Supplies empty Configure bodies as defaults; a derived class that overrides one overload needs a
 * using-declaration to keep the others visible when called on its own type.
 */
#include "Proc/Pictorium/VideoRendererConfiguratorBase.h"

namespace Ordane {
namespace Proc {

void VideoRendererConfiguratorBase::Configure(IVideoRendererControl&) const
{
}

void VideoRendererConfiguratorBase::Configure(IVideoRendererControlWiDi&) const
{
}

void VideoRendererConfiguratorBase::Configure(IVideoRendererControlWindow&) const
{
}

void VideoRendererConfiguratorBase::Configure(IVideoRendererControlQGLWidget&) const
{
}

void VideoRendererConfiguratorBase::Configure(IVideoRendererControlOpenGL&) const
{
}

} // namespace Proc
} // namespace Ordane
