#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// The video filter that changes the number of frames per second.
class IFilterFrameRate {
public:
    // Names the filter's description, a container with Conf::IFormatCodecVideo::TAG_FPS (ratio): the output
    // rate, or 0/1 to keep the source's.
    inline static const std::string CLASS_ID = "frameRate";
};

} // namespace Proc
} // namespace Ordane
