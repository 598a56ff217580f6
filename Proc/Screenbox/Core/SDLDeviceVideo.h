#pragma once

namespace Ordane {
namespace Proc {

// A base that makes its object one user of SDL's video subsystem (SDLDeviceRegistry) from before the derived
// constructor runs until after the derived destructor has run.
class SDLDeviceVideo {
protected:
    SDLDeviceVideo();
    ~SDLDeviceVideo();
    // A copy would be a user the registry never counted.
    SDLDeviceVideo(const SDLDeviceVideo&) = delete;
    SDLDeviceVideo& operator=(const SDLDeviceVideo&) = delete;
};

} // namespace Proc
} // namespace Ordane
