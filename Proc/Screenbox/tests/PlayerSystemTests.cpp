/*
 * Checks who owns the player core and how it shuts down. A system keeps one reference to a single
 * object that it hands out under two interfaces, and clients add their own. Destroying the system
 * stops playback before the destructor returns, even while clients still hold the core; what
 * remains is an idle object that drops commands. Thread and reference counts show that no thread
 * or job lingers.
 */
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/CountedThread.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Screenbox/tests/PlayerCoreRig.h"

using namespace Ordane::Proc;
using Ordane::IRefCountable;
using Ordane::Testing::FakeAudioRenderer;
using Ordane::Testing::MakeAudio;
using Ordane::Testing::MakeVideo;
using Ordane::Testing::RecordingPlayerObserver;
using Ordane::Testing::RecordingVideoRenderer;

TEST(PlayerSystem, CoreAndControlAreOneObjectAndEachAddsAReference)
{
    for (const bool throughTheFreeFunction : {false, true}) {
        SCOPED_TRACE(throughTheFreeFunction);
        const boost::intrusive_ptr<IPlayerSystem> system =
            throughTheFreeFunction ? CreatePlayerSystem() : PlayerSystem::Create();
        ASSERT_TRUE(system);
        EXPECT_EQ(system->GetRefCount(), 1);
        const boost::intrusive_ptr<IPlayerCore> core = system->GetCore();
        ASSERT_TRUE(core);
        EXPECT_EQ(core->GetRefCount(), 2) << "the system's and ours";
        const boost::intrusive_ptr<IPlayerControl> control = system->GetControl();
        ASSERT_TRUE(control);
        EXPECT_EQ(control->GetRefCount(), 3);
        // Pointers to two interfaces of one object may hold different addresses, so both are
        // converted to their common base before they are compared.
        EXPECT_EQ(static_cast<const IRefCountable*>(core.get()), static_cast<const IRefCountable*>(control.get()));
        EXPECT_EQ(system->GetRefCount(), 1) << "handing the core out leaves the system's own count alone";
    }
}

TEST(PlayerSystem, DestroyedWhilePlayingItReportsTheStopBeforeItsDestructorReturnsAndLeavesNothingRunning)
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
        // Declared ahead of the system because it is registered by address and still receives
        // reports while the system is being destroyed.
        RecordingPlayerObserver observer;
        const auto audioRenderer = FakeAudioRenderer::Create();
        const auto videoRenderer = RecordingVideoRenderer::Create();
        // Lives outside the block, so that one client reference survives both the system and the
        // local core pointer.
        boost::intrusive_ptr<IPlayerControl> control;
        {
            // The client's calling order.
            boost::intrusive_ptr<IPlayerSystem> system = PlayerSystem::Create();
            system->GetEventSender().RegisterEventHandler(&observer);
            const boost::intrusive_ptr<IPlayerCore> core = system->GetCore();
            control = system->GetControl();
            // The explicit pointer type selects between the audio and the video overload of
            // SetRenderer.
            core->SetRenderer(boost::intrusive_ptr<IAudioRenderer>(audioRenderer));
            core->SetRenderer(boost::intrusive_ptr<IVideoRenderer>(videoRenderer));
            // Long enough not to end during the test: 100000 frames of 40000 microseconds are 4000
            // seconds of video.
            core->SetStreams(MakeVideo(100000), c.withAudio ? MakeAudio(10000) : nullptr);
            control->Start();
            ASSERT_TRUE(observer.WaitForStatuses({IPlayerControl::psPlaybackBeingStarted,
                                                  IPlayerControl::psPlaybackStarted}));
            // The pointers core and control still hold references here, so the stop comes from the
            // system's end and not from the core's count reaching zero. The statuses are read
            // straight afterwards, without a wait.
            system.reset();
            EXPECT_EQ(observer.Statuses(),
                      (std::vector<int>{IPlayerControl::psPlaybackBeingStarted, IPlayerControl::psPlaybackStarted,
                                        IPlayerControl::psPlaybackBeingStopped, IPlayerControl::psPlaybackStopped}));
        }
        EXPECT_EQ(PlayerThreadsRunning(), threadsBefore) << "no job, playback or timer thread left";
        EXPECT_EQ(control->GetRefCount(), 1) << "the client's pointer keeps the idle core alone";

        // Commands after the end are dropped at once, and their jobs with the references they held.
        const std::size_t reportsAtTheEnd = observer.Events().size();
        control->Start();
        control->SetPosition(1000000);
        control->GoToNextFrame();
        // A job that was still queued would hold a further reference, so a count of 1 shows that
        // none was kept.
        EXPECT_EQ(control->GetRefCount(), 1);
        EXPECT_EQ(observer.Events().size(), reportsAtTheEnd);
        EXPECT_EQ(PlayerThreadsRunning(), threadsBefore);
        EXPECT_FALSE(audioRenderer->IsPlaying());
    }
}
