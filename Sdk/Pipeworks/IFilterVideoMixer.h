#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// The video filter that lays a second picture (a slave stream) over the video: the watermark (IFilterWatermark).
class IFilterVideoMixer {
public:
    // Names the filter's description in a video effect list.
    inline static const std::string CLASS_ID = "videoMixer";
};

} // namespace Proc
} // namespace Ordane
