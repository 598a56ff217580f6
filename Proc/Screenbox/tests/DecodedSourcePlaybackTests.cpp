/*
 * Runs the player core on the decoded lossless fixture and compares the frame times that the rig's
 * video renderer recorded. Commands only queue jobs, so a test waits for the job thread before it
 * looks at the results. A display count taken before an action marks where that action's frames
 * begin.
 */
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/LosslessFixture.h"
#include "tests/support/TestEnvironment.h"

namespace Proc = Ordane::Proc;
using Ordane::Testing::LosslessFixture;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::PlayerCoreRig;

namespace {

typedef std::vector<long long> Times;

// The times of frames first..first + count - 1 of the lossless fixture.
Times Frames(int first, int count)
{
    Times times;
    for (int frame = first; frame < first + count; ++frame)
        times.push_back(frame * LosslessFixture::kFrameDuration);
    return times;
}

// The player core on the lossless fixture's decoded streams, installed as the client does.
class DecodedSourcePlayback : public testing::Test {
protected:
    void SetUp() override
    {
        source = Proc::DecodedMediaSource::Open(MediaFixture(LosslessFixture::kName), LosslessFixture::kVideoStream,
                                                LosslessFixture::kAudioStream);
        rig.core->SetStreams(source->GetVideoStream(), source->GetAudioStream());
        rig.WaitForJobs();
    }

    // Waits after each step because a newer control command replaces one still waiting: two quick
    // calls could end as a single step.
    void Step(void (Proc::PlayerCoreImpl::*step)())
    {
        ((*rig.core).*step)();
        rig.WaitForJobs();
    }

    PlayerCoreRig rig;
    boost::intrusive_ptr<Proc::DecodedMediaSource> source;
};

} // namespace

TEST_F(DecodedSourcePlayback, PlayingShowsTheFramesInOrder)
{
    const std::size_t before = rig.video->DisplayCount();
    rig.Start();
    for (int tick = 0; tick < 10; ++tick)
        rig.TickWithSound(LosslessFixture::kFrameDuration);
    const Times shown = rig.video->FrameTimes(before);
    // Ten ticks of one frame each may show as few as eight frames, but those shown must follow
    // each other from frame 0.
    ASSERT_GE(shown.size(), 8u);
    EXPECT_EQ(shown, Frames(0, static_cast<int>(shown.size())));
}

TEST_F(DecodedSourcePlayback, FrameStepsAfterASeekLandOnTheNeighbouringFrames)
{
    std::size_t before = rig.video->DisplayCount();
    rig.core->SetPosition(2000000);
    rig.WaitForJobs();
    Step(&Proc::PlayerCoreImpl::GoToNextFrame);
    Step(&Proc::PlayerCoreImpl::GoToNextFrame);
    // The seek itself shows frame 50 and the two steps show 51 and 52.
    EXPECT_EQ(rig.video->FrameTimes(before), Frames(50, 3));

    before = rig.video->DisplayCount();
    Step(&Proc::PlayerCoreImpl::GoToPrevFrame);
    // One step back from 52 shows 51 and nothing else.
    EXPECT_EQ(rig.video->FrameTimes(before), Frames(51, 1));
}

TEST_F(DecodedSourcePlayback, TheFirstSoundAfterASeekStartsAtTheShownFrame)
{
    rig.core->SetPosition(3000000);
    rig.WaitForJobs();
    const Times shown = rig.video->FrameTimes();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 3000000);
    rig.Start();
    ASSERT_EQ(rig.audio->Pull(1), 1);
    ASSERT_FALSE(rig.audio->PulledTimes().empty());
    // Sound must begin at the time of the picture on screen, or the two would start apart.
    EXPECT_EQ(rig.audio->PulledTimes().front(), shown.back());
}
