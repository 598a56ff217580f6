#pragma once

#include <string>

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that scales the picture to the output size.
class IFilterResize : public virtual IStreamVideo {
public:
    // Names the filter's description, a container with Conf::IFormatCodecVideo::TAG_WIDTH and TAG_HEIGHT (int64,
    // pixels): 0 for both keeps the source's size; 0 for one of them makes it follow the source's frame aspect.
    inline static const std::string CLASS_ID = "resize";

protected:
    ~IFilterResize() override = default;
};

} // namespace Proc
} // namespace Ordane
