#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Ordane {
namespace Proc {

class IGraphicsLib;

// The SDL2 side of the output libraries. A namespace rather than a class, so that each output library declares the
// functions it defines: the sound output's are in Proc/Sonorium/Renderers/SBXImplSDL20.h.
namespace SBXImplSDL20 {

boost::intrusive_ptr<IGraphicsLib> CreateGraphicsLib();
void EnableScreensaver();
void DisableScreensaver();

} // namespace SBXImplSDL20
} // namespace Proc
} // namespace Ordane
