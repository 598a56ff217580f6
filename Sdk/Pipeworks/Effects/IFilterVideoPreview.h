#pragma once

#include "Sdk/Pipeworks/IStreamVideo.h"

namespace Ordane {
namespace Proc {

// The video filter that hands a reduced copy of the pictures to a viewer. No graph of this system builds it; a graph
// may still report one to an IIntermediatePinRegistrar.
class IFilterVideoPreview : public virtual IStreamVideo {
protected:
    ~IFilterVideoPreview() override = default;
};

} // namespace Proc
} // namespace Ordane
