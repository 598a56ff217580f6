/*
 * Drives the player core through a rig that steps the clock by hand, and checks which frame
 * appears at which moment. Each test installs fake streams, starts the core, ticks, and then reads
 * what the recording renderer and observer have collected. Times, clock steps and positions are in
 * microseconds: a tick without an argument moves the clock by 20000, and MakeVideo without a rate
 * gives frames 40000 apart. The expected numbers in the tests follow from these two values.
 */
#include <cstdint>
#include <set>
#include <vector>

#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/PlayerEvent.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/ThreadJobBase.h"
#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

using namespace Ordane::Proc;
using Ordane::Testing::MakeAudio;
using Ordane::Testing::MakeVideo;
using Ordane::Testing::PlayerCoreRig;
using Ordane::Testing::PlayerCoreTestAccess;
using Ordane::Testing::RecordingPlayerObserver;
using Ordane::Testing::RecordingVideoRenderer;

namespace {

// A job that holds the job thread until the test lets it go.
class GateJob : public ThreadJobBase {
public:
    // Keeps references to both events, so they must outlive the job; the test waits for the jobs
    // to finish before its events go out of scope.
    GateJob(PlayerEvent& entered, PlayerEvent& gate) : ThreadJobBase("gate"), m_entered(entered), m_gate(gate) {}

    void DoJob() override
    {
        // Signals before it blocks, so a test that has seen this event knows that the job has left
        // the queue and is running.
        PlayerSetEvent(&m_entered);
        PlayerWaitForSingleObject(&m_gate, PLAYER_INFINITE);
    }

private:
    PlayerEvent& m_entered;
    PlayerEvent& m_gate;
};

} // namespace

// Frames are 40000 apart and ticks 20000, so by tick n there have been n / 2 + 1 frames: 1 at tick
// 0, still 1 at tick 1, 2 at tick 2 and 11 at tick 20.
TEST(PlayerCoreTiming, TwentyFiveFramesASecondShowANewFrameEverySecondTick)
{
    PlayerCoreRig rig;
    rig.Install(MakeVideo(50), nullptr);
    rig.Start();
    for (int tick = 0; tick <= 20; ++tick) {
        SCOPED_TRACE(tick);
        rig.Tick(tick == 0 ? 0 : 20000);
        EXPECT_EQ(rig.video->DisplayCount(), static_cast<std::size_t>(tick / 2 + 1));
    }
    const std::vector<long long> times = rig.video->FrameTimes();
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_EQ(times[i], static_cast<long long>(i) * 40000) << "no frame skipped";
}

// A frame lasts 1000000 / 60 = 16666 and a tick 20000, so showing one frame a tick falls 3334
// further behind each time. Once the lag nears two frames, 33332, the core has to drop frames to
// catch up. Fifty ticks cover one second, about 60 of the 200 frames, so the stream does not run
// out.
TEST(PlayerCoreTiming, SixtyFramesASecondShowOneFrameATickAndDropFramesOnceTwoAreDue)
{
    PlayerCoreRig rig;
    rig.Install(MakeVideo(200, 60), nullptr);
    rig.Start();
    const long long frame = 1000000 / 60;
    std::size_t shown = 0;
    long long lastTime = -1;
    int skips = 0;
    for (int tick = 0; tick <= 50; ++tick) {
        SCOPED_TRACE(tick);
        rig.Tick(tick == 0 ? 0 : 20000);
        const std::vector<long long> times = rig.video->FrameTimes();
        ASSERT_LE(times.size(), shown + 1) << "at most one new frame a tick";
        if (times.size() == shown)
            continue;
        shown = times.size();
        const long long now = tick * 20000LL;
        const long long time = times.back();
        EXPECT_GT(time, lastTime);
        EXPECT_LT(now - (time + frame), 2 * frame) << "the frame shown is never two frames late";
        // A gap wider than one frame length counts as a drop. The first frame has no predecessor,
        // which the starting value of -1 marks.
        if (lastTime >= 0 && time - lastTime > frame) {
            ++skips;
            // Frames go only when the clock was about two frames past the end of the frame shown before.
            EXPECT_GE(now - (lastTime + frame), 1.8 * frame);
        }
        lastTime = time;
    }
    EXPECT_GT(skips, 0);
}

// At 40000 a frame, 20000000 is frame 500. Reading up to it would take hundreds of reads, so the
// limit of 30 tells a seek from skipping. Both streams must get the same target, or sound and
// picture would part.
TEST(PlayerCoreTiming, AClockTwentySecondsAheadSeeksBothStreamsInsteadOfSkipping)
{
    PlayerCoreRig rig;
    const auto video = MakeVideo(1500);
    const auto audio = MakeAudio(600);
    rig.Install(video, audio);
    rig.Start();
    rig.Tick(0);
    const int readsBefore = video->ReadCount();
    rig.audio->SetPosition(20000000);
    rig.Tick();
    EXPECT_EQ(video->SeekTargets(), (std::vector<long long>{20000000}));
    EXPECT_EQ(audio->SeekTargets(), (std::vector<long long>{20000000}));
    EXPECT_LT(video->ReadCount() - readsBefore, 30) << "the frames in between are not read";
    const std::vector<long long> times = rig.video->FrameTimes();
    ASSERT_EQ(times.size(), 2u);
    EXPECT_EQ(times.back(), 20000000);
}

