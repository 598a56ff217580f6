#pragma once

namespace Ordane {
namespace Proc {

// A base that makes its object one user of SDL's audio subsystem (SDLDeviceRegistry) from before the derived
// constructor runs until after the derived destructor has run.
class SDLDeviceAudio {
protected:
    SDLDeviceAudio();
    ~SDLDeviceAudio();
    // A copy would be a user the registry never counted.
    SDLDeviceAudio(const SDLDeviceAudio&) = delete;
    SDLDeviceAudio& operator=(const SDLDeviceAudio&) = delete;
};

} // namespace Proc
} // namespace Ordane
