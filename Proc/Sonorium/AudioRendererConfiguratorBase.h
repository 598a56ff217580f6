#pragma once

#include "Proc/Sonorium/IAudioRendererConfigurator.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// A configurator that changes nothing on any control; a concrete one overrides the overload of its control kind.
class AudioRendererConfiguratorBase : public IAudioRendererConfigurator, public RefCounted {
public:
    void Configure(IAudioRendererControl& control) const override;
    void Configure(IAudioRendererControlSurround& control) const override;

protected:
    AudioRendererConfiguratorBase() = default;
    ~AudioRendererConfiguratorBase() override = default;
};

} // namespace Proc
} // namespace Ordane
