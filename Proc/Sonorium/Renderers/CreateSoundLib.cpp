/*
 * Forwards to SBXImplSDL20, so that callers of this factory see only ISoundLib.
 */
#include "Proc/Sonorium/Renderers/CreateSoundLib.h"

#include "Proc/Sonorium/Renderers/SBXImplSDL20.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<ISoundLib> CreateSoundLib()
{
    return SBXImplSDL20::CreateSoundLib();
}

} // namespace Proc
} // namespace Ordane
