/*
 * Puts fake video and audio streams behind the player's stream adapters and checks what the
 * adapters make of them. A test sets a fake's options, wraps it, drives the adapter and then
 * compares both the adapter's answers and what the fake recorded, such as seek targets and read
 * counts. Times are in microseconds, and a default video frame lasts 40000. The two adapters are
 * expected to share their rules for seeking, for failures and for empty streams.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include "Proc/Screenbox/Core/AudioStreamNCtoSBX.h"
#include "Proc/Screenbox/Core/VideoStreamNCtoSBX.h"
#include "Proc/Screenbox/tests/support/FakeAudioStream.h"
#include "Proc/Screenbox/tests/support/FakeVideoStream.h"
#include "Sdk/Keystone/Exception.h"

namespace Proc = Ordane::Proc;
using Ordane::avTimeNone;
using Ordane::Testing::FakeAudioStream;
using Ordane::Testing::FakeVideoStream;

namespace {

// The value frame k of the fake carries in its first plane.
int FrameMark(const boost::intrusive_ptr<Proc::IDataVideo>& frame)
{
    // The frame must not be null. The mark is a single byte, so it tells at most 256 frames apart.
    return frame->GetAVFrame()->data[0][0];
}

FakeVideoStream::Options VideoOptions(int frameCount)
{
    FakeVideoStream::Options options;
    options.frameCount = frameCount;
    return options;
}

} // namespace

TEST(VideoStreamNCtoSBX, FrameRateAndSizeAreReadOnceFromAVideoDescription)
{
    // A denominator of zero or below gives a rate of 0 but keeps the size. Without a video
    // description rate and size are all 0.
    const struct {
        const char* name;
        long long numerator, denominator;
        bool describe, describeAsAudio;
        double frameRate;
        int width, height;
    } cases[] = {
        {"NTSC", 30000, 1001, true, false, 29.97002997, 32, 16},
        {"PAL", 25, 1, true, false, 25, 32, 16},
        {"denominator 0", 25, 0, true, false, 0, 32, 16},
        {"negative denominator", 25, -1, true, false, 0, 32, 16},
        {"no description", 25, 1, false, false, 0, 0, 0},
        {"an audio description", 25, 1, true, true, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeVideoStream::Options options;
        options.fpsNumerator = c.numerator;
        options.fpsDenominator = c.denominator;
        options.describe = c.describe;
        options.describeAsAudio = c.describeAsAudio;
        const auto adapter = Proc::VideoStreamNCtoSBX::Create(FakeVideoStream::Create(options));
        // The table holds a rounded rate, hence the tolerance.
        EXPECT_NEAR(adapter->GetFrameRate(), c.frameRate, 1e-8);
        EXPECT_EQ(adapter->GetWidth(), c.width);
        EXPECT_EQ(adapter->GetHeight(), c.height);
    }
    const auto ntsc = FakeVideoStream::Options{30000, 1001};
    // Compared with the full quotient, this fails if the rate has passed through a float, which
    // the tolerance above might not make plain.
    EXPECT_DOUBLE_EQ(Proc::VideoStreamNCtoSBX::Create(FakeVideoStream::Create(ntsc))->GetFrameRate(),
                     30000.0 / 1001.0);
}

TEST(VideoStreamNCtoSBX, ASeekAtOrPastTheEndGoesOneMillisecondBeforeIt)
{
    // Ten frames of 40 ms: the duration is 400000 µs.
    const struct {
        long long position;
        long long target;
        int frame;
    } cases[] = {
        {0, 0, 0}, {123456, 123456, 3}, {399999, 399999, 9}, {400000, 399000, 9}, {1000000000, 399000, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        // A fresh stream for each case, because the fake collects its seek targets.
        const auto stream = FakeVideoStream::Create(VideoOptions(10));
        const auto adapter = Proc::MakePlayerVideoStreamInt(stream);
        EXPECT_TRUE(adapter->Seek(c.position));
        EXPECT_EQ(stream->SeekTargets(), std::vector<long long>{c.target});
        EXPECT_EQ(FrameMark(adapter->ReadImage()), c.frame);
    }

    // Without a known end there is nothing to keep before.
    FakeVideoStream::Options unknown = VideoOptions(10);
    unknown.durationUnknown = true;
    const auto open = FakeVideoStream::Create(unknown);
    EXPECT_TRUE(Proc::MakePlayerVideoStreamInt(open)->Seek(120000));
    EXPECT_EQ(open->SeekTargets(), std::vector<long long>{120000});
}

TEST(VideoStreamNCtoSBX, AFailedSeekAnswersFalseAndAFailedReadPassesItsException)
{
    FakeVideoStream::Options options = VideoOptions(10);
    options.seekThrows = true;
    options.throwAfterFrames = 1;
    const auto adapter = Proc::MakePlayerVideoStreamInt(FakeVideoStream::Create(options));
    // 80000 lies well before the end at 400000, so false can only come from the seek that throws.
    EXPECT_FALSE(adapter->Seek(80000));
    // The fake hands out one frame before it starts to throw, which shows that the failed seek
    // left the adapter readable.
    EXPECT_TRUE(adapter->ReadImage());
    EXPECT_THROW(adapter->ReadImage(), Ordane::Exception);
    EXPECT_THROW(adapter->SkipVideo(1), Ordane::Exception);
}

TEST(VideoStreamNCtoSBX, SkipVideoReadsAsManyFramesAsAskedAndTellsWhetherTheLastOneCame)
{
    const auto stream = FakeVideoStream::Create(VideoOptions(5));
    const auto adapter = Proc::MakePlayerVideoStreamInt(stream);
    // Skipping nothing answers false, since no frame came, and must not touch the stream.
    EXPECT_FALSE(adapter->SkipVideo(0));
    EXPECT_EQ(stream->ReadCount(), 0);

    EXPECT_TRUE(adapter->SkipVideo(2));
    EXPECT_EQ(stream->ReadCount(), 2);
    // Frames 0 and 1 were skipped, so this reads frame 2. The current time is then that of the
    // next frame, 3 * 40000 = 120000.
    EXPECT_EQ(FrameMark(adapter->ReadImage()), 2);
    EXPECT_EQ(adapter->GetCurTime(), 120000);

    // Two frames left: three reads, the last one empty.
    EXPECT_FALSE(adapter->SkipVideo(3));
    // Two skipped, one read and three tried make 6: the empty read at the end counts as well.
    EXPECT_EQ(stream->ReadCount(), 6);
    EXPECT_FALSE(adapter->ReadImage());
}

TEST(VideoStreamNCtoSBX, ReadsTheStreamsFramesAndAnswersForItsTimes)
{
    FakeVideoStream::Options options = VideoOptions(3);
    options.startTime = 1000000;
    const auto stream = FakeVideoStream::Create(options);
    const auto adapter = Proc::MakePlayerVideoStreamInt(stream);
    EXPECT_EQ(adapter->GetInternal(), stream);
    // Three frames of 40000; the start time of 1000000 is not part of the duration.
    EXPECT_EQ(adapter->GetDuration(), 120000);
    EXPECT_TRUE(adapter->HasData());
    for (int frame = 0; frame < 3; ++frame) {
        SCOPED_TRACE(frame);
        // Before a read the current time is already that of the frame about to come: 1000000,
        // 1040000, 1080000.
        EXPECT_EQ(adapter->GetCurTime(), 1000000 + frame * 40000);
        const auto image = adapter->ReadImage();
        ASSERT_TRUE(image);
        EXPECT_EQ(FrameMark(image), frame);
        EXPECT_EQ(image->GetTime(), 1000000 + frame * 40000);
    }
    EXPECT_FALSE(adapter->ReadImage());

    EXPECT_FALSE(Proc::MakePlayerVideoStreamInt(FakeVideoStream::Create(VideoOptions(0)))->HasData());
}

TEST(VideoStreamNCtoSBX, AnEmptyStreamGivesNoAdapterAndAnAdapterHoldsItsStream)
{
    EXPECT_FALSE(Proc::MakePlayerVideoStreamInt(nullptr));
    const auto stream = FakeVideoStream::Create(VideoOptions(1));
    {
        const auto adapter = Proc::MakePlayerVideoStreamInt(stream);
        // One reference is the test's own and one the adapter's. The count falls back to 1 when
        // the adapter goes, so it neither leaks the stream nor releases it twice.
        EXPECT_EQ(stream->GetRefCount(), 2);
    }
    EXPECT_EQ(stream->GetRefCount(), 1);
}

TEST(AudioStreamNCtoSBX, FormatChannelsAndRateAreReadOnceFromAnAudioDescription)
{
    // The formats are libavutil's sample format values, with -1 for none. An unknown format name
    // or layout spoils only its own field: "surround" gives 0 channels but keeps the format and
    // the rate. Without an audio description all three fall back.
    const struct {
        const char* name;
        std::string sampleFormat, layout;
        int sampleRate;
        bool describe, describeAsVideo;
        int format, channels, frequency;
    } cases[] = {
        {"s16 stereo", "s16", "stereo", 48000, true, false, 1, 2, 48000},
        {"fltp 5.1", "fltp", "5.1", 44100, true, false, 8, 6, 44100},
        {"unknown format name", "pcm", "mono", 22050, true, false, -1, 1, 22050},
        {"unknown layout", "s16", "surround", 8000, true, false, 1, 0, 8000},
        {"no description", "s16", "stereo", 48000, false, false, -1, 0, 0},
        {"a video description", "s16", "stereo", 48000, true, true, -1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeAudioStream::Options options;
        options.sampleFormat = c.sampleFormat;
        options.layout = c.layout;
        options.sampleRate = c.sampleRate;
        options.describe = c.describe;
        options.describeAsVideo = c.describeAsVideo;
        const auto adapter = Proc::AudioStreamNCtoSBX::Create(FakeAudioStream::Create(options));
        EXPECT_EQ(adapter->GetFormat(), c.format);
        EXPECT_EQ(adapter->GetChannels(), c.channels);
        EXPECT_EQ(adapter->GetFrequency(), c.frequency);
    }
}

TEST(AudioStreamNCtoSBX, ReadsBlocksInOrderAndSeeksAsTheVideoAdapter)
{
    FakeAudioStream::Options options;
    // At 1000 Hz a sample lasts 1000 µs, so a block of 100 lasts 100000 and five blocks 500000.
    // Sample numbers and times then convert at a glance.
    options.sampleRate = 1000;
    options.blockSize = 100;
    options.blockCount = 5;
    const auto stream = FakeAudioStream::Create(options);
    const auto adapter = Proc::MakePlayerAudioStreamInt(stream);
    EXPECT_EQ(adapter->GetInternal(), stream);
    EXPECT_EQ(adapter->GetDuration(), 500000);
    EXPECT_TRUE(adapter->HasData());

    const auto first = adapter->ReadAudio(0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetSampleCount(), 100);
    // The current time has moved to the start of the next block.
    EXPECT_EQ(adapter->GetCurTime(), 100000);
    const auto second = adapter->ReadAudio(0);
    ASSERT_TRUE(second);
    // Sample 100's first channel.
    EXPECT_EQ(reinterpret_cast<const std::int16_t*>(second->GetData())[0], 100);
    EXPECT_EQ(second->GetTime(), 100000);

    EXPECT_TRUE(adapter->Seek(500000));
    EXPECT_TRUE(adapter->Seek(250000));
    // The first target was the end itself and moved 1000 back, the second passed unchanged. The
    // extra parentheses keep the macro from splitting the list at its comma.
    EXPECT_EQ(stream->SeekTargets(), (std::vector<long long>{499000, 250000}));
    // 250000 µs is sample 250, in the middle of the third block, so reading resumes at the exact
    // sample and not at a block's start.
    EXPECT_EQ(reinterpret_cast<const std::int16_t*>(adapter->ReadAudio(0)->GetData())[0], 250);

    // The options are changed and reused for new fakes from here on.
    options.seekThrows = true;
    EXPECT_FALSE(Proc::MakePlayerAudioStreamInt(FakeAudioStream::Create(options))->Seek(0));
    options.blockCount = 0;
    const auto empty = Proc::MakePlayerAudioStreamInt(FakeAudioStream::Create(options));
    EXPECT_FALSE(empty->HasData());
    EXPECT_FALSE(empty->ReadAudio(0));
}

TEST(AudioStreamNCtoSBX, AnEmptyStreamGivesNoAdapter)
{
    EXPECT_FALSE(Proc::MakePlayerAudioStreamInt(nullptr));
}