TEST(PlayerCoreTiming, ThePositionTimerDoesNotReportWhileAJobWaits)
{
    PlayerCoreRig rig;
    rig.Install(MakeVideo(50), nullptr);
    rig.Start();
    rig.Tick();
    rig.observer.Clear();
    rig.core->TickPositionForTest();
    EXPECT_EQ(rig.observer.Sequence(), "P");

    PlayerEvent entered(true, false);
    PlayerEvent gate(true, false);
    PlayerCoreTestAccess::QueueJob(*rig.core, new GateJob(entered, gate));
    ASSERT_EQ(PlayerWaitForSingleObject(&entered, RecordingPlayerObserver::kWatchdog), PLAYER_WAIT_SIGNALED);
    rig.core->TickPositionForTest();
    EXPECT_EQ(rig.observer.Sequence(), "P P") << "the running job alone does not hold reports off";
    // Queues a start that cannot run while the gate job holds the job thread, which gives the
    // queue its waiting entry.
    rig.core->Start();
    rig.core->TickPositionForTest();
    EXPECT_EQ(rig.observer.Sequence(), "P P") << "a start waits behind the running job";
    // The gate has to open before the wait for the jobs, or the job thread would stay blocked.
    PlayerSetEvent(&gate);
    rig.WaitForJobs();
    rig.core->TickPositionForTest();
    EXPECT_EQ(rig.observer.Sequence(), "P P P");
}

// Ten ticks of 20000 reach 200000, the start of frame 5, so six frames are shown with either size.
// The size is set before the stream is installed, because the read thread is expected to be there,
// or not, right after that.
TEST(PlayerCoreTiming, BufferSizeZeroDecodesOnTheVideoThreadWithoutReadAhead)
{
    for (const unsigned int size : {0u, 10u}) {
        SCOPED_TRACE(size);
        PlayerCoreRig rig;
        rig.core->SetBufferSize(size);
        const auto video = MakeVideo(50);
        rig.Install(video, nullptr);
        EXPECT_EQ(PlayerCoreTestAccess::HasReadThread(*rig.core), size > 0);
        rig.Start();
        for (int tick = 0; tick < 10; ++tick) {
            rig.Tick();
            if (size == 0) {
                EXPECT_EQ(static_cast<std::size_t>(video->ReadCount()), rig.video->DisplayCount())
                    << "each frame read in the pass that shows it";
            }
        }
        EXPECT_EQ(rig.video->FrameTimes().size(), 6u);
        std::set<boost::thread::id> threads;
        for (const RecordingVideoRenderer::Display& display : rig.video->Displays())
            threads.insert(display.thread);
        EXPECT_EQ(threads.size(), 1u);
        EXPECT_EQ(threads.count(boost::this_thread::get_id()), 0u) << "drawn on the video thread";
    }
}

TEST(PlayerCoreTiming, TheAudioClockLeadsOnlyWhileTheRendererPlays)
{
    PlayerCoreRig rig;
    rig.Install(MakeVideo(100), MakeAudio(40));
    rig.Start();
    for (int tick = 0; tick < 10; ++tick)
        rig.Tick();
    EXPECT_EQ(rig.video->FrameTimes(), (std::vector<long long>{0})) << "the sound's clock stands at 0";

    // The renderer stops playing while the core plays on: the wall clock (220 ms since the start) takes over and
    // the video catches up with it.
    rig.audio->PlayOut();
    rig.Tick();
    const std::vector<long long> times = rig.video->FrameTimes();
    ASSERT_EQ(times.size(), 2u);
    // 220000 lies halfway through frame 5, which starts at 200000; the margin is one frame length.
    // Just two recorded times mean that the frames in between were dropped.
    EXPECT_NEAR(times.back(), 220000, 40000);
}

// The clock starts 100000 before 2^32, so tick 5 lands on it exactly and ticks 6 to 12 run beyond
// it. Arithmetic cut to 32 bits would make the position jump there. At 240000 the video has
// reached frame 6, hence seven frames.
TEST(PlayerCoreTiming, TheWallClockRunsSmoothlyAcrossTwoToThe32Microseconds)
{
    const std::int64_t wrap = std::int64_t(1) << 32;
    PlayerCoreRig rig(wrap - 100000);
    rig.Install(MakeVideo(100), nullptr);
    rig.Start();
    for (int tick = 1; tick <= 12; ++tick) {
        SCOPED_TRACE(tick);
        rig.Tick();
        rig.observer.Clear();
        rig.core->TickPositionForTest();
        EXPECT_EQ(rig.observer.Positions(), (std::vector<long long>{tick * 20000LL}));
    }
    EXPECT_EQ(rig.video->FrameTimes().size(), 7u);
}

// The last frame, number 49, starts at 1960000 and ends at 2000000. From 1600000, the start of
// frame 40, the three delays lead to 1980000 inside the last frame, 2000000 at its end and 2600000
// well past it. In each case frame 49 must be the last one shown.
TEST(PlayerCoreTiming, ALateClockAtTheEndStillShowsTheLastFrame)
{
    // A loaded machine runs the video thread late: the pass after frame 40 comes when the clock is past the end.
    for (const long long late : {380000LL, 400000LL, 1000000LL}) {
        SCOPED_TRACE(late);
        PlayerCoreRig rig;
        rig.Install(MakeVideo(50), nullptr);
        rig.Start();
        rig.Tick(0);
        rig.Tick(1600000);
        rig.Tick(late);
        rig.Tick();
        const std::vector<long long> times = rig.video->FrameTimes();
        ASSERT_FALSE(times.empty());
        EXPECT_EQ(times.back(), 49 * 40000LL) << "frames shown: " << times.size();
    }
}
