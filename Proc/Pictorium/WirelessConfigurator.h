#pragma once

#include "Proc/Pictorium/IVideoRendererControlWiDi.h"
#include "Proc/Pictorium/VideoRendererConfiguratorBase.h"

namespace Ordane {
namespace Proc {

// Sets a wireless-display renderer's parameters to 0, whatever its factory was given.
class WirelessConfigurator : public VideoRendererConfiguratorBase {
public:
    WirelessConfigurator() = default;

    using VideoRendererConfiguratorBase::Configure;
    void Configure(IVideoRendererControlWiDi& control) const override;

private:
    ~WirelessConfigurator() override = default;
};

} // namespace Proc
} // namespace Ordane
