#pragma once

#include "Sdk/Pipeworks/IStream.h"

namespace Ordane {
namespace Proc {

// The filter that keeps the data passing through it for a second reader. No graph of this system builds it; a graph may
// still report one to an IIntermediatePinRegistrar.
class IFilterCacheController : public virtual IStream {
protected:
    ~IFilterCacheController() override = default;
};

} // namespace Proc
} // namespace Ordane
