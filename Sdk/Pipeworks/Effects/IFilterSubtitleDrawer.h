#pragma once

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that draws the enabled subtitle stream onto the pictures.
class IFilterSubtitleDrawer : public virtual IStreamVideo {
protected:
    ~IFilterSubtitleDrawer() override = default;
};

} // namespace Proc
} // namespace Ordane
