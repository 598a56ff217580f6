/*
 * Creates the SDL2 sound library and returns it as a counted ISoundLib pointer.
 */
#include "Proc/Sonorium/Renderers/SBXImplSDL20.h"

#include "Proc/Sonorium/Renderers/SoundLibSDL20.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<ISoundLib> SBXImplSDL20::CreateSoundLib()
{
    return new SoundLibSDL20();
}

} // namespace Proc
} // namespace Ordane
