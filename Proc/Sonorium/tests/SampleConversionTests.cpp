/*
 * Pins down the arithmetic between sample counts, microseconds and bytes, and the sample size of
 * each audio format. Every test runs a table of inputs with expected results, and names the
 * failing row through SCOPED_TRACE. The tables cover ordinary rates as well as truncation, zero
 * rates and values beyond 32 bits.
 */
#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "Proc/Sonorium/Renderers/ObtainBitsPerSample.h"
#include "Proc/Sonorium/Renderers/SampleConversion.h"

using namespace Ordane::Proc;

TEST(SampleConversion, SamplesGiveTheirTimeInMicroseconds)
{
    struct Case {
        unsigned int samples;
        unsigned int rate;
        long long time;
        double timeF;
    };
    const Case cases[] = {
        {48000, 48000, 1000000, 1000000.0},
        {44100, 44100, 1000000, 1000000.0},
        {8000, 8000, 1000000, 1000000.0},
        {1024, 48000, 21333, 1024 * 1000000.0 / 48000},
        {1, 3, 333333, 1000000.0 / 3},
        {0, 48000, 0, 0.0},
        // Past 2^32 microseconds: the result is 64-bit.
        {UINT_MAX, 1000, 4294967295000LL, 4294967295000.0},
        {UINT_MAX, 1, 4294967295000000LL, 4294967295000000.0},
        // No rate, no time: never a division by zero.
        {1024, 0, 0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.samples) + " samples at " + std::to_string(c.rate) + " Hz");
        // The integer form drops the fraction that the floating-point form keeps: 1024 samples at
        // 48000 Hz last 21333.33 us, which gives 21333 here.
        EXPECT_EQ(SampleToTime(c.samples, c.rate), c.time);
        EXPECT_DOUBLE_EQ(SampleToTimeF(c.samples, c.rate), c.timeF);
    }
}

TEST(SampleConversion, TimesGiveTheirWholeSamples)
{
    struct Case {
        long long time;
        unsigned int rate;
        long long samples;
    };
    // Truncation makes a round trip lossy: 1024 samples become 21333 us, which come back as 1023.
    // In the last row time times rate is about 2.06e20, more than a signed 64-bit product can
    // hold, though the result fits easily.
    const Case cases[] = {
        {1000000, 48000, 48000},
        {500000, 44100, 22050},
        {21333, 48000, 1023},  // 1023.98: truncated, never rounded up
        {-1000000, 48000, -48000},
        {0, 48000, 0},
        {1000000, 0, 0},
        {4294967296000000LL, 48000, 206158430208000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.time) + " us at " + std::to_string(c.rate) + " Hz");
        EXPECT_EQ(TimeToSample(c.time, c.rate), c.samples);
        // The cast loses nothing, since the largest time in the table, about 4.3e15, is below
        // 2^53.
        EXPECT_EQ(TimeToSampleF(static_cast<double>(c.time), c.rate), c.samples);
    }
    // The fraction of a microsecond counts: 20833.9 us is 1000.03 samples, while 20833 us would be
    // 999.98 and give 999.
    EXPECT_EQ(TimeToSampleF(20833.9, 48000), 1000);
}

TEST(SampleConversion, SamplesGiveTheirBytes)
{
    struct Case {
        unsigned int samples;
        unsigned int bits;
        unsigned int channels;
        unsigned int bytes;
    };
    const Case cases[] = {
        {1024, 16, 2, 4096},
        {48000, 16, 2, 192000},
        {8000, 8, 1, 8000},
        {1000, 32, 6, 24000},
        {100, 64, 2, 1600},
        {0, 16, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.samples) + " samples of " + std::to_string(c.bits) + " bits, " +
                     std::to_string(c.channels) + " channels");
        // A sample here spans all channels: 1000 samples of 32 bits in 6 channels take 1000 * 4 *
        // 6 = 24000 bytes.
        EXPECT_EQ(SampleToByte(c.samples, c.bits, c.channels), c.bytes);
    }
}

TEST(ObtainBitsPerSample, PackedAndPlanarFormatsHaveTheirSampleSizeAndOthersNone)
{
    struct Case {
        AVSampleFormat format;
        unsigned int bits;
    };
    // Planar formats report the same size as their packed twins. Zero marks a format without a
    // supported size, which includes the 64-bit integers although 64-bit doubles are accepted.
    const Case cases[] = {
        {AV_SAMPLE_FMT_U8, 8},    {AV_SAMPLE_FMT_S16, 16},  {AV_SAMPLE_FMT_S32, 32},
        {AV_SAMPLE_FMT_FLT, 32},  {AV_SAMPLE_FMT_DBL, 64},  {AV_SAMPLE_FMT_U8P, 8},
        {AV_SAMPLE_FMT_S16P, 16}, {AV_SAMPLE_FMT_S32P, 32}, {AV_SAMPLE_FMT_FLTP, 32},
        {AV_SAMPLE_FMT_DBLP, 64}, {AV_SAMPLE_FMT_S64, 0},   {AV_SAMPLE_FMT_S64P, 0},
        {AV_SAMPLE_FMT_NONE, 0},  {AV_SAMPLE_FMT_NB, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.format));
        EXPECT_EQ(ObtainBitsPerSample(c.format), c.bits);
    }
}
