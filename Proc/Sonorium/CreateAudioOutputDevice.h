#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Sonorium/IAudioOutputDevice.h"

namespace Ordane {
namespace Proc {

// The program's audio output on SDL2. Throws DeviceAudioError when the sound layer gives no library; a machine
// without an audio device still gets a device, whose renderer's Initialize answers false.
//
// The player controller makes one device and keeps it: its control for the volume, its renderer handed to
// IPlayerCore::SetRenderer, which calls Initialize with the core as provider before each start.
boost::intrusive_ptr<IAudioOutputDevice> CreateAudioOutputDevice();

} // namespace Proc
} // namespace Ordane
