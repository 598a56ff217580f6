#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTest>

#include "Applications/Reelforge/tests/x11/PreviewWindow.h"
#include "tests/support/LogRecorder.h"

namespace Proc = Ordane::Proc;
using namespace Ordane::Testing;

namespace {

typedef PreviewWindowTest PreviewEndToEndTest;

TEST_F(PreviewEndToEndTest, TheSelectedClipShowsItsFirstFramePausedAndPlaysToItsEnd)
{
    Show(MediaFixture("h264_aac.mp4"));
    EXPECT_LT(capture->Frames().front()->GetTime(), 40000);
    EXPECT_NE(Player().GetStatus(), PlayerController::csPlaying);

    const SignalCount stopped(Player(), &PlayerController::StopPlbck);
    Player().StartPlayback();
    const bool ended = QTest::qWaitFor([&] { return stopped.count() > 0; }, kPatienceMs);
    const auto frames = capture->Frames();
    ASSERT_TRUE(ended) << "no end after " << frames.size() << " frames, the last at "
                       << (frames.empty() ? -1 : frames.back()->GetTime()) << " us; controller state "
                       << Player().GetStatus();
    EXPECT_EQ(Player().GetStatus(), PlayerController::csStopped);
    // The last frame of the clip was shown; at the end the player goes back to the first.
    const auto latest = std::max_element(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
        return a->GetTime() < b->GetTime();
    });
    EXPECT_GT((*latest)->GetTime(), 1900000);
    // A loaded machine drops late frames, as a player must; those shown go forward up to the end.
    EXPECT_GE(std::distance(frames.begin(), latest), 2);
    for (auto frame = frames.begin(); frame != latest; ++frame) {
        EXPECT_LE((*frame)->GetTime(), (*std::next(frame))->GetTime());
    }
}

// The player reads the file as it plays: one deleted goes on from what is open, one cut off ends where it ends.
TEST_F(PreviewEndToEndTest, ASourceDeletedOrCutOffWhileItPlaysStopsThePlayback)
{
    const struct {
        const char* name;
        std::function<void(const std::string&)> act;
        Ordane::avTime reaches;
    } rows[] = {
        {"deleted", [](const std::string& path) { boost::filesystem::remove(path); }, 3900000},
        {"cut off",
         [](const std::string& path) {
             boost::filesystem::resize_file(path, boost::filesystem::file_size(path) / 3);
         },
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = StillClip(std::string("gone-") + row.name[0], 4, "");
        Show(path);
        const SignalCount stopped(Player(), &PlayerController::StopPlbck);
        LogRecorder errors(google::GLOG_ERROR);
        Player().StartPlayback();
        FramesFrom(*capture, capture->Frames().size(), 10);
        row.act(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return stopped.count() > 0; }, kPatienceMs));
        EXPECT_EQ(Player().GetStatus(), PlayerController::csStopped);
        const auto frames = capture->Frames();
        const auto latest = std::max_element(frames.begin(), frames.end(), [](const auto& a, const auto& b) {
            return a->GetTime() < b->GetTime();
        });
        EXPECT_GE((*latest)->GetTime(), row.reaches);
        // Whatever the cut-off file's end makes FFmpeg say, it says it a few times, not once per read.
        EXPECT_LT(errors.Messages().size(), 10u) << ::testing::PrintToString(errors.Messages());
    }
}

struct EffectRow {
    const char* name;
    // Made as the effect panels make them; captions need an Apply to reach the item.
    std::function<void(EffectController&, const std::string& logo)> edit;
};

