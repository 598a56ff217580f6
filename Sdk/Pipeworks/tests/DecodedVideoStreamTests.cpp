/*
 * Opens prepared media files with DecodedMediaSource, takes the video stream and calls Read until
 * it returns null. The frames must lie end to end: with the fixed length kFrame, frame n starts at
 * n * kFrame, also where the file's own times are missing or run backwards. The last test picks
 * the decoder by name. LosslessFixture gives the frame count, length and number that the reads are
 * checked against.
 */
#include <string>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

extern "C" {
#include <libavutil/pixfmt.h>
}

#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/IOException.h"
#include "Sdk/Keystone/Ratio.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Proc;
using Ordane::avTime;
using Ordane::Conf::IFormatCodecVideo;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::MediaFixture;

namespace {

const avTime kFrame = LosslessFixture::kFrameDuration;

TEST(DecodedVideoStream, ReadsEveryFrameInOrderWithItsTimeAndShape)
{
    // The same file runs with audio stream 1 and with -1, and its video must come out the same.
    const struct {
        const char* file;
        int audio;
        int width;
        int height;
    } cases[] = {
        {"lossless.nut", 1, 320, 240},
        {"lossless.nut", -1, 320, 240},
        // B-frames: the decoder gives them out in the order they are shown.
        {"h264_1080p_gop12.mp4", 1, 1920, 1080},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.file + std::string(" with audio stream ") + std::to_string(row.audio));
        const bool lossless = row.file == LosslessFixture::kName;
        const boost::intrusive_ptr<IStreamVideo> video =
            DecodedMediaSource::Open(MediaFixture(row.file), 0, row.audio)->GetVideoStream();
        ASSERT_TRUE(video);
        const auto* description = dynamic_cast<const IFormatCodecVideo*>(video->GetFormatCodec().get());
        ASSERT_TRUE(description);
        EXPECT_EQ((*description)[IFormatCodecVideo::TAG_FPS].GetRatio(), (Ordane::Core::Ratio{25, 1}));
        EXPECT_EQ((*description)[IFormatCodecVideo::TAG_WIDTH].GetInt64(), row.width);
        EXPECT_EQ((*description)[IFormatCodecVideo::TAG_HEIGHT].GetInt64(), row.height);
        EXPECT_EQ((*description)[IFormatCodecVideo::TAG_PIXEL_ASPECT].GetRatio(), (Ordane::Core::Ratio{1, 1}));
        EXPECT_EQ(video->GetPosition(), 0);

        int index = 0;
        while (const boost::intrusive_ptr<IDataVideo> frame = video->Read()) {
            // Ends the test on a stream that gives more frames than it should, so the loop cannot
            // run on for ever.
            ASSERT_LT(index, LosslessFixture::kFrames);
            ASSERT_EQ(frame->GetTime(), index * kFrame);
            ASSERT_EQ(frame->GetDuration(), kFrame);
            // FrameIndex is asked only for the lossless file; the H.264 row shows its order by the
            // times alone.
            if (lossless) {
                ASSERT_EQ(LosslessFixture::FrameIndex(*frame), index);
            }
            // The position is the end of the frame just read, not its start: after frame 3 it is 4
            // * kFrame, where frame 4 will start.
            ASSERT_EQ(video->GetPosition(), (index + 1) * kFrame);
            if (index == 0) {
                EXPECT_EQ(frame->GetWidth(), static_cast<unsigned int>(row.width));
                EXPECT_EQ(frame->GetHeight(), static_cast<unsigned int>(row.height));
                EXPECT_EQ(frame->GetPixelFormat(), AV_PIX_FMT_YUV420P);
                // Files that do not tell the pixel shape have square pixels.
                EXPECT_EQ(frame->GetSampleAspectNum(), 1);
                EXPECT_EQ(frame->GetSampleAspectDen(), 1);
            }
            ++index;
        }
        EXPECT_EQ(index, LosslessFixture::kFrames);
        // Reading past the end gives null again and leaves the position at the end.
        EXPECT_FALSE(video->Read());
        EXPECT_EQ(video->GetPosition(), LosslessFixture::kFrames * kFrame);
    }
}

// A frame without a time, or with one before the end of the frame before, starts where that one ends.
TEST(DecodedVideoStream, FramesWithoutTimesOrGoingBackFollowTheFrameBefore)
{
    for (const char* file : {"no_timestamps.h264", "backwards.mkv"}) {
        SCOPED_TRACE(file);
        const boost::intrusive_ptr<IStreamVideo> video =
            DecodedMediaSource::Open(MediaFixture(file), 0, -1)->GetVideoStream();
        int index = 0;
        while (const boost::intrusive_ptr<IDataVideo> frame = video->Read()) {
            ASSERT_EQ(frame->GetTime(), index * kFrame) << "frame " << index;
            ASSERT_EQ(frame->GetDuration(), kFrame);
            ++index;
        }
        // Counting the frames shows that none with a missing or earlier time is dropped.
        EXPECT_EQ(index, 50);
    }
}

TEST(DecodedVideoStream, DecodesWithTheNamedImplementation)
{
    const std::string path = MediaFixture(LosslessFixture::kName);
    const boost::intrusive_ptr<IStreamVideo> video = DecodedMediaSource::Open(path, 0, 1, "ffv1")->GetVideoStream();
    const boost::intrusive_ptr<IDataVideo> frame = video->Read();
    ASSERT_TRUE(frame);
    EXPECT_EQ(LosslessFixture::FrameIndex(*frame), 0);
    // An implementation of another codec cannot decode the stream.
    try {
        // The refusal has to come from Open itself: no Read follows, so an error that waited for
        // the first frame would fail the test.
        DecodedMediaSource::Open(path, 0, 1, "h264");
        ADD_FAILURE() << "Opened with the H.264 decoder";
    } catch (const Ordane::Core::IOException& error) {
        EXPECT_NE(std::string(error.what()).find("[" + path + "]"), std::string::npos) << error.what();
    }
}

} // namespace
