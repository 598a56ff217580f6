/*
 * Builds the format as a plain value with no side effects; it counts only once a caller applies it
 * to a surface or context before creation.
 */
#include "Proc/Pictorium/Renderers/OpenGL/RendererSurfaceFormat.h"

namespace Ordane {
namespace Proc {

QSurfaceFormat RendererSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0);
    return format;
}

} // namespace Proc
} // namespace Ordane
