#pragma once

#include <string>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Sdk/Fxmill/IOneInputEffectVideo.h"

namespace Ordane {
namespace Proc {

// The effect that changes a picture's pixel format and nothing else (Pipeworks' FramePixelConverter says how).
// A picture already in the format passes unchanged.
class IColorSpaceConverter : public virtual IOneInputEffectVideo {
public:
    // Its class for IFxmill::CreateEffect.
    inline static const std::string CLASS_ID = "colorSpaceConverter";

    // The format of the pictures made from now on; none is set at first, and processing then throws.
    virtual void InitByPixelFormat(AVPixelFormat format) = 0;

protected:
    ~IColorSpaceConverter() override = default;
};

} // namespace Proc
} // namespace Ordane
