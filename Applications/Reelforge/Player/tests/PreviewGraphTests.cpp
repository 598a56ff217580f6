/*
 * Runs the player controller with real media analysis and real preview graphs, but over a fake
 * engine that records the calls it gets as strings. A test adds a file and waits for its analysis,
 * loads it, then reads the recorded calls, the current page, the controller's state and, where
 * pictures matter, the video stream handed to the engine. The recurring question is which changes
 * rebuild the graph, seen as a new SetStreams call, and which reach the existing one in place.
 * engine.Take() hands over the calls since the previous Take(), so a test calls it before the step
 * it wants to observe. The last tests make the build fail and check the signals, the state and the
 * log.
 */
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Applications/Reelforge/Player/tests/FakePlayerEngine.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "Sdk/Pipeworks/tests/PreviewPictures.h"
#include "Sdk/Pipeworks/tests/TestPictures.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using namespace Ordane::Testing;

namespace {

// The engine's calls, one string each. In "SetStreams a b" the first word stands for video and the
// second for audio: an audio file gives "null set", and a clip with its audio disabled gives "set
// null".
typedef std::vector<std::string> Calls;

// avTime counts microseconds, so kSecond / 2 is 500000, half a second.
const Ordane::avTime kSecond = 1000000;

// Counts the calls that begin with the prefix. rfind() with position 0 can match only at the
// start, so "SetStreams" counts every such call, while "SetStreams set null" counts only those
// with these arguments.
std::size_t CountOf(const Calls& calls, const std::string& prefix)
{
    return std::count_if(calls.begin(), calls.end(),
                         [&](const std::string& call) { return call.rfind(prefix, 0) == 0; });
}

// The engine's model over the real analysis, the effect controller as the item source, the player area and a
// controller over a fake engine: the graph it builds is real, what it hands the engine is recorded.
class PreviewGraphTest : public ::testing::Test {
protected:
    PreviewGraphTest()
        : queue(Ordane::Frontdoor::MediaInfoExtractorQueue::Create(Ordane::Frontdoor::CreateMediaInfoExtractor(
              Ordane::Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE))),
          transcoder(settings, {0, 0, 0, 0}), effects(transcoder.GetModel()), windowedPanel(&area),
          fullscreenPanel(nullptr)
    {
        transcoder.SetMediaInfoExtractionQueue(queue);
        // Three labels stand in for the real pages. The tests expect index 0 when the view has no
        // picture, 1 when it has one and 2 for an error.
        for (int page = 0; page < 3; ++page)
            pages.addWidget(new QLabel(QString::number(page)));
        folder = TemporaryDirectory() + "/PreviewGraph";
        boost::filesystem::create_directories(folder);
        controller = std::make_unique<PlayerController>(effects, engine.Factory());
        controller->SetPlayerStackedWidget(&pages);
        controller->SetPlaybackControlPanel(&windowedPanel, &fullscreenPanel);
        controller->Initialize();
        controller->playerShown = true;
        // As the Mediator wires them.
        QObject::connect(&effects, SIGNAL(VisibleChangesApplied(std::string, bool)), controller.get(),
                         SLOT(OnVisibleEffectChange(std::string)));
        QObject::connect(&effects, SIGNAL(AllEffectsApplied()), controller.get(), SLOT(OnAllEffectsApplied()));
        // Drops whatever was recorded during the set-up, so that each test starts with an empty
        // list.
        engine.Take();
    }
    // The controller was given the effects, the engine's factory, the pages and both panels, so it
    // has to go while they still exist.
    ~PreviewGraphTest() override { controller.reset(); }

    // The file's uid once analysed, selected in the effect controller; empty with a failure when not taken.
    std::string Add(const std::string& path, const std::string& preset = "mp4_h264_aac")
    {
        TranscoderModel& model = transcoder.GetModel();
        const std::string uid = model.AddListItems({path}, folder, ShippedPreset(preset), {}, {}).at(0);
        // The analysis runs in the background. Running out of time and ending in any status other
        // than READY are both treated as a failure.
        if (!events.WaitFor([&](const std::vector<std::string>&) {
                return model.GetItem(uid).GetStatus() != ITranscoderDataItemInfo::STATUS_ANALYZING;
            }) ||
            model.GetItem(uid).GetStatus() != ITranscoderDataItemInfo::STATUS_READY) {
            // The fatal ASSERT macros work only in functions returning void, so the failure is
            // added by hand and the caller gets an empty uid.
            ADD_FAILURE() << path << " was not analysed";
            return std::string();
        }
        // Edits such as ChangeWatermarkSettings() take no uid, so the item they are meant for has
        // to be selected beforehand.
        effects.ChangeSelectedItems({uid});
        return uid;
    }

