#pragma once

namespace Ordane {
namespace Proc {

// The kinds of video output device; no other value is valid.
enum DeviceTypes : int {
    dtSDL = 0,     // the window device
    dtSDLAlt = 4,  // the window device too
    dtOpenGL = 5,
};

} // namespace Proc
} // namespace Ordane
