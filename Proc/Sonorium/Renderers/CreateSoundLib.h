#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Sonorium/Renderers/ISoundLib.h"

namespace Ordane {
namespace Proc {

// The platform's sound library (SDL2's).
boost::intrusive_ptr<ISoundLib> CreateSoundLib();

} // namespace Proc
} // namespace Ordane
