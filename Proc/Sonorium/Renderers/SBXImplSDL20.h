#pragma once

#include <boost/intrusive_ptr.hpp>

namespace Ordane {
namespace Proc {

class ISoundLib;

// The SDL2 side of the output libraries. A namespace rather than a class, so that each output library declares the
// functions it defines: the video output's are in Proc/Pictorium/Renderers/SDL/SBXImplSDL20Graphics.h.
namespace SBXImplSDL20 {

// A new SDL2 sound library.
boost::intrusive_ptr<ISoundLib> CreateSoundLib();

} // namespace SBXImplSDL20
} // namespace Proc
} // namespace Ordane
