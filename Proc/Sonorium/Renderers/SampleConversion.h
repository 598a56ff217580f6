#pragma once

namespace Ordane {
namespace Proc {

// Conversions between sample counts, bytes and times in microseconds; any thread. A rate of 0 gives 0.

// trunc(samples / rate * 1 000 000), in double arithmetic.
long long SampleToTime(unsigned int samples, unsigned int rate);
// samples * 1 000 000 / rate.
double SampleToTimeF(unsigned int samples, unsigned int rate);
// trunc(rate / 1 000 000 * time).
long long TimeToSample(long long time, unsigned int rate);
long long TimeToSampleF(double time, unsigned int rate);
// samples * channels * (bits / 8): the bytes of that many packed samples.
unsigned int SampleToByte(unsigned int samples, unsigned int bits, unsigned int channels);

} // namespace Proc
} // namespace Ordane
