/*
 * Ties the registry's audio user count to object lifetime: one added at construction, one removed
 * at destruction.
 */
#include "Proc/Screenbox/Core/SDLDeviceAudio.h"

#include "Proc/Screenbox/Core/SDLDeviceRegistry.h"

namespace Ordane {
namespace Proc {

SDLDeviceAudio::SDLDeviceAudio()
{
    SDLDeviceRegistry::Get().OnCreateAudioDevice();
}

SDLDeviceAudio::~SDLDeviceAudio()
{
    SDLDeviceRegistry::Get().OnDestroyAudioDevice();
}

} // namespace Proc
} // namespace Ordane
