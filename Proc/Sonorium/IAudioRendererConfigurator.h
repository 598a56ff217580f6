#pragma once

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

class IAudioRendererControl;
class IAudioRendererControlSurround;

// Carries a setting into an audio renderer by double dispatch: the renderer's SetParams calls the overload of its
// own control kind. Called on the thread of SetParams.
class IAudioRendererConfigurator : public virtual IRefCountable {
public:
    virtual void Configure(IAudioRendererControl& control) const = 0;
    virtual void Configure(IAudioRendererControlSurround& control) const = 0;

protected:
    ~IAudioRendererConfigurator() override = default;
};

} // namespace Proc
} // namespace Ordane
