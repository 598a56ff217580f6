/*
 * Checks the order in which the player core reports status changes and positions while it starts,
 * pauses, stops, reaches the end or meets a failing audio renderer. A table of cases runs commands
 * on a fresh rig and compares the observer's whole sequence with a string such as "3 2 1 P 4".
 * Several cases also compare the calls made on the audio renderer, which tell a pause from a full
 * stop and a silent run from one with sound. A separate test replaces the video renderer during
 * playback.
 */
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

using namespace Ordane::Proc;
using Ordane::Testing::MakeAudio;
using Ordane::Testing::MakeVideo;
using Ordane::Testing::PlayerCoreRig;
using Ordane::Testing::PlayerCoreTestAccess;
using Ordane::Testing::RecordingVideoRenderer;

namespace {

// The audio renderer's recorded calls, compared in order and in full.
typedef std::vector<std::string> Calls;

// Ticks until the core stops at the end or the limit is reached.
void PlayToTheEnd(PlayerCoreRig& rig, int limit = 100)
{
    // The default limit is 2 s of clock at 20 ms a tick. Reaching it is no failure here; the
    // caller's checks on frames and reports find a core that did not end.
    for (int tick = 0; tick < limit && rig.core->GetStatus() != IPlayerControl::psPlaybackStoppedOnEOS; ++tick) {
        rig.Tick();
        // Lets jobs queued during the tick finish before the status is read again.
        rig.WaitForJobs();
    }
}

// One scenario. run gets a rig without streams and installs what it needs; reports must match
// everything the observer heard, in order.
struct StatusCase {
    const char* name;
    boost::function<void(PlayerCoreRig&)> run;
    // The reports, statuses by number and positions as "P".
    const char* reports;
};

} // namespace

