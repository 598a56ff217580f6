/*
 * Checks that MediaDataAudio::Create makes an independent copy of interleaved samples, derives the
 * block's duration from sample count and rate, and refuses descriptions it cannot represent. Both
 * tests are tables: one of accepted blocks, whose properties are read back, and one of bad
 * arguments, which must throw std::invalid_argument.
 */
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "Sdk/Pipeworks/MediaDataAudio.h"

using namespace Ordane::Proc;

TEST(MediaDataAudio, CopiesAPackedBlockAndTellsItsDuration)
{
    // Durations are microseconds with the fraction dropped: 1000 samples at 48000 Hz last 20833.3,
    // giving 20833. Channels do not enter into it, as samples counts one per channel. The last row
    // shows that an empty block is accepted and lasts 0.
    const struct {
        AVSampleFormat format;
        int bytesPerSample;
        int rate;
        int channels;
        int samples;
        Ordane::avTime duration;
    } cases[] = {
        {AV_SAMPLE_FMT_U8, 1, 8000, 1, 80, 10000},
        {AV_SAMPLE_FMT_S16, 2, 44100, 2, 441, 10000},
        {AV_SAMPLE_FMT_S32, 4, 48000, 6, 1000, 20833},
        {AV_SAMPLE_FMT_FLT, 4, 48000, 2, 1024, 21333},
        {AV_SAMPLE_FMT_S16, 2, 44100, 2, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(av_get_sample_fmt_name(c.format));
        std::vector<std::uint8_t> samples(static_cast<std::size_t>(c.samples) * c.channels * c.bytesPerSample);
        // 13 is odd, so 256 successive bytes all differ before the pattern repeats, and a shifted
        // or shortened copy shows up in the comparison.
        for (std::size_t at = 0; at < samples.size(); ++at)
            samples[at] = static_cast<std::uint8_t>(at * 13);

        const boost::intrusive_ptr<MediaDataAudio> block =
            MediaDataAudio::Create(c.format, c.rate, c.channels, samples.data(), c.samples, 2500000);
        EXPECT_EQ(block->GetSampleFormat(), c.format);
        EXPECT_EQ(block->GetSampleRate(), c.rate);
        EXPECT_EQ(block->GetChannelCount(), c.channels);
        EXPECT_EQ(block->GetSampleCount(), c.samples);
        EXPECT_EQ(block->GetTime(), 2500000);
        EXPECT_EQ(block->GetDuration(), c.duration);
        // An empty vector may return a null pointer, so neither the address nor the contents mean
        // anything for the block without samples.
        if (!samples.empty()) {
            EXPECT_NE(block->GetData(), samples.data()) << "copied, not referenced";
            EXPECT_EQ(std::memcmp(block->GetData(), samples.data(), samples.size()), 0);
        }
    }
}

TEST(MediaDataAudio, RefusesPlanarAndOtherFormatsAndEmptyDescriptions)
{
    // Four samples of two channels at eight bytes each fill exactly 64 bytes, enough for the
    // widest format listed.
    const std::uint8_t samples[64] = {};
    const struct {
        const char* name;
        AVSampleFormat format;
        int rate;
        int channels;
        const void* samples;
        int count;
    } cases[] = {
        {"U8P", AV_SAMPLE_FMT_U8P, 48000, 2, samples, 4},
        {"S16P", AV_SAMPLE_FMT_S16P, 48000, 2, samples, 4},
        {"S32P", AV_SAMPLE_FMT_S32P, 48000, 2, samples, 4},
        {"FLTP", AV_SAMPLE_FMT_FLTP, 48000, 2, samples, 4},
        {"DBLP", AV_SAMPLE_FMT_DBLP, 48000, 2, samples, 4},
        {"DBL, which the output does not play", AV_SAMPLE_FMT_DBL, 48000, 2, samples, 4},
        {"S64", AV_SAMPLE_FMT_S64, 48000, 2, samples, 4},
        {"no format", AV_SAMPLE_FMT_NONE, 48000, 2, samples, 4},
        {"no rate", AV_SAMPLE_FMT_S16, 0, 2, samples, 4},
        {"no channels", AV_SAMPLE_FMT_S16, 48000, 0, samples, 4},
        {"a negative count", AV_SAMPLE_FMT_S16, 48000, 2, samples, -1},
        {"no samples", AV_SAMPLE_FMT_S16, 48000, 2, nullptr, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A null pointer is refused here together with a count of 4.
        EXPECT_THROW(MediaDataAudio::Create(c.format, c.rate, c.channels, c.samples, c.count, 0),
                     std::invalid_argument);
    }
}
