/*
 * Scales a preset's bitrate linearly, by pixels per second for video and by channel count for
 * sound, and returns whole numbers no lower than a fixed floor.
 */
#include "Sdk/Pipeworks/AutomaticBitrate.h"

#include <algorithm>

namespace Ordane {
namespace Proc {

long long AutomaticVideoBitrate(long long presetBitrate, long long width, long long height,
                                const Core::Ratio& frameRate)
{
    // Returned untouched, so the floor is not applied here.
    if (width <= 0 || height <= 0)
        return presetBitrate;
    const double framesPerSecond = frameRate.numerator > 0 && frameRate.denominator > 0
                                       ? static_cast<double>(frameRate.numerator) / frameRate.denominator
                                       : AUTO_BITRATE_UNKNOWN_FPS;
    // 8000000 for 1280x720 at 30 gives 8000000 * 27648000 / 62208000, cut to 3555555.
    const double scaled = static_cast<double>(presetBitrate) * static_cast<double>(width * height) *
                          framesPerSecond / AUTO_BITRATE_PIXELS_PER_SECOND;
    return std::max(AUTO_BITRATE_LEAST, static_cast<long long>(scaled));
}

long long AutomaticAudioBitrate(long long presetBitrate, int channels)
{
    return std::max(AUTO_BITRATE_LEAST,
                    static_cast<long long>(static_cast<double>(presetBitrate) * channels / AUTO_BITRATE_CHANNELS));
}

} // namespace Proc
} // namespace Ordane
