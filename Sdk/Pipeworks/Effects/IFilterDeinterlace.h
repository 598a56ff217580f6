#pragma once

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that makes whole pictures of interlaced fields: in a preview graph the source view's tap.
class IFilterDeinterlace : public virtual IStreamVideo {
protected:
    ~IFilterDeinterlace() override = default;
};

} // namespace Proc
} // namespace Ordane
