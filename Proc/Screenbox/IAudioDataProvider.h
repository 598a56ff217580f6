#pragma once

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataAudio.h"

namespace Ordane {
namespace Proc {

// Where the audio renderer pulls its sound from: the player core. Called on the renderer's refill thread.
class IAudioDataProvider {
public:
    // The next block; empty at the end of the audio.
    virtual boost::intrusive_ptr<IDataAudio> GetAudioData() = 0;
    virtual ~IAudioDataProvider() = default;
};

} // namespace Proc
} // namespace Ordane