TEST_F(PreviewEndToEndTest, EachEffectShowsAsTheConvertedFileShowsIt)
{
    const std::string logo = MediaFixture("logo.png");
    const LumaPlane plain = ConvertedAt(Show(MediaFixture("h264_aac.mp4")), kSecond, "plain");
    const EffectRow rows[] = {
        {"rotate 90", [](EffectController& e, const std::string&) { e.ChangeRotateSettings(90, false, false); }},
        {"colour balance",
         [](EffectController& e, const std::string&) { e.ChangeAdjustVideoSettings(60, 30, 45, -50); }},
        {"watermark", [](EffectController& e, const std::string& l) { e.ChangeWatermarkSettings(0, l, true); }},
        {"captions",
         [](EffectController& e, const std::string&) {
             e.ChangeCaptionsSettings(Qt::white, Qt::black, QFont(), "Preview");
             e.ApplyEffect();
         }},
        {"all four",
         [](EffectController& e, const std::string& l) {
             e.ChangeRotateSettings(90, false, false);
             e.ChangeAdjustVideoSettings(60, 30, 45, -50);
             e.ChangeWatermarkSettings(0, l, true);
             e.ChangeCaptionsSettings(Qt::white, Qt::black, QFont(), "Preview");
             e.ApplyEffect();
         }},
    };
    int made = 0;
    for (const EffectRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A row of its own for each effect.
        const std::string clip = folder + "/clip-" + std::to_string(++made) + ".mp4";
        boost::filesystem::copy_file(MediaFixture("h264_aac.mp4"), clip,
                                     boost::filesystem::copy_options::overwrite_existing);
        const std::string uid = Show(clip);
        row.edit(Effects(), logo);
        const LumaPlane preview = ShownAt(kSecond);
        Effects().ApplyEffect();
        const LumaPlane output = ConvertedAt(uid, kSecond, row.name);
        ASSERT_EQ(preview.width, output.width);
        ASSERT_EQ(preview.height, output.height);
        const double psnr = Psnr(preview, output);
        const double block = LargestBlockDifference(preview, output);
        std::printf("%-16s PSNR %.1f dB, largest block difference %.1f\n", row.name, psnr, block);
        EXPECT_GE(psnr, 35.0);
        EXPECT_LE(block, 6.0);
        // A turn changes the picture's shape, which tells it apart already.
        if (plain.width == output.width && plain.height == output.height) {
            EXPECT_GE(LargestBlockDifference(plain, output), 20.0);
        }
    }
}

TEST_F(PreviewEndToEndTest, APendingTurnShowsInTheOutputViewOnly)
{
    const LumaPlane source = DecodedLumaAt(MediaFixture("h264_aac.mp4"), kSecond);
    Show(MediaFixture("h264_aac.mp4"));
    Effects().ChangeRotateSettings(90, false, false);
    // Turned inside the preset's frame: the same size, another picture.
    const LumaPlane output = ShownAt(kSecond);
    ASSERT_EQ(output.width, source.width);
    EXPECT_GE(LargestBlockDifference(output, source), 20.0);

    window.GetPlayerPlaybackControlPanel()->onScreenboxModeInputClicked(true);
    const LumaPlane input = ShownAt(kSecond);
    ASSERT_EQ(input.width, source.width);
    EXPECT_GE(Psnr(input, source), 35.0);
    EXPECT_LE(LargestBlockDifference(input, source), 6.0);
}

// The player's stream adapter reads the description of the video once, when the streams are handed over with the
// source view selected: in the output view of a preset of another rate it keeps the source's. The row prints the
// times of the frames that frame steps show there, and checks their sizes in both views and the page of a preset
// without video.
TEST_F(PreviewEndToEndTest, TheStreamAdapterAcrossRatesAndAPresetWithoutVideo)
{
    const std::string uid = Show(MediaFixture("h264_aac.mp4"));
    Model().UpdateCustomizedPresetForItem(uid, ShippedPreset("gif_animated"));
    emit window.WidgetModelItemPresetChanged(uid);
    const LumaPlane output = ShownAt(kSecond);
    EXPECT_GT(output.width, 0);
    std::printf("10 fps output view, frame steps show the frames of");
    for (int step = 0; step < 4; ++step) {
        const std::size_t before = capture->Frames().size();
        Player().HandleNextFrameClicked();
        const auto shown = FramesFrom(*capture, before, 1);
        ASSERT_FALSE(shown.empty());
        std::printf(" %.3f s (%lld us long)", shown.back()->GetTime() / 1e6,
                    static_cast<long long>(shown.back()->GetDuration()));
    }
    std::printf("\n");

    Model().UpdateCustomizedPresetForItem(uid, ShippedPreset("mp3_192"));
    emit window.WidgetModelItemPresetChanged(uid);
    EXPECT_EQ(window.GetPlayerStackedWidget()->currentIndex(), 0);
    window.GetPlayerPlaybackControlPanel()->onScreenboxModeInputClicked(true);
    EXPECT_EQ(window.GetPlayerStackedWidget()->currentIndex(), 1);
    const LumaPlane input = ShownAt(kSecond / 2);
    EXPECT_EQ(input.width, 320);
    EXPECT_EQ(input.height, 240);
}

