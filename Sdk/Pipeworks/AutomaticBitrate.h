#pragma once

#include "Sdk/Keystone/Ratio.h"

namespace Ordane {
namespace Proc {

// A preset's automatic bitrate (Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO) is what it gives pictures of
// AUTO_BITRATE_PIXELS_PER_SECOND, or sound of AUTO_BITRATE_CHANNELS; an output stream gets it scaled by its own
// pixels per second or channels. The one formula of the encoders' setup (MediaConverter) and of the size estimate
// (Frontdoor's CalculateBitrateRangeStream), so that the file written is the size announced. Safe on any thread.

// 1920x1080 at 30 frames per second, and stereo.
constexpr double AUTO_BITRATE_PIXELS_PER_SECOND = 1920.0 * 1080.0 * 30.0;
constexpr double AUTO_BITRATE_CHANNELS = 2.0;
// Assumed for video whose rate is unknown.
constexpr double AUTO_BITRATE_UNKNOWN_FPS = 30.0;
// The least bitrate given: encoders that count in kilobits per second (x264, x265) take no less than 1.
constexpr long long AUTO_BITRATE_LEAST = 1000;

// The bitrate for pictures of that size at that rate (0/1: unknown), at least AUTO_BITRATE_LEAST; a size of 0
// (unknown) keeps the preset's.
long long AutomaticVideoBitrate(long long presetBitrate, long long width, long long height,
                                const Core::Ratio& frameRate);
long long AutomaticAudioBitrate(long long presetBitrate, int channels);

} // namespace Proc
} // namespace Ordane
