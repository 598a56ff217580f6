/*
 * Works out a picture's rectangle in three steps: a fixed size is tried if the mode asks for one,
 * a size derived from the area replaces it when none was taken, and the result is centred. It
 * keeps no state, so the same arguments give the same rectangle.
 */
#include "Proc/Pictorium/Types/ComputeImageRect.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ordane {
namespace Proc {

namespace {

// A computed length truncated to a pixel count; one from a tiny aspect stays in range.
std::uint32_t ToLength(double length)
{
    // Converting a double beyond the integer's range is undefined, so the limit is applied before
    // the cast.
    if (length >= std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::uint32_t>(length);
}

} // namespace

PlayerRect ComputeImageRect(const PlayerRect& area, IVideoRendererControl::EResizeMode mode,
                            unsigned int frameWidth, unsigned int frameHeight, double aspect)
{
    const auto areaWidth = static_cast<std::uint32_t>(area.right - area.left);
    const auto areaHeight = static_cast<std::uint32_t>(area.bottom - area.top);
    // Written as a negation so that NaN is caught too; the divisions by the aspect below rely on
    // this.
    if (!(aspect > 0.0) || !std::isfinite(aspect)) {
        const PlayerPoint centre = {area.left + areaWidth / 2, area.top + areaHeight / 2};
        return {centre.x, centre.y, centre.x, centre.y};
    }
    // Stretch rules out the fixed sizes and is tested before the fitted ones, so it wins over crop
    // when both are set.
    const bool stretch = mode & IVideoRendererControl::rmStretch;
    const bool crop = mode & IVideoRendererControl::rmCrop;

    std::uint32_t width = frameWidth;
    std::uint32_t height = frameHeight;
    bool sized = false;
    if (!stretch && (mode & (IVideoRendererControl::rmOriginalSize | IVideoRendererControl::rmHalfSize |
                             IVideoRendererControl::rmDoubleSize))) {
        // The cut only ever shrinks one side: 720x576 at aspect 1.5 becomes 720x480, at 1.0 it
        // becomes 576x576.
        const double frameShape = static_cast<double>(width) / height;
        if (aspect > frameShape)
            height = ToLength(width / aspect);
        else if (aspect < frameShape)
            width = ToLength(height * aspect);
        if (mode & IVideoRendererControl::rmHalfSize) {
            width >>= 1;
            height >>= 1;
        }
        if (mode & IVideoRendererControl::rmDoubleSize) {
            width <<= 1;
            height <<= 1;
        }
        sized = crop || (width <= areaWidth && height <= areaHeight);
    }
    if (!sized) {
        // In an 800x600 area, aspect 2.0 fits as 800x400 and covers as 1200x600. A zero height
        // gives infinity or NaN here, not a trap, as the division is in floating point.
        const double areaShape = static_cast<double>(areaWidth) / areaHeight;
        // Fitting inside is bounded by the height when the picture is narrower than the area, covering when wider.
        const bool byHeight = crop ? aspect > areaShape : aspect <= areaShape;
        if (stretch) {
            width = areaWidth;
            height = areaHeight;
        } else if (byHeight) {
            width = ToLength(areaHeight * aspect);
            height = areaHeight;
        } else {
            width = areaWidth;
            height = ToLength(areaWidth / aspect);
        }
    }

    // Signed, since a picture larger than the area needs a negative inset: 1200 in 800 gives -200,
    // moving both edges outwards.
    const std::int64_t dx = (static_cast<std::int64_t>(areaWidth) - width) / 2;
    const std::int64_t dy = (static_cast<std::int64_t>(areaHeight) - height) / 2;
    return {area.left + dx, area.top + dy, area.right - dx, area.bottom - dy};
}

} // namespace Proc
} // namespace Ordane
