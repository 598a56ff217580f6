#pragma once

#include "Sdk/Frontdoor/MediaSourceInfo.h"

namespace Ordane {
namespace Frontdoor {

// Whether the analysed source is one picture that decodes, as the conversion reads a watermark: an image format
// (image2, or an image pipe "<name>_pipe") with a stream, whose first frame decodes. Opens the source's file; any
// thread.
bool IsSingleDecodablePicture(const MediaSourceInfo& source);

} // namespace Frontdoor
} // namespace Ordane
