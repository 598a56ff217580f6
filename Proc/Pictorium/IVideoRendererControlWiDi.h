#pragma once

#include "Proc/Pictorium/IVideoRendererControl.h"

namespace Ordane {
namespace Proc {

// The control of a wireless-display renderer. No renderer of this kind is built; configurators still address it.
class IVideoRendererControlWiDi : public IVideoRendererControl {
public:
    virtual void SetWirelessParams(int params) = 0;

protected:
    ~IVideoRendererControlWiDi() override = default;
};

} // namespace Proc
} // namespace Ordane
