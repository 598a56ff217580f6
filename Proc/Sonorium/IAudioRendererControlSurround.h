#pragma once

#include <cstdint>

#include "Proc/Sonorium/IAudioRendererControl.h"

namespace Ordane {
namespace Proc {

// The control of a renderer with a volume per channel. No renderer of this kind is built; configurators still
// address it.
class IAudioRendererControlSurround : public IAudioRendererControl {
public:
    // The channels of 5.1 sound, in SDL's order.
    enum EChannel : std::int32_t {
        chFrontLeft = 0,
        chFrontRight = 1,
        chFrontCenter = 2,
        chLowFrequency = 3,
        chBackLeft = 4,
        chBackRight = 5,
    };

    // 0 to 100.
    virtual void SetChannelVolume(EChannel channel, int volume) = 0;

protected:
    ~IAudioRendererControlSurround() override = default;
};

} // namespace Proc
} // namespace Ordane
