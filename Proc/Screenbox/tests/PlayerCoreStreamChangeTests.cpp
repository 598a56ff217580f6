/*
 * Checks what happens when the player core gets other streams or a still image, mostly during
 * playback. Tests bring an item to a known point, make the change, wait for the job thread, and
 * compare what the observer, the renderers and the streams recorded. Positions, frames read ahead
 * and an end of stream from the old item must not leak into the new one. A change leaves the core
 * stopped, so the tests start it again to see the new item play. Counts taken before the change
 * separate the new item's records from the old ones.
 */
#include <string>
#include <vector>

#include <boost/function.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/tests/HangWatchdog.h"
#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

using namespace Ordane::Proc;
using Ordane::Testing::FakeVideoStream;
using Ordane::Testing::HangWatchdog;
using Ordane::Testing::MakeAudio;
using Ordane::Testing::MakeVideo;
using Ordane::Testing::PlayerCoreRig;
using Ordane::Testing::PlayerCoreTestAccess;

namespace {

// Times in microseconds, counted in the streams' own time.
typedef std::vector<long long> Times;
// The audio renderer's calls in the order they were made.
typedef std::vector<std::string> Calls;

// Joins the statuses with spaces, so {3, 2, 1, 0} becomes "3 2 1 0" and an empty list an empty
// string. Unlike the observer's Sequence, it leaves position reports out.
std::string StatusText(const std::vector<int>& statuses)
{
    std::string text;
    for (int status : statuses)
        text += (text.empty() ? "" : " ") + std::to_string(status);
    return text;
}

} // namespace