    // A copy of the 2 s clip of its own, which a case may delete or cut.
    std::string OwnClip()
    {
        const std::string path = folder + "/clip.mp4";
        // The folder is the same for every test, so a clip left by an earlier one is overwritten.
        boost::filesystem::copy_file(MediaFixture("h264_aac.mp4"), path,
                                     boost::filesystem::copy_options::overwrite_existing);
        return path;
    }

    // The controller prepares the file first, then the effect controller learns which item is
    // playing. Tests that edit effects during the preview rely on both steps.
    void Load(const std::string& uid)
    {
        controller->SetFileForPlayback(uid);
        effects.ChangePlayingItem(uid);
    }

    // The order matters: members are built from top to bottom and destroyed in reverse. The
    // transcoder takes the settings, the effects take its model, and the pages and the windowed
    // panel are children of the area.
    MemorySettingsManager settings;
    boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue> queue;
    Transcoder transcoder;
    RecordingModelEvents events{transcoder.GetModel()};
    EffectController effects;
    FakePlayerEngine engine;
    // The area is never shown, so the tests ask pages.isVisibleTo(&area), which tells whether the
    // pages would appear if the area did.
    QWidget area;
    QStackedWidget pages{&area};
    PlayerControlPanel windowedPanel;
    PlayerControlPanel fullscreenPanel;
    std::string folder;
    std::unique_ptr<PlayerController> controller;
};

TEST_F(PreviewGraphTest, AVideoItemGetsBothViewsFromPositionZero)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    QSignalSpy titles(controller.get(), &PlayerController::PlayingFileChanged);
    Load(uid);
    // Only the number of calls is checked below, not their order: one that clears the streams, one
    // that sets both and one that seeks to the start.
    const Calls calls = engine.Take();
    EXPECT_EQ(CountOf(calls, "SetStreams null null"), 1u);
    EXPECT_EQ(CountOf(calls, "SetStreams set set"), 1u);
    EXPECT_EQ(CountOf(calls, "SetPosition 0"), 1u);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_TRUE(pages.isVisibleTo(&area));
    ASSERT_EQ(titles.count(), 1);
    // Nobody asked for playback and the fake engine reported no status, so the controller stays at
    // preparing.
    EXPECT_EQ(controller->GetStatus(), PlayerController::csPreparing);
}

TEST_F(PreviewGraphTest, EdgeCasesOfPreparing)
{
    struct Row {
        const char* title;
        const char* file;
        const char* preset;
        const char* streams;
        int outputPage;
        int inputPage;
    };
    // The pages are judged for each view, the streams once. An audio file has no picture in either
    // view, so both pages are 0. With an audio-only preset the output page is 0, but the source
    // still has video, so the input page is 1 and the engine still gets both streams.
    const Row rows[] = {
        {"audio only", "sine.mp3", "mp4_h264_aac", "SetStreams null set", 0, 0},
        // Only the source view has a picture.
        {"preset without video", "h264_aac.mp4", "mp3_192", "SetStreams set set", 0, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.title);
        const std::string uid = Add(MediaFixture(row.file), row.preset);
        engine.Take();
        Load(uid);
        const Calls calls = engine.Take();
        EXPECT_EQ(CountOf(calls, row.streams), 1u) << ::testing::PrintToString(calls);
        EXPECT_EQ(pages.currentIndex(), row.outputPage);
        // Load() leaves the output view selected. Going to the input view and back shows that the
        // page follows the view in both directions.
        controller->SetScreenboxMode(PlayerController::InputMode);
        EXPECT_EQ(pages.currentIndex(), row.inputPage);
        controller->SetScreenboxMode(PlayerController::OutputMode);
        EXPECT_EQ(pages.currentIndex(), row.outputPage);
    }
}

