#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/DeviceTypes.h"
#include "Proc/Pictorium/IVideoOutputDevice.h"

namespace Ordane {
namespace Proc {

// A new video output device of the type, holding one reference for the caller; its renderer touches no graphics
// until it gets its window. Any other type throws std::logic_error "Unknown device type".
//
// How the player controller sets a device up: keep GetControl(), SetResizeMode(rmFit), hand GetRenderer() on (via
// its renderer proxy) to IPlayerCore::SetRenderer, then SetParams with CreateWindowHandleConfigurator(the video
// widget's own X11 window id), then SetBackgroundColor.
boost::intrusive_ptr<IVideoOutputDevice> CreateVideoOutputDevice(DeviceTypes type);

} // namespace Proc
} // namespace Ordane
