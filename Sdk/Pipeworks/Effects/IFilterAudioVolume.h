#pragma once

#include "Sdk/Pipeworks/IStreamAudio.h"

namespace Ordane {
namespace Proc {

// The audio filter that changes the loudness. No graph of this system builds it; a graph may still report one to an
// IIntermediatePinRegistrar.
class IFilterAudioVolume : public virtual IStreamAudio {
protected:
    ~IFilterAudioVolume() override = default;
};

} // namespace Proc
} // namespace Ordane