class PreviewEndToEndPlayingTest : public PreviewEndToEndTest {
protected:
    // A second of frames: the player shows what it read ahead of an edit before the edited ones.
    static constexpr std::size_t kReadAheadBound = 25;
    // Longer than the player reads ahead, twice.
    static constexpr std::size_t kStaysFor = 30;

    void ExpectRisingTimes(const std::vector<boost::intrusive_ptr<Proc::IDataVideo>>& frames)
    {
        for (std::size_t i = 1; i < frames.size(); ++i)
            ASSERT_GE(frames[i]->GetTime(), frames[i - 1]->GetTime()) << "frame " << i;
    }
};

TEST_F(PreviewEndToEndPlayingTest, EditsWhilePlayingShowWithinASecondAndStayWithoutStoppingOrRebuilding)
{
    // Still, so that only an edit changes what is shown; long, so that a loaded machine, which drops frames to keep
    // time, still shows every frame the edits wait for before the clip's end.
    Show(StillClip("still", 120, ""));
    const SignalCount stopped(Player(), &PlayerController::StopPlbck);
    const SignalCount paused(Player(), &PlayerController::PausePlbck);
    Player().StartPlayback();
    const std::size_t playing = capture->Frames().size();
    FramesFrom(*capture, playing, 10);
    LogRecorder info(google::GLOG_INFO);

    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"colour slider step", [this] { Effects().ChangeAdjustVideoSettings(40, 0, 0, 0); }},
        {"rotate click", [this] { Effects().ChangeRotateSettings(90, true, false); }},
        {"watermark picked", [this] { Effects().ChangeWatermarkSettings(0, MediaFixture("logo.png"), false); }},
    };
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.name);
        const LumaPlane before = LumaOf(*capture->Frames().back());
        edit.edit();
        // Counted once the edit is made: picking a watermark first checks the picture in a probe process, which a
        // loaded machine may take a second for while the clip plays on unedited.
        const std::size_t from = capture->Frames().size();
        // The frames the player read ahead before the edit are shown first.
        const auto next = FramesFrom(*capture, from, kReadAheadBound);
        ASSERT_GE(next.size(), kReadAheadBound);
        std::size_t shownAfter = 0;
        for (std::size_t i = 0; i < next.size() && shownAfter == 0; ++i) {
            const LumaPlane shown = LumaOf(*next[i]);
            if (shown.width == before.width && LargestBlockDifference(shown, before) >= 20)
                shownAfter = i + 1;
        }
        ASSERT_NE(shownAfter, 0u) << "not shown in the " << next.size() << " frames after the edit";
        std::printf("%-18s shown with the %zu. frame after the edit\n", edit.name, shownAfter);
        ASSERT_LE(shownAfter, kReadAheadBound);
        // And it stays: nothing the player or the filters do later brings the picture before the edit back.
        const LumaPlane edited = LumaOf(*next[shownAfter - 1]);
        const auto later = FramesFrom(*capture, from + shownAfter, kStaysFor);
        ASSERT_GE(later.size(), kStaysFor);
        for (std::size_t i = 0; i < kStaysFor; ++i)
            ASSERT_LE(LargestBlockDifference(LumaOf(*later[i]), edited), 3.0) << "frame " << shownAfter + 1 + i;
    }
    EXPECT_EQ(stopped.count(), 0);
    EXPECT_EQ(paused.count(), 0);
    for (const std::string& line : info.Messages())
        EXPECT_EQ(line.find("Initializing playback net"), std::string::npos) << line;
    ExpectRisingTimes(FramesFrom(*capture, playing, 0));
}

TEST_F(PreviewEndToEndPlayingTest, SwitchingViewsWhilePlayingShowsNoStaleFrame)
{
    Show(MediaFixture("h264_aac_10s.mp4"));
    Player().StartPlayback();
    const std::size_t playing = capture->Frames().size();
    PlayerControlPanel* const panel = window.GetPlayerPlaybackControlPanel();
    for (int i = 0; i < 10; ++i) {
        const std::size_t from = capture->Frames().size();
        if (i % 2 == 0)
            panel->onScreenboxModeInputClicked(true);
        else
            panel->onScreenboxModeOutputClicked(true);
        FramesFrom(*capture, from, 3);
    }
    EXPECT_EQ(Player().GetStatus(), PlayerController::csPlaying);
    ExpectRisingTimes(FramesFrom(*capture, playing, 0));
}

} // namespace
