#pragma once

#include <string>

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that changes the number of frames per second.
class IFilterFrameRate : public virtual IStreamVideo {
public:
    // Names the filter's description, a container with Conf::IFormatCodecVideo::TAG_FPS (ratio): the output
    // rate, or 0/1 to keep the source's.
    inline static const std::string CLASS_ID = "frameRate";

protected:
    ~IFilterFrameRate() override = default;
};

} // namespace Proc
} // namespace Ordane
