/*
 * Builds the device with an empty factory, which makes the renderer call CreateSoundLib itself.
 */
#include "Proc/Sonorium/CreateAudioOutputDevice.h"

#include "Proc/Sonorium/AudioOutputDevice.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IAudioOutputDevice> CreateAudioOutputDevice()
{
    return AudioOutputDevice::Create();
}

} // namespace Proc
} // namespace Ordane
