#pragma once

#include "Sdk/Pipeworks/ConversionRequest.h"

namespace Ordane {
namespace Proc {

// The lossless fast mode: a conversion whose every stream can go into the output as it is copies them all, with
// no decoding. That holds when each video and audio stream already has the codec its preset description asks for,
// the container takes it, and nothing would change the pictures or sounds: no effects but a resize or frame rate
// that keeps the source's, no deinterlacing of interlaced video, no captions or watermark, no cut (copied streams
// would be cut at a key frame, not at the chosen one) and no join.
class LosslessCopy {
public:
    // Marks every video and audio stream of the request copied and answers true when all of them can be; else
    // answers false and leaves the request as it was. Reads the sources' stream parameters: throws
    // Core::IOException when one cannot be opened. On the caller's thread.
    static bool Apply(ConversionRequest& request);
};

} // namespace Proc
} // namespace Ordane