// A start gives 3 then 2, a pause 1 then 0. Running to the end gives 1, a last position and 4 in
// place of 0. The audio cases add a "P" for each position tick given by hand.
TEST(PlayerCoreStatus, CommandsReportTheStatusSequence)
{
    const StatusCase cases[] = {
        {"start", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), nullptr);
             rig.Start();
         },
         "3 2"},
        {"start while started", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), nullptr);
             rig.Start();
             // The second start finds the core playing and must add no report.
             rig.Start();
         },
         "3 2"},
        {"start then stop pauses", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), nullptr);
             rig.Start();
             rig.Stop();
             EXPECT_TRUE(PlayerCoreTestAccess::HasVideoThread(*rig.core)) << "kept, suspended";
         },
         "3 2 1 0"},
        {"a second stop ends the video thread without a report", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), nullptr);
             rig.Start();
             rig.Stop();
             rig.Stop();
             // The first stop keeps the thread for a quick resume; the second one ends it, and
             // since the core is already stopped, the observer hears nothing.
             EXPECT_FALSE(PlayerCoreTestAccess::HasVideoThread(*rig.core));
         },
         "3 2 1 0"},
        {"start after a full stop goes on from the same place", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), nullptr);
             rig.Start();
             for (int tick = 0; tick < 4; ++tick)
                 rig.Tick();
             // Two stops make this a full stop, so the start below has to work without the old
             // video thread.
             rig.Stop();
             rig.Stop();
             const std::vector<long long> before = rig.video->FrameTimes();
             rig.Start();
             for (int tick = 0; tick < 4; ++tick)
                 rig.Tick();
             const std::vector<long long> after = rig.video->FrameTimes();
             ASSERT_FALSE(before.empty());
             ASSERT_GT(after.size(), before.size());
             // Index before.size() is the first frame after the restart. Four ticks make 80 ms, so
             // the last frame before was at 80000 and the next must be at 120000.
             EXPECT_EQ(after[before.size()], before.back() + 40000) << "the next frame, no seek to the start";
         },
         "3 2 1 0 3 2"},
        {"video alone plays to its end", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(5), nullptr);
             rig.Start();
             PlayToTheEnd(rig);
             EXPECT_EQ(rig.video->FrameTimes().size(), 5u);
             // The end of the stream ends the video thread at once, without the second stop that a
             // pause needs.
             EXPECT_FALSE(PlayerCoreTestAccess::HasVideoThread(*rig.core));
         },
         "3 2 1 P 4"},
        {"audio alone ends once the renderer has played out", [](PlayerCoreRig& rig) {
             rig.Install(nullptr, MakeAudio(5));
             rig.Start();
             // Asks for far more than there is; 5 shows that the stream was read to its end.
             EXPECT_EQ(rig.audio->Pull(100), 5);
             rig.core->TickPositionForTest();
             rig.WaitForJobs();
             EXPECT_EQ(rig.core->GetStatus(), IPlayerControl::psPlaybackStarted)
                 << "the renderer still holds sound to play";
             rig.audio->PlayOut();
             rig.core->TickPositionForTest();
             rig.WaitForJobs();
             // No "Stop" at the end: the renderer had already played out by itself. The next case
             // ends by the clock and does stop it.
             EXPECT_EQ(rig.audio->Calls(), (Calls{"SetStartingPosition 0", "Initialize", "Start"}));
         },
         "3 2 P P 1 P 4"},
        {"audio alone ends when the renderer's clock passes its duration", [](PlayerCoreRig& rig) {
             rig.Install(nullptr, MakeAudio(5));
             rig.Start();
             EXPECT_EQ(rig.audio->Pull(100), 5);
             // One microsecond short of 5 blocks of 100000, so the core must go on; 500000 then
             // ends it.
             rig.audio->SetPosition(499999);
             rig.core->TickPositionForTest();
             rig.WaitForJobs();
             rig.audio->SetPosition(500000);
             rig.core->TickPositionForTest();
             rig.WaitForJobs();
             EXPECT_EQ(rig.audio->Calls(), (Calls{"SetStartingPosition 0", "Initialize", "Start", "Stop"}));
         },
         "3 2 P P 1 P 4"},
        {"audio alone whose stream fails to read ends where it failed", [](PlayerCoreRig& rig) {
             Ordane::Testing::FakeAudioStream::Options failing;
             failing.blockSize = 4800;
             failing.throwAfterBlocks = 2;
             rig.Install(nullptr, Ordane::Testing::FakeAudioStream::Create(failing));
             rig.Start();
             // The third read throws, so two blocks come through. The failure is treated like an
             // end of stream, hence 4 at the close and not 0.
             EXPECT_EQ(rig.audio->Pull(100), 2);
             rig.audio->PlayOut();
             rig.core->TickPositionForTest();
             rig.WaitForJobs();
         },
         "3 2 P 1 P 4"},
        {"start with neither stream", [](PlayerCoreRig& rig) { rig.Start(); }, ""},
        {"audio alone whose renderer cannot initialise, then the next item", [](PlayerCoreRig& rig) {
             rig.Install(nullptr, MakeAudio(5));
             // A failing Initialize with nothing else to play takes the core from 3 straight to 0.
             // The later item shows that the failure does not stick to the core.
             rig.audio->FailInitialize(true);
             rig.Start();
             EXPECT_EQ(rig.core->GetStatus(), IPlayerControl::psPlaybackStopped);
             rig.audio->FailInitialize(false);
             rig.Install(nullptr, MakeAudio(5));
             rig.Start();
         },
         "3 0 3 2"},
        {"audio alone whose renderer cannot start, then the next item", [](PlayerCoreRig& rig) {
             rig.Install(nullptr, MakeAudio(5));
             // Here 2 is reported before the renderer's Start fails, so the sequence is 3 2 0,
             // without the 1 of an ordinary stop.
             rig.audio->FailStart(true);
             rig.Start();
             rig.audio->FailStart(false);
             rig.Install(nullptr, MakeAudio(5));
             rig.Start();
         },
         "3 2 0 3 2"},
        {"audio alone without an audio renderer", [](PlayerCoreRig& rig) {
             rig.core->SetRenderer(boost::intrusive_ptr<IAudioRenderer>());
             rig.Install(nullptr, MakeAudio(5));
             rig.Start();
         },
         "3 0"},
        {"audio and video whose renderer cannot initialise play silently", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(50), MakeAudio(20));
             // With video present the failure is not fatal: the frames follow the wall clock,
             // which Tick moves while the renderer's clock stands still.
             rig.audio->FailInitialize(true);
             rig.Start();
             for (int tick = 0; tick < 8; ++tick)
                 rig.Tick();
             EXPECT_EQ(rig.video->FrameTimes(), (std::vector<long long>{0, 40000, 80000, 120000, 160000}))
                 << "on the wall clock";
             rig.Stop();
             rig.Stop();
             rig.Start();
             rig.Stop();
             // The start after the full stop tries Initialize again. There is neither "Start" nor
             // "Stop", because the renderer was not usable either time.
             EXPECT_EQ(rig.audio->Calls(), (Calls{"SetStartingPosition 0", "Initialize", "Initialize"}));
         },
         "3 2 1 0 3 2 1 0"},
        {"audio and video whose renderer cannot start play silently", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(50), MakeAudio(20));
             rig.audio->FailStart(true);
             rig.Start();
             for (int tick = 0; tick < 8; ++tick)
                 rig.Tick();
             EXPECT_EQ(rig.video->FrameTimes().size(), 5u);
             rig.Stop();
             rig.Start();
             EXPECT_EQ(rig.audio->Calls(), (Calls{"SetStartingPosition 0", "Initialize", "Start"}))
                 << "no start of a silent renderer";
         },
         "3 2 1 0 3 2"},
        {"video shorter than the audio", [](PlayerCoreRig& rig) {
             // The video ends at 120 ms, the sound at 500 ms. Between them the core must clear the
             // picture and play on until the sound ends.
             rig.Install(MakeVideo(3), MakeAudio(5));
             rig.Start();
             std::size_t lastFrame = 0;
             for (long long position = 0; position <= 600000; position += 20000) {
                 // Set before the tick, so that the video pass already sees the new audio time.
                 rig.audio->SetPosition(position);
                 rig.Tick();
                 rig.WaitForJobs();
                 // While fewer than three frames are shown, this follows the display count; it
                 // stops growing just before the third frame and so ends as that frame's index.
                 if (rig.video->FrameTimes().size() < 3)
                     lastFrame = rig.video->DisplayCount();
                 if (rig.core->GetStatus() == IPlayerControl::psPlaybackStoppedOnEOS)
                     break;
             }
             const std::vector<RecordingVideoRenderer::Display> displays = rig.video->Displays();
             ASSERT_GT(displays.size(), lastFrame + 1);
             EXPECT_EQ(displays[lastFrame].frameTime, 80000) << "the last frame";
             // From 120 ms (the end of the last frame) to 500 ms (the end of the audio), one empty image a tick.
             for (std::size_t i = lastFrame + 1; i < displays.size(); ++i)
                 EXPECT_TRUE(displays[i].null) << i;
             // Ticks at 120, 140, ... 480 ms: (500 - 120) / 20 = 19.
             EXPECT_EQ(displays.size() - lastFrame - 1, 19u);
         },
         "3 2 1 P 4"},
        {"teardown while playing", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), MakeAudio(5));
             rig.Start();
             rig.Tick();
             // Torn down inside the case so that its reports count: a playing core stops its
             // renderer and ends with a position and 0.
             rig.Teardown();
             EXPECT_EQ(rig.audio->Calls(), (Calls{"SetStartingPosition 0", "Initialize", "Start", "Stop"}));
         },
         "3 2 1 P 0"},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        c.run(rig);
        // Read while the rig still lives, so nothing from the teardown in its destructor is
        // included.
        EXPECT_EQ(rig.observer.Sequence(), c.reports);
    }
}

// After three ticks (60 ms) the frame at 40000 is on display. The new renderer has to show it
// without waiting for the next frame, and the old one gets no further frames.
TEST(PlayerCoreStatus, ANewVideoRendererShowsTheCurrentImageAtOnce)
{
    PlayerCoreRig rig;
    rig.Install(MakeVideo(10), nullptr);
    rig.Start();
    for (int tick = 0; tick < 3; ++tick)
        rig.Tick();
    const auto second = RecordingVideoRenderer::Create();
    rig.core->SetRenderer(boost::intrusive_ptr<IVideoRenderer>(second));
    // Checked without WaitForJobs or a tick: the image has to be there when SetRenderer returns.
    EXPECT_EQ(second->FrameTimes(), (std::vector<long long>{40000}));
    rig.Tick();
    EXPECT_EQ(second->FrameTimes(), (std::vector<long long>{40000, 80000})) << "the frames go to the new one";
    EXPECT_EQ(rig.video->FrameTimes(), (std::vector<long long>{0, 40000}));
}
