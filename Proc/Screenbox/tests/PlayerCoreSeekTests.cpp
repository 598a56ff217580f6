/*
 * Exercises seeking and frame stepping in the player core through scripted streams and renderers.
 * Tests build a fresh rig, install streams, give the core a command, wait for the job thread, and
 * then compare three records: the seek targets the streams were asked for, the frame times the
 * video renderer got, and the reports the observer received. The wait matters because commands run
 * on the job thread, so records read earlier could miss their effects. Most checks sit in case
 * tables whose expected numbers follow from frame and block durations, with times in microseconds.
 */
#include <string>
#include <vector>

#include <boost/exception/get_error_info.hpp>
#include <boost/function.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/ScreenboxException.h"
#include "Proc/Screenbox/tests/PlayerCoreRig.h"
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

using namespace Ordane::Proc;
using Ordane::Testing::FakeAudioStream;
using Ordane::Testing::FakeVideoStream;
using Ordane::Testing::MakeAudio;
using Ordane::Testing::MakeVideo;
using Ordane::Testing::PlayerCoreRig;
using Ordane::Testing::PlayerCoreTestAccess;

namespace {

// Times are in microseconds: a frame at 25 fps lasts 40000, a block from MakeAudio 100000.
typedef std::vector<long long> Times;

// The last SetStartingPosition the audio renderer was given, as its record says; empty when none.
std::string LastStartingPosition(const Ordane::Testing::FakeAudioRenderer& renderer)
{
    // The trailing space belongs to the prefix, so what remains after it is the bare number, as in
    // "1000000".
    const std::string prefix = "SetStartingPosition ";
    const std::vector<std::string> calls = renderer.Calls();
    // Searched from the back because a start before the seek may have left an older entry; the
    // latest one counts.
    for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
        if (call->compare(0, prefix.size(), prefix) == 0)
            return call->substr(prefix.size());
    }
    // An empty string equals no expected position, so a missing call fails the comparison in the
    // test.
    return "";
}

// Runs the job operation on the test's thread (the job thread is idle) and gives the description it threw with.
template <class Exception>
std::string FailureOf(const boost::function<void()>& operation)
{
    // Exceptions of other types are not caught here and fail the test by escaping from it.
    try {
        operation();
    } catch (const Exception& failure) {
        // get_error_info gives a null pointer when the exception does not carry that tag; a "?"
        // then takes its place. The pointers lead into the exception object, so the text is copied
        // into the result while the handler still holds it.
        const std::string* description = boost::get_error_info<Ordane::TagDescription>(failure);
        const std::string* method = boost::get_error_info<ScreenboxException::TagMethodName>(failure);
        return (description ? *description : "?") + " in " + (method ? *method : "?");
    }
    // Returned when the operation did not throw, so a missing failure shows up as a readable
    // mismatch.
    return "no failure";
}

// One step at a time: a step still waiting would be replaced by the next.
void Steps(PlayerCoreRig& rig, int count)
{
    // On a freshly installed video the first step shows frame 0, so count steps end on frame count
    // - 1: 3 steps at 25 fps end at 80000, 6 steps end on the sixth frame at 5 periods.
    for (int step = 0; step < count; ++step) {
        rig.core->GoToNextFrame();
        rig.WaitForJobs();
    }
}

} // namespace