// The fixture's first SubRip line lasts from 0.2 s to 1.0 s.
TEST_F(PreviewGraphTest, AnEnabledSubtitleStreamIsDrawnInTheSourceView)
{
    const std::string uid = Add(MediaFixture("multitrack.mkv"));
    TranscoderModel& model = transcoder.GetModel();
    model.SetSubtitlesStreamForItem(uid, model.GetItem(uid).GetSubtitleStreamList().at(0));
    QSignalSpy failures(controller.get(), &PlayerController::PlaybackError);
    QSignalSpy unreadable(controller.get(), &PlayerController::InputFileIOError);
    controller->SetScreenboxMode(PlayerController::InputMode);
    // Expects exactly one rebuild since the last call, then takes the picture at 0.5 s, inside the
    // subtitle's 0.2 s to 1.0 s. A missing picture is recorded as a failure and gives an empty
    // plane, because a lambda that returns a value cannot use ASSERT.
    const auto bottomOfTheSourceView = [&] {
        const Calls calls = engine.Take();
        EXPECT_EQ(CountOf(calls, "SetStreams set set"), 1u) << ::testing::PrintToString(calls);
        const auto picture = engine.VideoStream() ? PictureAt(*engine.VideoStream(), kSecond / 2) : nullptr;
        EXPECT_TRUE(picture);
        return picture ? LumaOf(*picture) : LumaPlane();
    };

    Load(uid);
    const LumaPlane subtitled = bottomOfTheSourceView();
    // The second picture comes from the same item at the same time, with only the subtitle stream
    // turned off, so the difference between the two is the drawn text.
    model.DisableSubtitlesForItem(uid);
    controller->UpdateFileForPlayback(uid);
    const LumaPlane plain = bottomOfTheSourceView();

    EXPECT_EQ(failures.count() + unreadable.count(), 0);
    EXPECT_EQ(pages.currentIndex(), 1);
    ASSERT_EQ(plain.width, subtitled.width);
    ASSERT_EQ(plain.height, subtitled.height);
    // height * 3 / 4 is the row where the bottom quarter begins, for example 180 in a picture 240
    // rows high.
    EXPECT_GE(LargestBlockDifference(subtitled, plain, plain.height * 3 / 4), 20.0);
}

// The right marker pauses the output view; the graph itself spans the whole clip.
TEST_F(PreviewGraphTest, ATrimRangeDoesNotShortenThePreview)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    effects.ChangeTranscodingRange(uid, kSecond / 4, kSecond / 2);
    // Makes sure that the range from 0.25 s to 0.5 s was really stored as an effect; without it
    // the checks below would pass for an untrimmed item.
    ASSERT_FALSE(effects.GetItem(uid).GetGlobalEffectList().empty());
    Load(uid);
    for (const auto view : {PlayerController::OutputMode, PlayerController::InputMode}) {
        SCOPED_TRACE(view);
        controller->SetScreenboxMode(view);
        ASSERT_TRUE(engine.VideoStream());
        // 1.5 s lies well after the right marker at 0.5 s. The picture's time plus its duration
        // must pass 1.5 s, so the last picture before the marker would not do.
        const auto late = PictureAt(*engine.VideoStream(), kSecond * 3 / 2);
        ASSERT_TRUE(late);
        EXPECT_GT(late->GetTime() + late->GetDuration(), kSecond * 3 / 2);
        // 0.1 s lies before the left marker at 0.25 s, and it is read after the late picture, so
        // the stream must also be able to go back.
        const auto early = PictureAt(*engine.VideoStream(), kSecond / 10);
        ASSERT_TRUE(early);
        EXPECT_LE(early->GetTime(), kSecond / 10);
    }
}

TEST_F(PreviewGraphTest, AnItemStillBeingAnalysedOnlyChangesTheState)
{
    const std::string uid = transcoder.GetModel().AddListItems({MediaFixture("h264_aac.mp4")}, folder,
                                                               ShippedPreset("mp4_h264_aac"), {}, {}).at(0);
    QSignalSpy titles(controller.get(), &PlayerController::PlayingFileChanged);
    // The analysis runs alongside the test. If the metadata has already arrived, the state under
    // test is gone, so the case is skipped rather than failed.
    if (transcoder.GetModel().GetItem(uid).GetSourceMetadata())
        GTEST_SKIP() << "the analysis was quicker than the case";
    controller->StartPlayback();
    engine.Take();
    controller->SetFileForPlayback(uid);
    // Without metadata there is nothing to build: the engine gets no call and no title is
    // announced, but the earlier request to play is kept in the state.
    EXPECT_EQ(engine.Take(), Calls{});
    EXPECT_EQ(titles.count(), 0);
    EXPECT_EQ(controller->GetStatus(), PlayerController::csPreparingToPlay);
}

