#pragma once

#include <string>

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that lays a second picture (a slave stream) over the video: the watermark (IFilterWatermark).
class IFilterVideoMixer : public virtual IStreamVideo {
public:
    // Names the filter's description in a video effect list.
    inline static const std::string CLASS_ID = "videoMixer";

protected:
    ~IFilterVideoMixer() override = default;
};

} // namespace Proc
} // namespace Ordane
