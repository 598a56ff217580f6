/*
 * Reads whole audio streams block by block and checks that they come out as 16-bit interleaved
 * stereo without gaps, whatever the source holds. A lossless fixture, whose samples carry their
 * own index, proves that no sample is lost, repeated or moved; compressed mono files are checked
 * by time, channel equality and loudness. Both tests keep a running sample count and derive the
 * time due for each block from it.
 */
#include <cstdint>
#include <cstdlib>
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using Ordane::avTime;
using Ordane::Conf::IFormatCodecAudio;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::MediaFixture;

namespace {

const avTime kSecond = 1000000;

// Rounds to the nearest microsecond by adding half the rate before the division: 2048 samples at
// 48000 Hz are 42666.67, which gives 42667. Times are worked out from the total count, not added
// up block by block, so rounding errors do not build up.
avTime TimeOfSamples(long long samples, int rate)
{
    return (samples * kSecond + rate / 2) / rate;
}

TEST(DecodedAudioStream, LosslessSoundComesOutSampleForSampleInStereoBlocks)
{
    const boost::intrusive_ptr<IStreamAudio> audio =
        DecodedMediaSource::Open(MediaFixture(LosslessFixture::kName), -1, LosslessFixture::kAudioStream)
            ->GetAudioStream();
    ASSERT_TRUE(audio);
    const auto* description = dynamic_cast<const IFormatCodecAudio*>(audio->GetFormatCodec().get());
    ASSERT_TRUE(description);
    EXPECT_EQ((*description)[IFormatCodecAudio::TAG_SAMPLE_RATE].GetInt64(), 48000);
    EXPECT_EQ(description->GetSampleFormat(), AV_SAMPLE_FMT_S16);
    EXPECT_EQ(Ordane::Conf::GetNumberOfChannels(description->GetChannelLayout()), 2);

    long long next = 0;
    // An empty pointer marks the end of the stream and ends the loop.
    while (const boost::intrusive_ptr<IDataAudio> block = audio->Read()) {
        ASSERT_EQ(block->GetSampleFormat(), AV_SAMPLE_FMT_S16);
        ASSERT_EQ(block->GetChannelCount(), 2);
        ASSERT_EQ(block->GetSampleRate(), 48000);
        ASSERT_EQ(block->GetTime(), TimeOfSamples(next, 48000));
        for (int i = 0; i < block->GetSampleCount(); ++i)
            ASSERT_EQ(LosslessFixture::SampleIndex(*block, i), next + i) << "in the block at " << block->GetTime();
        next += block->GetSampleCount();
        // After a read the position is the end of the block just given, so the count has to be
        // advanced first.
        ASSERT_EQ(audio->GetPosition(), TimeOfSamples(next, 48000));
    }
    EXPECT_EQ(next, LosslessFixture::kSamples);
    // Reading once more after the end gives an empty pointer again.
    EXPECT_FALSE(audio->Read());
}

TEST(DecodedAudioStream, CompressedMonoSoundBecomesContinuousStereo)
{
    // A video index of -1 opens the file for its sound alone.
    const struct {
        const char* file;
        int video;
        int audio;
        int rate;
        avTime duration;
    } cases[] = {
        {"h264_1080p_gop12.mp4", 0, 1, 48000, 10 * kSecond},
        {"multitrack.mkv", -1, 2, 48000, 2 * kSecond},  // Vorbis
        {"sine.mp3", -1, 0, 44100, 2 * kSecond},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file);
        const boost::intrusive_ptr<IStreamAudio> audio =
            DecodedMediaSource::Open(MediaFixture(row.file), row.video, row.audio)->GetAudioStream();
        long long samples = 0;
        bool sounding = false;
        // A codec whose first packet only primes the decoder starts a little late: a gap, never a shift.
        avTime start = -1;
        while (const boost::intrusive_ptr<IDataAudio> block = audio->Read()) {
            if (start < 0) {
                start = block->GetTime();
                EXPECT_LT(start, 50000);
            }
            ASSERT_EQ(block->GetSampleFormat(), AV_SAMPLE_FMT_S16);
            ASSERT_EQ(block->GetChannelCount(), 2);
            ASSERT_EQ(block->GetSampleRate(), row.rate);
            // The start is measured from the first block; from there on, blocks must join without
            // a gap.
            ASSERT_EQ(block->GetTime(), start + TimeOfSamples(samples, row.rate));
            const auto* data = reinterpret_cast<const std::int16_t*>(block->GetData());
            for (int i = 0; i < block->GetSampleCount(); ++i) {
                // Samples are interleaved, left at 2 * i and right at 2 * i + 1; mono sound must
                // be the same in both.
                ASSERT_EQ(data[2 * i], data[2 * i + 1]) << "sample " << samples + i;
                // Silence would pass the comparison above, so at least one sample has to be
                // clearly loud.
                sounding = sounding || std::abs(data[2 * i]) > 1000;
            }
            samples += block->GetSampleCount();
        }
        EXPECT_TRUE(sounding);
        const avTime end = start + TimeOfSamples(samples, row.rate);
        EXPECT_NEAR(static_cast<double>(end), static_cast<double>(row.duration), 50000.0);
        EXPECT_EQ(audio->GetPosition(), end);
    }
}

} // namespace