TEST_F(PreviewGraphTest, AnUpdateWithNothingChangedKeepsTheGraphAndRestartsPlayback)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    Load(uid);
    controller->StartPlayback();
    engine.Take();
    QSignalSpy titles(controller.get(), &PlayerController::PlayingFileChanged);
    controller->UpdateFileForPlayback(uid);
    // The whole list is compared, so this also rules out a new SetStreams or a seek. The title is
    // still announced once, although the graph stays.
    EXPECT_EQ(engine.Take(), Calls{"Start"});
    EXPECT_EQ(titles.count(), 1);
    EXPECT_TRUE(pages.isVisibleTo(&area));
}

TEST_F(PreviewGraphTest, ChangedStreamsRebuild)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    Load(uid);
    engine.Take();
    TranscoderModel& model = transcoder.GetModel();
    model.DisableAllAudioStreamsForItem(uid);
    controller->UpdateFileForPlayback(uid);
    // Taking the audio away changes the set of streams, so the graph is rebuilt with video only.
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams set null"), 1u);

    // The same source stream again, as the list re-enables it: rebuilt once more, then kept.
    model.EnableAudioStreamForItem(uid, model.GetItem(uid).GetAudioStreamList().at(0), true);
    controller->UpdateFileForPlayback(uid);
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams set set"), 1u);
    controller->UpdateFileForPlayback(uid);
    // The second update finds the streams as they were at the last build, so nothing is handed to
    // the engine again.
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams"), 0u);
}

TEST_F(PreviewGraphTest, AnEffectEditReachesTheRunningGraphInPlace)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    Load(uid);
    engine.Take();

    // Paused: the still picture is read again through the changed graph.
    effects.ChangeRotateSettings(90, false, false);
    Calls calls = engine.Take();
    // Comparing the whole list shows that the picture is refreshed without new streams and without
    // a seek.
    EXPECT_EQ(calls, Calls{"RereadLastImageAndDisplay"});

    // Playing: nothing seeks, stops or starts.
    controller->StartPlayback();
    // The fake engine does not report by itself, so the test sends the status that moves the
    // controller to csPlaying.
    engine.ReportStatus(Ordane::Proc::IPlayerControl::psPlaybackStarted);
    engine.Take();
    effects.ChangeAdjustVideoSettings(40, 20, 0, 0);
    EXPECT_EQ(engine.Take(), Calls{});
    EXPECT_EQ(controller->GetStatus(), PlayerController::csPlaying);

    // Apply keeps the graph as well.
    effects.ApplyEffect();
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams"), 0u);
    EXPECT_EQ(controller->GetStatus(), PlayerController::csPlaying);
}

// The engine's reader reads on while the colour changes: the picture being made may still show the old colour,
// every later one the new, to the clip's end.
TEST_F(PreviewGraphTest, AColourEditWhilePlayingShowsInEveryLaterFrame)
{
    const std::string path = folder + "/grey.mp4";
    // The clip is one flat grey, so its mean luma changes only through the edit. -y replaces a
    // file left by an earlier run, -nostdin keeps ffmpeg off the test's input, and the quotes
    // protect the path from the shell.
    const std::string command = "ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "
                                "color=c=gray:size=320x240:rate=25:duration=3 -c:v libx264 -pix_fmt yuv420p '" +
                                path + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string uid = Add(path);
    Load(uid);
    controller->StartPlayback();
    engine.ReportStatus(Ordane::Proc::IPlayerControl::psPlaybackStarted);
    // Reads from the very stream that the engine was given, as its reader would. The edit below
    // must show in this object, without a new one being set.
    const boost::intrusive_ptr<Ordane::Proc::IStreamVideo> shown = engine.VideoStream();
    ASSERT_TRUE(shown);
    const auto meanOf = [](const Ordane::Proc::IDataVideo& picture) {
        return MeanLuma(GreyImage(LumaOf(picture)));
    };
    double before = 0;
    // Moves the reader into the clip before the edit; "before" ends up as the mean luma of the
    // third picture.
    for (int i = 0; i < 3; ++i) {
        const auto picture = shown->Read();
        ASSERT_TRUE(picture);
        before = meanOf(*picture);
    }

    effects.ChangeAdjustVideoSettings(60, 0, 0, 0);
    std::vector<double> after;
    while (const auto picture = shown->Read())
        after.push_back(meanOf(*picture));
    // 3 s at 25 pictures a second make 75, and 3 were read before the edit, so about 72 remain.
    // The bound of 60 catches a stream that ends early and would leave too little to compare.
    ASSERT_GT(after.size(), 60u);
    // Starts at 1 because picture 0 may have been made before the edit.
    for (std::size_t i = 1; i < after.size(); ++i)
        EXPECT_GT(after[i], before + 20) << "picture " << i << " after the edit of " << after.size();
}

