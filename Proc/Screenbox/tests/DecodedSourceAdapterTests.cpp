/*
 * Wraps the streams of the decoded lossless fixture in the player's adapters and checks the
 * formats, seeks and positions they report. Each seek is followed by a read, so the content shows
 * where it landed, not only the reported position.
 */
#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/samplefmt.h>
}

#include "Proc/Screenbox/Core/AudioStreamNCtoSBX.h"
#include "Proc/Screenbox/Core/VideoStreamNCtoSBX.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "tests/support/TestEnvironment.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::MediaFixture;

namespace {

const long long kSecond = 1000000;

// The player's adapters read the decoded streams' descriptions and seek them as the core does.
TEST(DecodedSourceAdapters, PlayerReadsFormatsAndSeeksTheDecodedStreams)
{
    const boost::intrusive_ptr<Proc::DecodedMediaSource> source = Proc::DecodedMediaSource::Open(
        MediaFixture(LosslessFixture::kName), LosslessFixture::kVideoStream, LosslessFixture::kAudioStream);
    const auto video = Proc::MakePlayerVideoStreamInt(source->GetVideoStream());
    const auto audio = Proc::MakePlayerAudioStreamInt(source->GetAudioStream());
    // Stops the test here, since the lines below dereference both adapters.
    ASSERT_TRUE(video && audio);
    EXPECT_DOUBLE_EQ(video->GetFrameRate(), 25.0);
    EXPECT_EQ(video->GetWidth(), 320);
    EXPECT_EQ(video->GetHeight(), 240);
    EXPECT_EQ(audio->GetFormat(), AV_SAMPLE_FMT_S16);
    EXPECT_EQ(audio->GetChannels(), 2);
    EXPECT_EQ(audio->GetFrequency(), 48000);
    EXPECT_TRUE(video->HasData());
    EXPECT_TRUE(audio->HasData());
    // The core reads a frame only once the position is known.
    EXPECT_EQ(video->GetCurTime(), 0);
    EXPECT_EQ(audio->GetCurTime(), 0);

    // At 25 frames a second, 2 s falls on frame 50. The rows share one stream, so the last one
    // also checks a seek back to the start from the end.
    const struct {
        long long position;
        int frame;
    } cases[] = {
        {2 * kSecond, 50},
        // At or past the end, the adapter seeks to 1000 µs before it: the last frame.
        {20 * kSecond, LosslessFixture::kFrames - 1},
        {0, 0},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.position);
        ASSERT_TRUE(video->Seek(row.position));
        const boost::intrusive_ptr<Proc::IDataVideo> frame = video->ReadImage();
        ASSERT_TRUE(frame);
        EXPECT_EQ(LosslessFixture::FrameIndex(*frame), row.frame);
        // A read moves the position to the end of the frame it returned: after frame 50 it stands
        // at 51 frame durations.
        EXPECT_EQ(video->GetCurTime(), (row.frame + 1) * LosslessFixture::kFrameDuration);
    }
    ASSERT_TRUE(audio->Seek(3 * kSecond));
    EXPECT_EQ(audio->GetCurTime(), 3 * kSecond);
    const boost::intrusive_ptr<Proc::IDataAudio> block = audio->ReadAudio(0);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->GetTime(), 3 * kSecond);
    // At 48000 samples a second, 3 s is sample 144000.
    EXPECT_EQ(LosslessFixture::SampleIndex(*block, 0), 3 * 48000);
}

} // namespace
