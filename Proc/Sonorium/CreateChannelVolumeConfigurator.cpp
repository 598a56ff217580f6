/*
 * Wraps the constructor so that callers get a counted pointer to the interface and need not
 * include the concrete class.
 */
#include "Proc/Sonorium/CreateChannelVolumeConfigurator.h"

#include "Proc/Sonorium/ChannelVolumeConfigurator.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<IAudioRendererConfigurator> CreateChannelVolumeConfigurator(
    IAudioRendererControlSurround::EChannel channel, int volume)
{
    return new ChannelVolumeConfigurator(channel, volume);
}

} // namespace Proc
} // namespace Ordane