TEST_F(PreviewGraphTest, APresetChangedInTheInputViewRebuildsAtTheSwitchToTheOutput)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    controller->SetScreenboxMode(PlayerController::InputMode);
    Load(uid);
    engine.Take();
    transcoder.GetModel().UpdateCustomizedPresetForItem(uid, ShippedPreset("mp4_h264_aac_720p"));
    controller->OnPresetChangedForItem(uid);
    // The input view shows the source, so a new preset changes nothing there and the rebuild waits
    // until the output view is chosen.
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams"), 0u);

    controller->SetScreenboxMode(PlayerController::OutputMode);
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams set set"), 1u);
    // Once rebuilt, switching back and forth only reselects.
    controller->SetScreenboxMode(PlayerController::InputMode);
    controller->SetScreenboxMode(PlayerController::OutputMode);
    EXPECT_EQ(CountOf(engine.Take(), "SetStreams"), 0u);
}

TEST_F(PreviewGraphTest, AnUnreadableSourceShowsTheErrorPageAndAReceiverMayAskTheState)
{
    const std::string path = OwnClip();
    const std::string uid = Add(path);
    // Removed only after the analysis, so the item counts as ready and the failure comes when the
    // graph opens the file.
    boost::filesystem::remove(path);
    LogRecorder errors(google::GLOG_ERROR);
    std::vector<PlayerController::ControllerState> seen;
    // The receiver asks for the state from inside the signal, so csError must already be set when
    // the signal is emitted. Comparing the whole vector below also checks that it is emitted
    // exactly once.
    QObject::connect(controller.get(), &PlayerController::InputFileIOError,
                     [&] { seen.push_back(controller->GetStatus()); });
    QSignalSpy playbackErrors(controller.get(), &PlayerController::PlaybackError);
    Load(uid);
    ASSERT_EQ(seen, std::vector<PlayerController::ControllerState>{PlayerController::csError});
    // An unreadable source has its own signal and must not be reported as a playback error as
    // well.
    EXPECT_EQ(playbackErrors.count(), 0);
    EXPECT_EQ(controller->GetStatus(), PlayerController::csError);
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_TRUE(pages.isVisibleTo(&area));
    // Once by the graph's building, once by the preparing.
    EXPECT_EQ(errors.Messages().size(), 2u) << ::testing::PrintToString(errors.Messages());

    // Cleared otherwise, the player area goes.
    controller->HandleStopClick();
    controller->Clear();
    EXPECT_FALSE(pages.isVisibleTo(&area));
}

TEST_F(PreviewGraphTest, AGraphErrorIsLoggedTwiceAndReportedAsAPlaybackError)
{
    const std::string uid = Add(MediaFixture("h264_aac.mp4"));
    // A picture that went away after it was picked: its graph cannot be built.
    const std::string logo = folder + "/logo.png";
    boost::filesystem::copy_file(MediaFixture("logo.png"), logo, boost::filesystem::copy_options::overwrite_existing);
    effects.ChangeWatermarkSettings(0, logo, true);
    // The logo must exist when it is picked and be gone when the graph is built. The source itself
    // stays readable, which is why this ends in PlaybackError.
    boost::filesystem::remove(logo);
    LogRecorder errors(google::GLOG_ERROR);
    QSignalSpy playbackErrors(controller.get(), &PlayerController::PlaybackError);
    Load(uid);
    EXPECT_EQ(playbackErrors.count(), 1);
    EXPECT_EQ(controller->GetStatus(), PlayerController::csError);
    // Beside FFmpeg's own lines: once by the graph's building, once by the preparing.
    const std::vector<std::string> logged = errors.Messages();
    // Counts the log lines that contain the text anywhere, not the occurrences, so FFmpeg's own
    // lines do not disturb the result.
    const auto count = [&](const std::string& text) {
        return std::count_if(logged.begin(), logged.end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    // The text must match the logged line to the letter, including the two spaces after "to". Only
    // one of the two lines has this beginning, while the reason checked next appears in both.
    EXPECT_EQ(count("Failed to  initialize playback net, reason: "), 1) << ::testing::PrintToString(logged);
    EXPECT_EQ(count("Cannot build the preview's filter"), 2) << ::testing::PrintToString(logged);
}

} // namespace
