#pragma once

#include <QSurfaceFormat>

namespace Ordane {
namespace Proc {

// The surface format of every context the OpenGL renderer draws in: its fixed-function drawing, luminance textures,
// ARB fragment programs and extension string need OpenGL 2.1's compatibility profile; double buffered, without
// waiting for the vertical blank.
QSurfaceFormat RendererSurfaceFormat();

} // namespace Proc
} // namespace Ordane
