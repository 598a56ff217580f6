/*
 * Keeps a channel and a volume until a surround control is handed in, then passes both to its
 * SetChannelVolume unchanged.
 */
#include "Proc/Sonorium/ChannelVolumeConfigurator.h"

namespace Ordane {
namespace Proc {

ChannelVolumeConfigurator::ChannelVolumeConfigurator(IAudioRendererControlSurround::EChannel channel, int volume)
    : m_channel(channel), m_volume(volume)
{
}

void ChannelVolumeConfigurator::Configure(IAudioRendererControlSurround& control) const
{
    control.SetChannelVolume(m_channel, m_volume);
}

} // namespace Proc
} // namespace Ordane
