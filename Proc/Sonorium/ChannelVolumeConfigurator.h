#pragma once

#include "Proc/Sonorium/AudioRendererConfiguratorBase.h"
#include "Proc/Sonorium/IAudioRendererControlSurround.h"

namespace Ordane {
namespace Proc {

// Sets one channel's volume on a surround control; other controls are left alone.
class ChannelVolumeConfigurator : public AudioRendererConfiguratorBase {
public:
    ChannelVolumeConfigurator(IAudioRendererControlSurround::EChannel channel, int volume);

    using AudioRendererConfiguratorBase::Configure;
    void Configure(IAudioRendererControlSurround& control) const override;

private:
    ~ChannelVolumeConfigurator() override = default;

    const IAudioRendererControlSurround::EChannel m_channel;
    const int m_volume;
};

} // namespace Proc
} // namespace Ordane
