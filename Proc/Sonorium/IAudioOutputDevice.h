#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/IAudioRenderer.h"
#include "Proc/Sonorium/IAudioRendererControl.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// An audio output device: one renderer, reached as the player core's sound output and as its control. Any thread.
class IAudioOutputDevice : public virtual IRefCountable {
public:
    virtual boost::intrusive_ptr<IAudioRendererControl> GetControl() = 0;
    virtual boost::intrusive_ptr<IAudioRenderer> GetRenderer() = 0;

protected:
    ~IAudioOutputDevice() override = default;
};

} // namespace Proc
} // namespace Ordane
