/*
 * Converts sample counts to and from microseconds in double arithmetic, and to bytes in unsigned
 * integers.
 */
#include "Proc/Sonorium/Renderers/SampleConversion.h"

namespace Ordane {
namespace Proc {

namespace {

constexpr double kMicrosecondsPerSecond = 1000000.0;

} // namespace

long long SampleToTime(unsigned int samples, unsigned int rate)
{
    if (rate == 0)
        return 0;
    return static_cast<long long>(static_cast<double>(samples) / rate * kMicrosecondsPerSecond);
}

double SampleToTimeF(unsigned int samples, unsigned int rate)
{
    if (rate == 0)
        return 0.0;
    return static_cast<double>(samples) * kMicrosecondsPerSecond / rate;
}

long long TimeToSample(long long time, unsigned int rate)
{
    return TimeToSampleF(static_cast<double>(time), rate);
}

long long TimeToSampleF(double time, unsigned int rate)
{
    // Needs no check for a rate of 0: the rate is a factor here, not a divisor.
    return static_cast<long long>(rate / kMicrosecondsPerSecond * time);
}

unsigned int SampleToByte(unsigned int samples, unsigned int bits, unsigned int channels)
{
    // For example, 1024 samples of 16 bits in 2 channels: 1024 * 2 * (16 / 8) = 4096 bytes.
    return samples * channels * (bits / 8);
}

} // namespace Proc
} // namespace Ordane
