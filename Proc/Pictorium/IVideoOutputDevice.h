#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Proc/Pictorium/IVideoRendererControl.h"
#include "Proc/Screenbox/IVideoRenderer.h"
#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Proc {

// A video output device: one renderer, reached as frames' target and as its control. Any thread.
class IVideoOutputDevice : public virtual IRefCountable {
public:
    virtual boost::intrusive_ptr<IVideoRendererControl> GetControl() = 0;
    virtual boost::intrusive_ptr<IVideoRenderer> GetRenderer() = 0;

protected:
    ~IVideoOutputDevice() override = default;
};

} // namespace Proc
} // namespace Ordane
