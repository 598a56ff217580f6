#pragma once

#include "Proc/Pictorium/IVideoRendererControl.h"
#include "Proc/Pictorium/Types/PlayerRect.h"

namespace Ordane {
namespace Proc {

// Where both renderers place a picture in their drawing area. The aspect is the override aspect when one is set,
// else the frame's display aspect (GetAspectRatio).
//
// A fixed size (original, half or double, without stretch) starts from the frame's size with its height, or else
// its width, cut to the aspect; half halves it and double then doubles it, so both together round an odd size down
// to even. That size is taken with rmCrop or when it fits; otherwise, as without a fixed size, the picture fits
// inside the area (or covers it with rmCrop) in the aspect, or fills it with rmStretch. The picture is centred;
// an odd difference to the area makes the rectangle one pixel larger, and a picture larger than the area reaches
// outside it. A picture fitted into an area of no size is empty; so is one of no known aspect (0 or less), placed
// at the area's centre.
PlayerRect ComputeImageRect(const PlayerRect& area, IVideoRendererControl::EResizeMode mode,
                            unsigned int frameWidth, unsigned int frameHeight, double aspect);

} // namespace Proc
} // namespace Ordane