// Runs the same seek to 1 s from three player states, with and without sound. A seek while playing
// must be silent towards the observer, while one in a stopped or paused player gives a single
// position report. In both situations the target frame has to be the first one displayed, and the
// player keeps the state it had.
TEST(PlayerCoreSeek, ReportsThePositionOnlyWhenNotPlayingAndShowsTheTargetFrameFirst)
{
    const struct {
        const char* name;
        bool withAudio;
        // 0 stopped, 1 paused, 2 playing.
        int state;
        // The expected observer sequence for the seek alone; "P" is one position report.
        const char* reports;
    } cases[] = {
        {"stopped, video", false, 0, "P"},
        {"paused, video", false, 1, "P"},
        {"playing, video", false, 2, ""},
        {"stopped, audio and video", true, 0, "P"},
        {"paused, audio and video", true, 1, "P"},
        {"playing, audio and video", true, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        const auto video = MakeVideo(100);
        rig.Install(video, c.withAudio ? MakeAudio(100) : nullptr);
        if (c.state > 0) {
            rig.Start();
            // Three ticks of 20 ms bring playback into the second frame, so the seek starts from a
            // place other than the beginning.
            for (int tick = 0; tick < 3; ++tick)
                rig.TickWithSound();
        }
        if (c.state == 1)
            rig.Stop();
        // Drops the reports of the start and the pause, so the sequence below belongs to the seek
        // alone.
        rig.observer.Clear();
        // Passed to FrameTimes later to leave out the frames displayed before the seek.
        const std::size_t displaysBefore = rig.video->DisplayCount();

        rig.core->SetPosition(1000000);
        rig.WaitForJobs();
        EXPECT_EQ(rig.observer.Sequence(), c.reports);
        if (c.state != 2) {
            EXPECT_EQ(rig.observer.Positions(), (Times{1000000}));
        }
        EXPECT_EQ(video->SeekTargets(), (Times{1000000}));
        const Times shown = rig.video->FrameTimes(displaysBefore);
        // With nothing shown, -1 makes the check fail cleanly; front() on an empty vector would be
        // undefined.
        EXPECT_EQ(shown.empty() ? -1 : shown.front(), 1000000);
        if (c.withAudio) {
            EXPECT_EQ(LastStartingPosition(*rig.audio), "1000000");
        }
        // The seek must not change the state: a playing core still plays, a stopped or paused one
        // stays stopped.
        EXPECT_EQ(rig.core->GetStatus(), c.state == 2 ? IPlayerControl::psPlaybackStarted
                                                      : IPlayerControl::psPlaybackStopped);

        // Playback goes on from the target: the next frame comes when the clock has passed the target's frame.
        if (c.state != 2)
            rig.Start();
        // Three ticks make 60 ms: the frame at 1000000 ends at 40 ms and the one at 1080000 is not
        // due before 80 ms, so exactly one further frame appears.
        for (int tick = 0; tick < 3; ++tick)
            rig.TickWithSound();
        EXPECT_EQ(rig.video->FrameTimes(displaysBefore), (Times{1000000, 1040000}));
    }
}

// The target is limited to the end of the longer stream less 1000 µs. With 10 frames (400000) and
// 5 blocks (500000) this gives 499000, and both streams are asked for it. With the video alone it
// gives 399000, which lies inside the last frame, and the position reported is that frame's start,
// 360000.
TEST(PlayerCoreSeek, APositionBeyondTheEndGoesOneMillisecondBeforeTheLongerStreamsEnd)
{
    const struct {
        const char* name;
        int frames;
        int blocks;
        Times videoTargets;
        Times audioTargets;
        long long reported;
    } cases[] = {
        // 10 frames of 40 ms and 5 blocks of 100 ms: the sound is the longer one.
        // The video has no frame there: the position is the sound's.
        {"audio and video", 10, 5, {499000}, {499000}, 499000},
        {"video alone", 10, 0, {399000}, {}, 360000},
        {"audio alone", 0, 5, {}, {499000}, 499000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        // A count of 0 in the table means that stream is absent, and its target check is skipped
        // below.
        const auto video = c.frames ? MakeVideo(c.frames) : nullptr;
        const auto audio = c.blocks ? MakeAudio(c.blocks) : nullptr;
        rig.Install(video, audio);
        // 10 s lies far beyond the end in the three cases, so the target comes from the limit and
        // not from the request.
        rig.core->SetPosition(10000000);
        rig.WaitForJobs();
        if (video) {
            EXPECT_EQ(video->SeekTargets(), c.videoTargets);
        }
        if (audio) {
            EXPECT_EQ(audio->SeekTargets(), c.audioTargets);
        }
        EXPECT_EQ(rig.observer.Positions(), (Times{c.reported}));
    }
}

// The video stream throws on its seek. The test then checks that the core keeps its state, that
// frames appear again, and that pause and start still report in the usual order. While playing,
// the failed seek adds nothing to the reports; while stopped, it still gives the leading "P".
TEST(PlayerCoreSeek, AStreamThatFailsItsSeekLeavesThePlayerWorking)
{
    const struct {
        const char* name;
        bool playing;
        const char* reports;
    } cases[] = {
        {"while playing", true, "3 2 1 0 3 2 1 0"},
        {"while stopped", false, "P 3 2 1 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        FakeVideoStream::Options failing;
        failing.frameCount = 100;
        failing.seekThrows = true;
        const auto video = FakeVideoStream::Create(failing);
        rig.Install(video, MakeAudio(100));
        if (c.playing) {
            rig.Start();
            rig.TickWithSound();
        }
        rig.core->SetPosition(1000000);
        rig.WaitForJobs();
        // The request is recorded although the seek threw, which shows that the stream was really
        // asked.
        EXPECT_EQ(video->SeekTargets(), (Times{1000000}));
        EXPECT_EQ(rig.core->GetStatus(),
                  c.playing ? IPlayerControl::psPlaybackStarted : IPlayerControl::psPlaybackStopped);

        if (c.playing) {
            // Paused for the seek and resumed: a pause and a new start follow as usual.
            rig.Stop();
            rig.Start();
        } else {
            rig.Start();
        }
        // The frames read ahead went with the failed seek; the video goes on where its stream stands.
        const std::size_t displaysBefore = rig.video->DisplayCount();
        // Stops at the first new frame, or after 40 ticks (800 ms of clock), so a core that shows
        // nothing fails the check below instead of looping for ever.
        for (int tick = 0; tick < 40 && rig.video->FrameTimes(displaysBefore).empty(); ++tick)
            rig.TickWithSound();
        EXPECT_FALSE(rig.video->FrameTimes(displaysBefore).empty()) << "frames are shown again";
        rig.Stop();
        // While playing: 3 2 from the first start, 1 0 from the pause, 3 2 from the new start and
        // 1 0 from the last stop.
        EXPECT_EQ(rig.observer.Sequence(), c.reports);
    }
}

// Three steps leave the frame at 80000 on display. A redraw seeks the video back to that time and
// displays the frame once more. While playing, or once an image has replaced the streams, the call
// must neither seek nor display.
TEST(PlayerCoreSeek, ARedrawReadsTheFrameShownAgainOnlyWhileNotPlaying)
{
    const struct {
        const char* name;
        boost::function<void(PlayerCoreRig&)> prepare;
        bool redraws;
    } cases[] = {
        {"stopped", [](PlayerCoreRig&) {}, true},
        {"paused", [](PlayerCoreRig& rig) {
             rig.Start();
             rig.Stop();
         },
         true},
        // Manual ticks run without a position timer; the core still plays.
        {"playing", [](PlayerCoreRig& rig) { rig.Start(); }, false},
        {"with a still image in place of the streams", [](PlayerCoreRig& rig) {
             rig.core->SetImage(MakeVideo(1)->Read());
             rig.WaitForJobs();
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        const auto video = MakeVideo(20);
        rig.Install(video, MakeAudio(10));
        Steps(rig, 3);
        c.prepare(rig);
        // Counted after prepare, because putting up the still image is itself a display.
        const std::size_t displaysBefore = rig.video->DisplayCount();
        rig.core->RereadLastImageAndDisplay();
        rig.WaitForJobs();
        if (c.redraws) {
            EXPECT_EQ(video->SeekTargets().back(), 80000);
            EXPECT_EQ(rig.video->FrameTimes(displaysBefore), (Times{80000}));
        } else {
            // Forward steps read on without seeking the video, so an empty list here means that no
            // seek has happened since the install.
            EXPECT_TRUE(video->SeekTargets().empty());
            EXPECT_EQ(rig.video->DisplayCount(), displaysBefore);
        }
    }
}

// The step is the frame period less 1000 µs, kept between 16666 and 50000. At 30 fps it is 33333 -
// 1000 = 32333; at 10 fps 99000 is cut to 50000; at 60 fps 15666 is raised to 16666. At 100 fps
// the target is 60000 - 16666 - 10000 = 33334, inside the fourth frame (30000), so the step goes
// two frames back.
TEST(PlayerCoreFrameStep, ThePreviousFrameIsOnePeriodLessOneMillisecondBackWithinLimits)
{
    const struct {
        long long fps;
        long long step;
        // How many frames back the step lands, from the sixth frame.
        int back;
    } cases[] = {
        {10, 50000, 1},
        {25, 39000, 1},
        {30, 32333, 1},
        {60, 16666, 1},
        // The shortest step is longer than a frame here.
        {100, 16666, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        PlayerCoreRig rig;
        const auto video = MakeVideo(50, c.fps);
        const long long period = video->FrameDuration();
        rig.Install(video, nullptr);
        Steps(rig, 6);
        // Confirms the starting point; the expected target below is counted from the end of this
        // frame.
        EXPECT_EQ(rig.video->FrameTimes().back(), 5 * period);
        rig.observer.Clear();
        rig.core->GoToPrevFrame();
        rig.WaitForJobs();
        // From the end of the sixth frame, the step and one frame duration back.
        EXPECT_EQ(video->SeekTargets(), (Times{6 * period - c.step - period}));
        // The stream lands on the frame that contains the target: at 25 fps the target 161000
        // shows the frame at 160000.
        EXPECT_EQ(rig.video->FrameTimes().back(), (5 - c.back) * period);
        EXPECT_EQ(rig.observer.Positions(), (Times{(5 - c.back) * period}));
    }
}

// Covers steps with streams missing or at their limits. The queued commands fail without telling
// the observer, so the reason is read by calling the Sync operation directly and catching what it
// throws. The cases install their own streams and the table holds the reports of the whole run.
TEST(PlayerCoreFrameStep, StepsThatCannotMoveFailWithoutAReportAndTheOthersReportOnce)
{
    const struct {
        const char* name;
        boost::function<void(PlayerCoreRig&)> run;
        const char* reports;
    } cases[] = {
        {"next frame without video", [](PlayerCoreRig& rig) {
             rig.Install(nullptr, MakeAudio(5));
             rig.core->GoToNextFrame();
             rig.WaitForJobs();
             // Called after WaitForJobs, since the operation runs on this thread and the job
             // thread has to be idle.
             EXPECT_EQ(FailureOf<InvalidArguments>([&rig] { rig.core->GoToNextFrameSync(); }),
                       "m_pVideoStream==NULL in GoToNextFrame");
         },
         ""},
        {"previous frame at the first frame without audio", [](PlayerCoreRig& rig) {
             rig.Install(MakeVideo(10), nullptr);
             rig.core->GoToPrevFrame();
             rig.WaitForJobs();
             // The single "P" expected for this case leaves no report for the two steps back
             // queued after and before this command that could not move.
             rig.core->GoToFirstFrame();
             rig.WaitForJobs();
             rig.core->GoToPrevFrame();
             rig.WaitForJobs();
             EXPECT_EQ(FailureOf<ScreenboxException>([&rig] { rig.core->GoToPrevFrameSync(); }),
                       "GoToPrevFrame FAILED in GoToPrevFrame");
         },
         "P"},
        {"first and last frame without streams", [](PlayerCoreRig& rig) {
             rig.core->GoToFirstFrame();
             rig.WaitForJobs();
             rig.core->GoToLastFrame();
             rig.WaitForJobs();
             EXPECT_EQ(FailureOf<ScreenboxException>([&rig] { rig.core->GoToLastFrameSync(); }),
                       "GoToLastFrame FAILED in GoToLastFrame");
         },
         ""},
        {"last frame with audio alone seeks to 0", [](PlayerCoreRig& rig) {
             const auto audio = MakeAudio(5);
             rig.Install(nullptr, audio);
             // Moves away from the start first, so that the seek to 0 is visible as a real move.
             rig.core->SetPosition(300000);
             rig.WaitForJobs();
             rig.core->GoToLastFrame();
             rig.WaitForJobs();
             EXPECT_EQ(audio->SeekTargets(), (Times{300000, 0}));
             EXPECT_EQ(rig.observer.Positions(), (Times{300000, 0}));
         },
         "P P"},
        {"last frame with video", [](PlayerCoreRig& rig) {
             const auto video = MakeVideo(10);
             rig.Install(video, nullptr);
             rig.core->GoToLastFrame();
             rig.WaitForJobs();
             // 10 frames end at 400000; one millisecond before that lies in the last frame, which
             // starts at 360000.
             EXPECT_EQ(video->SeekTargets(), (Times{399000}));
             EXPECT_EQ(rig.video->FrameTimes(), (Times{360000}));
         },
         "P"},
        {"previous frame without video steps the sound 5 ms back", [](PlayerCoreRig& rig) {
             const auto audio = MakeAudio(5);
             rig.Install(nullptr, audio);
             rig.core->SetPosition(300000);
             rig.WaitForJobs();
             rig.core->GoToPrevFrame();
             rig.WaitForJobs();
             // Without a frame period to go by, the step is a fixed 5000: 300000 - 5000 = 295000.
             EXPECT_EQ(audio->SeekTargets(), (Times{300000, 295000}));
         },
         "P P"},
        {"next frame past the end of the video steps the sound 5 ms on", [](PlayerCoreRig& rig) {
             const auto audio = MakeAudio(5);
             rig.Install(MakeVideo(2), audio);
             // The first step shows frame 0 and leaves the sound alone, the second moves the sound
             // to 40000, and the third finds no frame and moves the sound on to 45000. The three
             // steps still report one position each.
             Steps(rig, 3);
             // The second step brought the sound to the start of the second frame.
             EXPECT_EQ(audio->SeekTargets(), (Times{40000, 45000}));
         },
         "P P P"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        c.run(rig);
        EXPECT_EQ(rig.observer.Sequence(), c.reports);
    }
}

// Steps move the picture without playing. When playback then starts, the renderer's clock and the
// first sound read must both match the frame on display, or sound and picture would begin apart.
TEST(PlayerCoreFrameStep, AfterNextFrameStepsTheSoundStartsWhereTheClockDoes)
{
    PlayerCoreRig rig;
    FakeAudioStream::Options sound;
    sound.blockCount = 500;
    const auto audio = FakeAudioStream::Create(sound);
    rig.Install(MakeVideo(50), audio);
    Steps(rig, 5);
    EXPECT_EQ(rig.video->FrameTimes(), (Times{0, 40000, 80000, 120000, 160000}));
    EXPECT_EQ(rig.observer.Positions().back(), 160000);

    rig.Start();
    // Fatal on failure, because front() below needs at least one pulled block.
    ASSERT_EQ(rig.audio->Pull(1), 1);
    // Length of a block in microseconds. Multiplying first keeps the integer division from cutting
    // a fraction of a second to 0, and the LL constant makes the product 64 bits wide.
    const long long block = 1000000LL * sound.blockSize / sound.sampleRate;
    // Sound comes in whole blocks, so the start of the first one may differ from the clock by up
    // to a block.
    EXPECT_NEAR(rig.audio->PulledTimes().front(), rig.audio->GetCurrentPosition(), block);
    EXPECT_EQ(rig.audio->GetCurrentPosition(), 160000) << "the clock starts at the frame shown";
}

// At 119/2 fps the period is 16806 and the step 16666, so the first target is 4 periods + 140.
// Fourteen retries of 10 µs reach the fifth frame's start exactly: 15 seeks. At 25 fps the first
// target is 161000; twenty retries get to 160800, still past 160000, so the stream lands on the
// sixth frame again after 21 seeks.
TEST(PlayerCoreFrameStep, AStreamThatSeeksForwardToTheFrameShownIsAskedAgainALittleEarlierUpToTwentyTimes)
{
    const struct {
        const char* name;
        long long fpsNumerator;
        long long fpsDenominator;
        // The first target lies this far past the start of the fifth frame; each retry asks 10 µs earlier.
        long long pastTheFifth;
        std::size_t seeks;
        // The frame shown afterwards.
        int frame;
    } cases[] = {
        {"found by the retries", 119, 2, 140, 15, 4},
        {"not found in twenty retries", 25, 1, 1000, 21, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerCoreRig rig;
        FakeVideoStream::Options options;
        options.frameCount = 50;
        options.fpsNumerator = c.fpsNumerator;
        options.fpsDenominator = c.fpsDenominator;
        // Makes the stream land on the next frame start at or after the target, instead of the
        // frame containing it.
        options.seekForward = true;
        const auto video = FakeVideoStream::Create(options);
        const long long period = video->FrameDuration();
        rig.Install(video, nullptr);
        Steps(rig, 6);
        rig.observer.Clear();
        rig.core->GoToPrevFrame();
        rig.WaitForJobs();
        const Times targets = video->SeekTargets();
        EXPECT_EQ(targets.size(), c.seeks);
        for (std::size_t i = 0; i < targets.size(); ++i)
            EXPECT_EQ(targets[i], 4 * period + c.pastTheFifth - 10 * static_cast<long long>(i)) << i;
        // Frames count from 0 here: 4 is the fifth frame, 5 the sixth, which was on display before
        // the step.
        EXPECT_EQ(rig.video->FrameTimes().back(), c.frame * period);
        EXPECT_EQ(rig.observer.Positions(), (Times{c.frame * period})) << "the last seek succeeded";
    }
}
