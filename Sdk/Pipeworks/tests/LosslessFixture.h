#pragma once

#include <string>

#include "Sdk/Keystone/AvTime.h"

namespace Ordane {
namespace Proc {
class IDataAudio;
class IDataVideo;
} // namespace Proc

namespace Testing {

// What the lossless fixture's frames and samples tell of themselves (tests/support/make-media-fixtures.sh).
struct LosslessFixture {
    inline static const std::string kName = "lossless.nut";
    static constexpr int kVideoStream = 0;
    static constexpr int kAudioStream = 1;
    static constexpr int kFrames = 250;
    static constexpr avTime kFrameDuration = 40000;
    static constexpr int kSampleRate = 48000;
    static constexpr long long kSamples = 480000;

    // The frame's index, from the luma at its centre.
    static int FrameIndex(const Proc::IDataVideo& frame);
    // The index the sample of the block encodes (its left channel n mod 32768, its right n / 32768).
    static long long SampleIndex(const Proc::IDataAudio& block, int sample);
    // The index of the sample at the time, to the nearest sample.
    static long long SampleAt(avTime time);
};

} // namespace Testing
} // namespace Ordane