// The old item runs 60 s (1500 frames of 40 ms, 600 blocks of 100 ms), so a seek to 40 s lands
// well inside it. The next item lasts 4 s of video or 10 s of sound; a position carried over from
// the old one would show as a seek or as a first frame other than 0.
TEST(PlayerCoreStreamChange, TheNextItemStartsAtItsOwnBeginningAfterASeekInThePreviousOne)
{
    const struct {
        const char* name;
        bool video;
        bool audio;
    } cases[] = {
        {"audio and video", true, true},
        {"video", true, false},
        {"audio", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        rig.Install(c.video ? MakeVideo(1500) : nullptr, c.audio ? MakeAudio(600) : nullptr);
        rig.Start();
        rig.TickWithSound();
        rig.core->SetPosition(40000000);
        rig.WaitForJobs();
        for (int tick = 0; tick < 5; ++tick)
            rig.TickWithSound();
        // Has sound of the old item read after the seek, so that a leftover reading place would be
        // noticed.
        rig.audio->Pull(3);

        const auto videoB = c.video ? MakeVideo(100) : nullptr;
        const auto audioB = c.audio ? MakeAudio(100) : nullptr;
        const std::size_t displaysBefore = rig.video->DisplayCount();
        // The renderer serves both items; the calls after this index belong to the change and the
        // new start.
        const std::size_t callsBefore = rig.audio->Calls().size();
        const std::size_t pulledBefore = rig.audio->PulledTimes().size();
        rig.core->SetStreams(videoB, audioB);
        rig.WaitForJobs();
        rig.Start();
        for (int tick = 0; tick < 4; ++tick)
            rig.Tick();
        rig.audio->Pull(1);

        if (videoB) {
            // A fresh stream already stands at its beginning, so it must be played without being
            // asked to seek.
            EXPECT_TRUE(videoB->SeekTargets().empty());
            const Times shown = rig.video->FrameTimes(displaysBefore);
            EXPECT_EQ(shown.empty() ? -1 : shown.front(), 0) << "the first frame of the new item";
        }
        if (audioB) {
            EXPECT_TRUE(audioB->SeekTargets().empty());
            const Calls calls = rig.audio->Calls();
            // The stop of the old item, then the new item's start from its own beginning.
            EXPECT_EQ(Calls(calls.begin() + static_cast<long>(callsBefore), calls.end()),
                      (Calls{"Stop", "SetStartingPosition 0", "Initialize", "Start"}));
            const Times pulled = rig.audio->PulledTimes();
            // Exactly one block more than before the change, so back() is the new item's first
            // block.
            EXPECT_EQ(pulled.size(), pulledBefore + 1);
            EXPECT_EQ(pulled.back(), 0);
        }
    }
}

// Two frames last 80 ms and eight ticks make 160 ms, so the video is over while 5 s of sound still
// play. A change then has to report an ordinary stop, "1 P 0", and not the 4 of a finished item.
TEST(PlayerCoreStreamChange, AChangeWhilePlayingStopsWithoutAnEnd)
{
    const struct {
        const char* name;
        boost::function<void(PlayerCoreRig&)> change;
    } cases[] = {
        {"both streams", [](PlayerCoreRig& rig) { rig.core->SetStreams(MakeVideo(10), MakeAudio(5)); }},
        {"the video stream", [](PlayerCoreRig& rig) { rig.core->SetStream(MakeVideo(10)); }},
        {"the audio stream", [](PlayerCoreRig& rig) { rig.core->SetStream(MakeAudio(5)); }},
        {"no streams", [](PlayerCoreRig& rig) { rig.core->SetStreams(nullptr, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        // The video has ended while the sound plays on: an end of stream is known, and still no change reports it.
        rig.Install(MakeVideo(2), MakeAudio(50));
        rig.Start();
        for (int tick = 0; tick < 8; ++tick)
            rig.TickWithSound();
        // Confirms the situation the cases rely on: the video shown to its end, the core still
        // playing.
        EXPECT_EQ(rig.video->FrameTimes().size(), 2u);
        EXPECT_EQ(rig.core->GetStatus(), IPlayerControl::psPlaybackStarted);
        rig.observer.Clear();
        c.change(rig);
        rig.WaitForJobs();
        EXPECT_EQ(rig.observer.Sequence(), "1 P 0");
        EXPECT_EQ(rig.core->GetStatus(), IPlayerControl::psPlaybackStopped);
        // A change is a full stop, unlike a pause, which keeps the video thread.
        EXPECT_FALSE(PlayerCoreTestAccess::HasVideoThread(*rig.core));
    }
}

// The second stream starts at 5 s and has its own frame size, so frames, clock and prepared size
// each show which stream is in use.
TEST(PlayerCoreStreamChange, AVideoStreamChangeReadsAheadInTheNewStreamOnly)
{
    PlayerCoreRig rig;
    const auto first = MakeVideo(100);
    rig.Install(first, nullptr);
    rig.Start();
    for (int tick = 0; tick < 4; ++tick)
        rig.Tick();
    FakeVideoStream::Options options;
    options.width = 48;
    options.height = 24;
    options.startTime = 5000000;
    const auto second = FakeVideoStream::Create(options);
    rig.core->SetStream(second);
    rig.WaitForJobs();
    // Taken once the change is done; the same number after playback proves that the old stream is
    // no longer read.
    const int firstReads = first->ReadCount();
    // Reading ahead begins with the change itself, before the new item is started.
    EXPECT_TRUE(PlayerCoreTestAccess::HasReadThread(*rig.core));
    // Fatal on failure, since back() below needs an entry.
    ASSERT_FALSE(rig.video->PreparedSizes().empty());
    EXPECT_EQ(rig.video->PreparedSizes().back().width, 48u);
    EXPECT_EQ(rig.video->PreparedSizes().back().height, 24u);
    EXPECT_EQ(rig.core->GetFmtCtrlVideoTime(), 5000000) << "the new stream's place";

    const std::size_t displaysBefore = rig.video->DisplayCount();
    rig.Start();
    for (int tick = 0; tick < 4; ++tick)
        rig.Tick();
    // Four ticks make 80 ms, which covers the frames at 0, 40 and 80 ms after the new stream's
    // start.
    EXPECT_EQ(rig.video->FrameTimes(displaysBefore), (Times{5000000, 5040000, 5080000}));
    EXPECT_EQ(first->ReadCount(), firstReads) << "nothing more of the old stream";
}

// Putting up an image drops both streams and ends the video thread whatever the core was doing.
// The case on the timers lets passes run by themselves, so the change can meet one in progress.
TEST(PlayerCoreStreamChange, AStillImageReplacesTheStreamsInAnyStateWithoutAHang)
{
    const struct {
        const char* name;
        bool manualTicks;
        // 0 stopped, 1 paused, 2 playing.
        int state;
        const char* statuses;
    } cases[] = {
        {"stopped", true, 0, ""},
        {"paused", true, 1, "3 2 1 0"},
        {"playing", true, 2, "3 2 1 0"},
        {"playing on the timers", false, 2, "3 2 1 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the rig and therefore destroyed after it, so a hang in the rig's
        // teardown is covered as well.
        const HangWatchdog watchdog(std::string("a still image while ") + c.name);
        PlayerCoreRig rig(0, c.manualTicks);
        rig.Install(MakeVideo(100), MakeAudio(50));
        if (c.state > 0) {
            rig.Start();
            rig.TickWithSound();
        }
        if (c.state == 1)
            rig.Stop();
        FakeVideoStream::Options still;
        still.startTime = 7000000;
        rig.core->SetImage(FakeVideoStream::Create(still)->Read());
        rig.WaitForJobs();
        const std::vector<Ordane::Testing::RecordingVideoRenderer::Display> displays = rig.video->Displays();
        ASSERT_FALSE(displays.empty());
        EXPECT_FALSE(displays.back().null);
        EXPECT_EQ(displays.back().frameTime, 7000000);
        EXPECT_FALSE(PlayerCoreTestAccess::HasVideoThread(*rig.core));
        EXPECT_FALSE(rig.core->GetVideoStream());
        EXPECT_FALSE(rig.core->GetAudioStream());
        // For the paused case 1 0 comes from the pause and the image adds nothing; for the playing
        // cases the image itself causes the stop.
        EXPECT_EQ(StatusText(rig.observer.Statuses()), c.statuses);

        // Nothing to play now: a start does nothing, and the next item plays.
        rig.Start();
        EXPECT_EQ(rig.core->GetStatus(), IPlayerControl::psPlaybackStopped);
        rig.Install(MakeVideo(10), nullptr);
        rig.Start();
        EXPECT_EQ(rig.core->GetStatus(), IPlayerControl::psPlaybackStarted);
    }
}
