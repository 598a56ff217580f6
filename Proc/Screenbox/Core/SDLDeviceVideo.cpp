/*
 * Adds a video user to the process-wide registry at construction and removes it at destruction.
 */
#include "Proc/Screenbox/Core/SDLDeviceVideo.h"

#include "Proc/Screenbox/Core/SDLDeviceRegistry.h"

namespace Ordane {
namespace Proc {

SDLDeviceVideo::SDLDeviceVideo()
{
    SDLDeviceRegistry::Get().OnCreateVideoDevice();
}

SDLDeviceVideo::~SDLDeviceVideo()
{
    SDLDeviceRegistry::Get().OnDestroyVideoDevice();
}

} // namespace Proc
} // namespace Ordane
