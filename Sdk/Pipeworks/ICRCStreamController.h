#pragma once

#include "Sdk/Pipeworks/IStream.h"

namespace Ordane {
namespace Proc {

// The filter that checksums the data passing through it. No graph of this system builds it; a graph may still report
// one to an IIntermediatePinRegistrar.
class ICRCStreamController : public virtual IStream {
protected:
    ~ICRCStreamController() override = default;
};

} // namespace Proc
} // namespace Ordane
