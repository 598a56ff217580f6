#include <atomic>
#include <random>
#include <string>
#include <vector>

#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/CountedThread.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/tests/HangWatchdog.h"
#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

using namespace Ordane::Proc;
using Ordane::Testing::HangWatchdog;
using Ordane::Testing::MakeAudio;
using Ordane::Testing::MakeVideo;
using Ordane::Testing::PlayerCoreRig;
using Ordane::Testing::PlayerCoreTestAccess;
using Ordane::Testing::RecordingVideoRenderer;

namespace {

// What a client may see: every start under way ends started or stopped, every stop under way ends stopped,
// "started" only comes out of a start, and an end only where a stream really ended.
void ExpectStatusGrammar(const std::vector<int>& statuses, bool endPossible)
{
    for (std::size_t i = 0; i < statuses.size(); ++i) {
        SCOPED_TRACE(i);
        const int next = i + 1 < statuses.size() ? statuses[i + 1] : -1;
        switch (statuses[i]) {
        case IPlayerControl::psPlaybackBeingStarted:
            EXPECT_TRUE(next == IPlayerControl::psPlaybackStarted || next == IPlayerControl::psPlaybackStopped);
            break;
        case IPlayerControl::psPlaybackBeingStopped:
            EXPECT_TRUE(next == IPlayerControl::psPlaybackStopped || next == IPlayerControl::psPlaybackStoppedOnEOS);
            break;
        case IPlayerControl::psPlaybackStarted:
            EXPECT_TRUE(i > 0 && statuses[i - 1] == IPlayerControl::psPlaybackBeingStarted);
            break;
        case IPlayerControl::psPlaybackStoppedOnEOS:
            EXPECT_TRUE(endPossible);
            break;
        default:
            break;
        }
    }
    if (!statuses.empty()) {
        const int last = statuses.back();
        EXPECT_TRUE(last == IPlayerControl::psPlaybackStopped || last == IPlayerControl::psPlaybackStoppedOnEOS);
    }
}

} // namespace

TEST(PlayerCoreHang, AVideoStreamThatFailsToReadStillLetsThePlayerStop)
{
    const struct {
        unsigned int bufferSize;
        const char* reports;
    } cases[] = {
        // The read-ahead thread ends with an end marker, so the video ends where the stream failed.
        {10, "3 2 1 P 4"},
        // The video thread itself ends; the stop pauses what is left of it and then ends it.
        {0, "3 2 1 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bufferSize);
        const int threadsBefore = PlayerThreadsRunning();
        {
            const HangWatchdog watchdog("a player whose video stream fails");
            PlayerCoreRig rig;
            rig.core->SetBufferSize(c.bufferSize);
            rig.Install(MakeVideo(20, 25, 5), nullptr);
            rig.Start();
            for (int tick = 0; tick < 20; ++tick) {
                rig.Tick();
                rig.WaitForJobs();
            }
            rig.Stop();
            rig.Stop();
            EXPECT_FALSE(PlayerCoreTestAccess::HasVideoThread(*rig.core));
            EXPECT_EQ(rig.video->FrameTimes().size(), 5u);
            EXPECT_EQ(rig.observer.Sequence(), c.reports);
        }
        EXPECT_EQ(PlayerThreadsRunning(), threadsBefore);
    }
}

TEST(PlayerCoreHang, CommandsFromThreeThreadsKeepTheStatusGrammarAndLeaveNoThreadBehind)
{
    const struct {
        const char* name;
        bool withAudio;
    } cases[] = {
        {"video", false},
        {"audio and video", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int threadsBefore = PlayerThreadsRunning();
        std::vector<int> statuses;
        {
            const HangWatchdog watchdog(std::string("commands mixed from three threads, ") + c.name, 120);
            PlayerCoreRig rig(0, false);
            rig.Install(MakeVideo(100000), c.withAudio ? MakeAudio(10000) : nullptr);
            const auto other = RecordingVideoRenderer::Create();
            std::atomic<bool> mixing{true};
            // The renderers change under the video thread's feet.
            boost::thread swapper([&] {
                for (int swap = 0; mixing; ++swap)
                    rig.core->SetRenderer(boost::intrusive_ptr<IVideoRenderer>(swap % 2 ? rig.video : other));
            });
            std::vector<boost::thread> mixers;
            for (int thread = 0; thread < 3; ++thread) {
                mixers.emplace_back([&rig, thread] {
                    std::mt19937 random(static_cast<unsigned int>(thread) + 1);
                    for (int command = 0; command < 667; ++command) {
                        if (random() % 2)
                            rig.core->Start();
                        else
                            rig.core->Stop();
                        rig.clock->Advance(1000);
                        // Waiting for the queue now and then lets commands run instead of replacing each other,
                        // while the other threads go on queuing.
                        if (random() % 2)
                            rig.WaitForJobs();
                    }
                });
            }
            for (boost::thread& mixer : mixers)
                mixer.join();
            rig.WaitForJobs();
            // How many of the commands ran depends on how the threads met; that a command awaited alone runs does
            // not, whatever state the mix left.
            rig.Start();
            ASSERT_FALSE(rig.observer.Statuses().empty());
            EXPECT_EQ(rig.observer.Statuses().back(), IPlayerControl::psPlaybackStarted) << "a start after the mix";
            rig.Stop();
            EXPECT_EQ(rig.observer.Statuses().back(), IPlayerControl::psPlaybackStopped) << "a stop after the mix";
            mixing = false;
            swapper.join();
            rig.Teardown();
            statuses = rig.observer.Statuses();
            EXPECT_FALSE(PlayerCoreTestAccess::HasVideoThread(*rig.core));
            EXPECT_FALSE(PlayerCoreTestAccess::HasReadThread(*rig.core));
        }
        ::testing::Test::RecordProperty(std::string("statuses with ") + c.name, static_cast<int>(statuses.size()));
        ExpectStatusGrammar(statuses, false);
        EXPECT_EQ(PlayerThreadsRunning(), threadsBefore);
    }
}

TEST(PlayerCoreHang, AVideoPassHeldOffByAPauseDoesNotRunAfterThePause)
{
    // The pass and the pause both wait for the pass lock; whichever gets it first, no pass may run once the pause
    // has returned. Run the race often enough to meet both orders.
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        const HangWatchdog watchdog("a pause racing a video pass");
        PlayerCoreRig rig;
        rig.Install(MakeVideo(100), nullptr);
        rig.Start();
        rig.Tick();
        PlayerCoreTestAccess::LockVideoPass(*rig.core);
        PlayerCoreTestAccess::ArmVideoTick(*rig.core);
        rig.core->Stop();
        while (!PlayerCoreTestAccess::SuspendingVideo(*rig.core))
            boost::this_thread::yield();
        PlayerCoreTestAccess::UnlockVideoPass(*rig.core);
        rig.WaitForJobs();
        const std::size_t displaysAtPause = rig.video->DisplayCount();
        rig.Stop();
        EXPECT_EQ(rig.video->DisplayCount(), displaysAtPause) << "nothing drawn while paused";
        EXPECT_EQ(rig.observer.Sequence(), "3 2 1 0");
    }
}
