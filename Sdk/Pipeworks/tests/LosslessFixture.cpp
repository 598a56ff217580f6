/*
 * Reads back the numbers that the lossless fixture carries in its pixels and samples, so tests can
 * tell which frame or sample they were given.
 */
#include "Sdk/Pipeworks/tests/LosslessFixture.h"

#include <cmath>
#include <cstdint>

extern "C" {
#include <libavutil/frame.h>
}

#include "Sdk/Pipeworks/IDataAudio.h"
#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Testing {

int LosslessFixture::FrameIndex(const Proc::IDataVideo& frame)
{
    const AVFrame* picture = frame.GetAVFrame();
    return picture->data[0][picture->height / 2 * picture->linesize[0] + picture->width / 2];
}

long long LosslessFixture::SampleIndex(const Proc::IDataAudio& block, int sample)
{
    const auto* samples = reinterpret_cast<const std::int16_t*>(block.GetData());
    // Samples are interleaved left, right. Sample 40000 is stored as left 7232 and right 1: 1 *
    // 32768 + 7232 = 40000.
    return static_cast<long long>(samples[2 * sample + 1]) * 32768 + samples[2 * sample];
}

long long LosslessFixture::SampleAt(avTime time)
{
    // The time is in microseconds: 40000 gives sample 1920.
    return std::llround(static_cast<double>(time) * kSampleRate / 1000000.0);
}

} // namespace Testing
} // namespace Ordane
