#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// How a mixed-in picture is blended over the video.
class IBlend {
public:
    // int64 0..255, the transparency of the mixed-in picture: 0 covers the video, 255 leaves it unchanged.
    inline static const std::string BLENDING_ALPHA = "blendingAlpha";
};

} // namespace Proc
} // namespace Ordane
