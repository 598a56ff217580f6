#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

class IAudioRendererConfigurator;

// How the player controller sets the sound's volume. Called on the GUI thread while the renderer plays on its own
// threads.
class IAudioRendererControl : public virtual IRefCountable {
public:
    // 0 to 100.
    virtual void SetVolume(int volume) = 0;
    virtual int GetVolume() const = 0;
    // Hands this control to the configurator's Configure overload of the renderer's own control kind.
    virtual void SetParams(boost::intrusive_ptr<IAudioRendererConfigurator> configurator) = 0;

protected:
    ~IAudioRendererControl() override = default;
};

} // namespace Proc
} // namespace Ordane
