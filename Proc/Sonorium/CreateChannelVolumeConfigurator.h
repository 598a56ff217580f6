#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Sonorium/IAudioRendererConfigurator.h"
#include "Proc/Sonorium/IAudioRendererControlSurround.h"

namespace Ordane {
namespace Proc {

// A configurator for SetParams that sets the channel's volume (0 to 100) on a surround control.
boost::intrusive_ptr<IAudioRendererConfigurator> CreateChannelVolumeConfigurator(
    IAudioRendererControlSurround::EChannel channel, int volume);

} // namespace Proc
} // namespace Ordane
