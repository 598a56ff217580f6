/*
 * Exercises the transcoder's item list: adding, analysis, edits, output paths, presets, join mode,
 * and the reports of a conversion run. A fake analyser stands behind the model and answers from a
 * script, or on the test's call in the manual fixture, while a recorder logs the events the model
 * sends. A typical test adds items, clears the recorder, makes one change, and then compares the
 * model's state with the events. Conversions go through the run host, where an item has to be
 * taken before progress or an outcome can be reported for it. The last test needs no model and
 * checks the bitrate range of single streams.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Dialset/Preset.h"
#include "Sdk/Frontdoor/CalculateBitrateRangeStream.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Frontdoor/IMediaInfoExtractor.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Mintworks/TranscoderModel.h"
#include "Sdk/Mintworks/TranscoderModelRunHost.h"
#include "Sdk/Mintworks/tests/FakeMediaAnalyser.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/RecordingModelEvents.h"

using namespace Ordane::Testing;
using Ordane::Core::Property;
using Ordane::Frontdoor::ExtractionResult;

namespace {

typedef ITranscoderDataItemInfo Info;

// With the default scripted answers an item is already analysed when Add returns, so tests can
// read its streams and status on the next line.
class TranscoderModelTest : public ::testing::Test {
protected:
    explicit TranscoderModelTest(const FakeMediaAnalyser::Answerer& answerer = ScriptedAnswer)
        : analyser(std::make_shared<FakeMediaAnalyser>(answerer))
    {
        model.SetAnalyser(analyser);
        // This preset and folder are behind the paths expected below: "/m/clip.mkv" becomes
        // "/out/clip.mp4".
        model.UpdateGeneralPreset(Mp4Preset("general"));
        model.SetDestinationDirectoryPath("/out");
        // Drops the events of the setup so that tests count only their own.
        events.Clear();
    }

    std::string Add(const std::string& path, const TranscoderModel::PresetPtr& preset = nullptr)
    {
        // A null preset leaves the item without an individual one, so it follows the general
        // preset, as the preset test below shows.
        return model.AddItem(path, "", "", preset, {}, {});
    }

    // Declared first because the host and the recorder are built on it; members are destroyed in
    // reverse, so the model outlives both.
    TranscoderModel model;
    // The run's side of the model, as the transcoder hands it to its run.
    TranscoderModelRunHost host{model};
    std::shared_ptr<FakeMediaAnalyser> analyser;
    RecordingModelEvents events{model};
};

// The analyser answers only when the test says so.
class TranscoderModelManualAnalysisTest : public TranscoderModelTest {
protected:
    TranscoderModelManualAnalysisTest() : TranscoderModelTest(FakeMediaAnalyser::Answerer()) {}

    // Finds the key under which an answer must be given. For an item's own media the key is the
    // item's uid, but subtitle files and DVD folders have no uid the test could know. The first
    // request for the path wins, so a test should use each path once; an empty string means that
    // nothing was requested.
    std::string KeyOf(const std::string& path)
    {
        for (const auto& added : analyser->Added()) {
            if (added.path == path)
                return added.key;
        }
        return std::string();
    }
};

std::string StreamIds(const Ordane::Frontdoor::ConstStreamInfoList& streams)
{
    // Ends each id with ";" so that two lists compare as one text, order included.
    std::string ids;
    for (const auto& stream : streams)
        ids += stream->GetId() + ";";
    return ids;
}

// What the edits below may change of an item, as one text.
std::string Digest(const TranscoderDataItemInfo& item)
{
    // Null presets and watermarks turn into "-", so items without them can be compared too.
    // Effects enter only by their number, so swapping one effect for another does not show here. A
    // new kind of edit in Edits has to change some part of this text, or the test of refused edits
    // could not notice it being applied.
    return item.GetDestinationFilePath() + "|" + (item.GetPreset() ? item.GetPreset()->GetId() : "-") + "|" +
           StreamIds(item.GetEnabledVideoStreams()) + "|" + StreamIds(item.GetEnabledAudioStreams()) + "|" +
           StreamIds(item.GetEnabledSubtitleStreams()) + "|" + StreamIds(item.GetSubtitleStreamList()) + "|" +
           std::to_string(item.GetVideoEffectList().size()) + "|" + std::to_string(item.GetGlobalEffectList().size()) +
           "|" + item.GetCaptionsSettings().GetName() + "|" + (item.GetWatermarkStream() ? "mark" : "-");
}

TEST_F(TranscoderModelTest, RandomListOperationsKeepEveryObserverInStepWithTheModel)
{
    // The fixed seed repeats the sequence on each run, so the step named in a failure can be
    // reached again.
    std::mt19937 random(20261219);
    const std::vector<std::string> kinds = {"clip", "open_failed", "damaged", "noav", "audio"};
    int counter = 0;
    // The kind in the name decides how the scripted analysis ends, and the counter keeps paths
    // distinct.
    const auto newPath = [&] { return "/m/" + kinds[random() % kinds.size()] + std::to_string(counter++) + ".mkv"; };
    const auto someUid = [&] {
        const auto uids = model.GetItemUids();
        // Gives an unknown uid for an empty list and about one time in eight otherwise. The test
        // for empty comes first, which keeps the modulo by uids.size() from dividing by zero.
        return uids.empty() || random() % 8 == 0 ? std::string("unknown") : uids[random() % uids.size()];
    };
    bool join = false;
    for (int step = 0; step < 800; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        switch (random() % 10) {
        case 0:
            Add(newPath());
            break;
        case 1: {
            // Zero to three paths, so adding an empty list is tried as well.
            std::vector<std::string> paths(random() % 4);
            std::generate(paths.begin(), paths.end(), newPath);
            model.AddListItems(paths, "", nullptr, {}, {});
            break;
        }
        case 2:
            // The two uids may be equal or unknown; the model has to cope with both.
            model.DuplicateItems({someUid(), someUid()});
            break;
        case 3:
            model.RemoveItem(someUid());
            break;
        case 4:
            // Clears the list in about one step of fifty (a tenth times a fifth), which leaves it
            // time to grow in between.
            if (random() % 5 == 0)
                model.RemoveAllItems();
            break;
        case 5: {
            // As the list does: the whole list in its new order, which the list itself shows.
            auto order = model.GetItemUids();
            std::shuffle(order.begin(), order.end(), random);
            // The recorder gets the order before "unknown" goes in, since its list must hold only
            // real items to match the model's.
            events.Reorder(order);
            // The modulo is size plus one, so the stray uid can also land at the very end, and an
            // empty list works too.
            order.insert(order.begin() + random() % (order.size() + 1), "unknown");
            model.ReorderItems(order);
            break;
        }
        case 6:
            model.SelectItem(someUid(), random() % 2 == 0);
            break;
        case 7:
            model.ToggleItemSelection(random() % 4 == 0 ? std::string() : someUid());
            break;
        case 8:
            model.SelectAllItems(random() % 2 == 0);
            break;
        default:
            join = !join;
            model.SetJoinModeEnabled(join);
            break;
        }
        const auto uids = model.GetItemUids();
        // The recorder keeps its own list from the events it receives, so a missing, doubled or
        // misplaced event shows up as a difference here. These are ASSERTs because later steps
        // build on this state, and going on after a mismatch would only repeat it.
        ASSERT_EQ(events.List(), uids);
        ASSERT_EQ(events.Violations(), std::vector<std::string>());
        const unsigned int status = model.GetStatus();
        ASSERT_EQ(events.Status(), status);
        ASSERT_EQ((status & TranscoderModel::HasItems) != 0, !uids.empty());
        // Works the flag out afresh from the items, as a check on the model's own bookkeeping.
        const bool good = std::any_of(uids.begin(), uids.end(), [&](const std::string& uid) {
            return CanBeSelectedForTranscoding(model.GetItem(uid));
        });
        ASSERT_EQ((status & TranscoderModel::HasGoodMedia) != 0, good);
        ASSERT_EQ(model.IsJoinModeEnabled(), join);
        ASSERT_EQ(model.GetItemCount(), uids.size());
    }
}

TEST_F(TranscoderModelTest, UnknownAndEmptyUidsChangeNothing)
{
    const std::string uid = Add("/m/clip.mkv");
    events.Clear();
    // An item with an empty uid is the answer for "not found", so callers test the uid rather than
    // a pointer.
    EXPECT_EQ(model.GetItem("unknown").GetUid(), "");
    EXPECT_EQ(model.GetItem("").GetUid(), "");
    EXPECT_EQ(model.GetMediaDuration("unknown"), 0);
    model.ToggleItemSelection("");
    model.SelectItem("unknown", false);
    model.RemoveItem("unknown");
    model.SetDestinationFileNameForItem("unknown", "name");
    model.AddVideoEffectForItem("unknown", Property("effect"));
    model.NotifyChangesRejected("unknown");
    // Neither the edits nor the rejection notice for an unknown uid may send anything, unlike
    // refused edits of a real item, which are reported.
    EXPECT_EQ(events.Events(), std::vector<std::string>());
    EXPECT_TRUE(model.GetItem(uid).IsSelected());
    // Outside join mode the joined uid is no item either.
    EXPECT_EQ(model.GetItem(model.GetJoinedItemUid()).GetUid(), "");
}

TEST_F(TranscoderModelTest, AnalysedItemsAreReadyWithTheirFirstStreamsEnabled)
{
    const std::string uid = Add("/m/clip.mkv");
    const TranscoderDataItemInfo item = model.GetItem(uid);
    EXPECT_EQ(item.GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(item.GetTitle(), "clip");
    // The scripted clip lasts 2000000 and has one video, two audio and one subtitle stream. Later
    // tests derive their durations and stream counts from these numbers.
    EXPECT_EQ(model.GetMediaDuration(uid), 2000000);
    // ASSERTs, because the lines below index into these lists.
    ASSERT_EQ(item.GetVideoStreamList().size(), 1u);
    ASSERT_EQ(item.GetAudioStreamList().size(), 2u);
    ASSERT_EQ(item.GetSubtitleStreamList().size(), 1u);
    EXPECT_EQ(StreamIds(item.GetEnabledVideoStreams()), StreamIds({item.GetVideoStreamList()[0]}));
    EXPECT_EQ(StreamIds(item.GetEnabledAudioStreams()), StreamIds({item.GetAudioStreamList()[0]}));
    EXPECT_EQ(StreamIds(item.GetEnabledSubtitleStreams()), StreamIds({item.GetSubtitleStreamList()[0]}));
    EXPECT_TRUE(HasValidMetadata(item));
    EXPECT_TRUE(CanBeSelectedForTranscoding(item));
    EXPECT_TRUE(item.IsSelected());
    // Every stream has an id of its own.
    EXPECT_NE(item.GetAudioStreamList()[0]->GetId(), item.GetAudioStreamList()[1]->GetId());
}

// The preset in force when the item converts decides what it carries (MakeConversionRequest), not the one it was
// analysed under.
TEST_F(TranscoderModelTest, SubtitlesAreEnabledEvenUnderAContainerWithoutThem)
{
    // Set before the item is added, so that the analysis itself runs under a preset for audio
    // output.
    model.UpdateGeneralPreset(Mp3Preset("mp3"));
    const TranscoderDataItemInfo item = model.GetItem(Add("/m/clip.mkv"));
    EXPECT_EQ(item.GetSubtitleStreamList().size(), 1u);
    ASSERT_EQ(item.GetEnabledSubtitleStreams().size(), 1u);
    EXPECT_EQ(item.GetEnabledSubtitleStreams()[0]->GetId(), item.GetSubtitleStreamList()[0]->GetId());
}

TEST_F(TranscoderModelTest, AnalysisFailuresBecomeItemStatuses)
{
    // The path selects the scripted failure, and the status is what the model must make of it.
    const struct {
        std::string path;
        Info::Statuses status;
    } cases[] = {
        {"/m/open_failed.mp4", Info::STATUS_OPEN_FAILED},
        {"/m/damaged.mp4", Info::STATUS_DAMAGED_OR_DRM},
        {"/m/protected.vob", Info::STATUS_COPY_PROTECTED},
        // Opens, but has nothing to convert.
        {"/m/noav.mkv", Info::STATUS_DAMAGED_OR_DRM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const std::string uid = Add(c.path);
        const TranscoderDataItemInfo item = model.GetItem(uid);
        EXPECT_EQ(item.GetStatus(), c.status);
        EXPECT_FALSE(CanBeSelectedForTranscoding(item));
        EXPECT_FALSE(item.IsSelected());
        EXPECT_EQ(model.GetSelectedItemCount(), 0u);
        // At least one change event is needed, since the item is listed before its analysis has
        // ended and an observer must learn the outcome.
        EXPECT_GE(events.Count("changed", uid), 1u);
    }
    // The loop's four failed items are still listed, so HasItems is set, but none of them can be
    // converted and HasGoodMedia stays clear.
    EXPECT_EQ(model.GetStatus(), unsigned(TranscoderModel::HasItems));
    Add("/m/clip.mkv");
    EXPECT_EQ(model.GetStatus(), unsigned(TranscoderModel::HasItems | TranscoderModel::HasGoodMedia));
    EXPECT_EQ(events.Status(), model.GetStatus());
}

TEST_F(TranscoderModelManualAnalysisTest, ItemsWaitForTheAnalyserAndAreRaisedWhileWaiting)
{
    const std::string uid = Add("/m/clip.mkv");
    EXPECT_EQ(model.GetItem(uid).GetStatus(), Info::STATUS_ANALYZING);
    // An item is not checked while its analysis is pending, so a run could not pick it up yet.
    EXPECT_FALSE(model.GetItem(uid).IsSelected());
    EXPECT_EQ(model.GetStatus(), unsigned(TranscoderModel::HasItems));
    model.RaiseExtractionPriority(uid);
    analyser->Answer(KeyOf("/m/clip.mkv"), ScriptedAnswer("/m/clip.mkv", Property("")));
    EXPECT_EQ(model.GetItem(uid).GetStatus(), Info::STATUS_READY);
    // The item is ready by now, so this request must not be passed on; the list below therefore
    // holds the uid once.
    model.RaiseExtractionPriority(uid);
    EXPECT_EQ(analyser->Raised(), std::vector<std::string>{uid});
    // A second answer of the same key counts no more.
    analyser->Answer(KeyOf("/m/clip.mkv"), FailedResult(ExtractionResult::STATUS_OPEN_FAILED));
    EXPECT_EQ(model.GetItem(uid).GetStatus(), Info::STATUS_READY);
}

TEST_F(TranscoderModelManualAnalysisTest, SubtitleFilesAddedDuringAnalysisFollowTheSourcesOwnStreams)
{
    const std::string uid = Add("/m/clip.mkv");
    model.AddExternalSubtitlesForItem(uid, {"/m/extra.srt"});
    // The subtitle file is answered before the source. The list must still begin with the source's
    // own stream, so the order does not depend on which analysis ends first.
    analyser->Answer(KeyOf("/m/extra.srt"), ScriptedAnswer("/m/extra.srt", Property("")));
    analyser->Answer(KeyOf("/m/clip.mkv"), ScriptedAnswer("/m/clip.mkv", Property("")));
    const auto subtitles = model.GetItem(uid).GetSubtitleStreamList();
    ASSERT_EQ(subtitles.size(), 2u);
    EXPECT_EQ(Ordane::Frontdoor::GetSourceFilePath(subtitles[0]), "/m/clip.mkv");
    EXPECT_EQ(Ordane::Frontdoor::GetSourceFilePath(subtitles[1]), "/m/extra.srt");
}

TEST_F(TranscoderModelManualAnalysisTest, ItemsAddedBeforeTheAnalyserAreAnalysedOnceItIsSet)
{
    // A model of its own that starts without an analyser. It shares the fixture's fake, whose
    // record is still empty because the fixture's model gets no items here.
    TranscoderModel early;
    RecordingModelEvents earlyEvents(early);
    const std::string uid = early.AddItem("/m/clip.mkv", "", "", nullptr, {}, {});
    // Comes before SetAnalyser, so the request sent for the waiting item has to carry these
    // values: 85 arrives as PREVIEW_WIDTH and 60000 as PREVIEW_LIMIT.
    early.SetPreviewParams(85, 64, 10, 60000);
    early.SetAnalyser(analyser);
    // Setting the analyser must send the item that was added earlier, and send it once.
    ASSERT_EQ(analyser->Added().size(), 1u);
    const Property request = analyser->Added()[0].request;
    EXPECT_EQ(request[Ordane::Frontdoor::IMediaInfoExtractor::PREVIEW_WIDTH].GetInt64(), 85);
    EXPECT_EQ(request[Ordane::Frontdoor::IMediaInfoExtractor::PREVIEW_LIMIT].GetInt64(), 60000);
    analyser->Answer(uid, ScriptedAnswer("/m/clip.mkv", request));
    EXPECT_EQ(early.GetItem(uid).GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(earlyEvents.Violations(), std::vector<std::string>());
}

TEST_F(TranscoderModelManualAnalysisTest, RemovingItemsDropsTheirAnalysisAndReportsThem)
{
    const std::string first = Add("/m/a.mkv");
    const std::string second = Add("/m/b.mkv");
    model.RemoveItem(first);
    // The analyser is told to drop the request under the item's uid, which is also the key of the
    // request.
    EXPECT_EQ(analyser->Removed(), std::vector<std::string>{first});
    // A result that was on its way counts no more.
    analyser->Answer(first, ScriptedAnswer("/m/a.mkv", Property("")));
    EXPECT_EQ(events.Count("changed", first), 0u);
    EXPECT_EQ(model.GetItemUids(), std::vector<std::string>{second});
    EXPECT_EQ(events.Count("removed", first), 1u);
    model.RemoveAllItems();
    EXPECT_EQ(model.GetItemUids(), std::vector<std::string>());
    EXPECT_EQ(events.Count("removed", second), 1u);
    // With the list empty no status bit remains, and the recorder must have been told so.
    EXPECT_EQ(model.GetStatus(), 0u);
    EXPECT_EQ(events.Status(), 0u);
}

TEST_F(TranscoderModelTest, DuplicatesAreReadyCopiesAtTheEnd)
{
    const std::string original = Add("/m/clip.mkv");
    // Named before duplicating, so that the copy can show that it takes the output name along.
    model.SetDestinationFileNameForItem(original, "named");
    const std::string other = Add("/m/other.mkv");
    events.Clear();
    // The unknown uid is skipped. The originals stay at positions 0 and 1, and the copies follow
    // at 2 and 3 in the order asked for.
    model.DuplicateItems({original, "unknown", other});
    const auto uids = model.GetItemUids();
    ASSERT_EQ(uids.size(), 4u);
    // One event covers the whole batch. The recorder writes the event's name, a space and the uid,
    // which is empty for an event about the list. No status event follows, since the status bits
    // are the same as before.
    EXPECT_EQ(events.Events(), std::vector<std::string>{"listAdded "});
    const TranscoderDataItemInfo copy = model.GetItem(uids[2]);
    EXPECT_NE(copy.GetUid(), original);
    EXPECT_EQ(copy.GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(copy.GetSourcePath(), "/m/clip.mkv");
    EXPECT_EQ(copy.GetDestinationFilePath(), "/out/named.mp4");
    EXPECT_EQ(StreamIds(copy.GetAudioStreamList()), StreamIds(model.GetItem(original).GetAudioStreamList()));
    EXPECT_EQ(model.GetItem(uids[3]).GetSourcePath(), "/m/other.mkv");
}

TEST_F(TranscoderModelTest, ReorderingMovesItemsWithoutAddingOrRemoving)
{
    const std::string a = Add("/m/a.mkv");
    const std::string b = Add("/m/b.mkv");
    const std::string c = Add("/m/c.mkv");
    events.Clear();
    // Only c and a are named, so b is left over, and the unknown uid has no effect.
    model.ReorderItems({c, "unknown", a});
    // Items left out keep their order at the end.
    EXPECT_EQ(model.GetItemUids(), (std::vector<std::string>{c, a, b}));
    EXPECT_EQ(events.Count("added"), 0u);
    EXPECT_EQ(events.Count("removed"), 0u);
}

TEST_F(TranscoderModelTest, CheckMarksAnswerAtOnceAndAreReported)
{
    const std::string a = Add("/m/a.mkv");
    const std::string b = Add("/m/b.mkv");
    Add("/m/open_failed.mkv");
    // Items are checked once they are ready, so the two good ones count and the one that failed to
    // open does not.
    EXPECT_EQ(model.GetSelectedItemCount(), 2u);
    events.Clear();
    model.ToggleItemSelection(a);
    EXPECT_FALSE(model.GetItem(a).IsSelected());
    EXPECT_EQ(events.Count("changed", a), 1u);
    model.SelectItem(a, true);
    EXPECT_TRUE(model.GetItem(a).IsSelected());
    model.SelectAllItems(false);
    // Unchecking clears this count but not the selectable one, which depends on whether an item
    // could be converted at all.
    EXPECT_EQ(model.GetSelectedItemCount(), 0u);
    // The item that failed to open can be neither.
    EXPECT_EQ(model.GetSelectableItemCount(), 2u);
    EXPECT_GE(events.Count("changed", b), 1u);
}

// One edit of an item and what the item shows afterwards.
struct Edit {
    std::string name;
    // Gets the item as it was before the edit, so that an edit can name the item's own streams.
    std::function<void(TranscoderModel&, const TranscoderDataItemInfo&)> apply;
    // Tells whether the item, read again afterwards, carries the edit.
    std::function<bool(const TranscoderDataItemInfo&)> shows;
    // True where exactly one "preset" event is expected beside the change; otherwise none may
    // come.
    bool presetChanges;
};

// The edits shared by the test that they are applied and the test that they are refused. Each has
// to work alone on a freshly added "/m/clip.mkv", because both tests add a new item for every
// entry.
std::vector<Edit> Edits()
{
    // The effect is captured by value below, since the lambdas are called after this function has
    // returned.
    Property cut("cut");
    cut.SetChildT("start", 5LL);
    return {
        {"video effect",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             m.AddVideoEffectForItem(i.GetUid(), Property("fx"));
         },
         [](const TranscoderDataItemInfo& i) { return i.GetVideoEffectList().size() == 1; }, false},
        {"global effect",
         [cut](TranscoderModel& m, const TranscoderDataItemInfo& i) { m.UpdateGlobalEffectForItem(i.GetUid(), cut); },
         [](const TranscoderDataItemInfo& i) {
             // The list is kept in a variable because the search returns a pointer, which must not
             // outlive the list it was found in.
             const auto effects = i.GetGlobalEffectList();
             const Property* found = Ordane::Frontdoor::FindEffectInList(effects, "cut");
             return found && found->ChildExists("start");
         },
         false},
        {"captions",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             m.SetCaptionsSettingsForItem(i.GetUid(), Property("captions"));
         },
         [](const TranscoderDataItemInfo& i) { return i.GetCaptionsSettings().GetName() == "captions"; }, false},
        {"watermark",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             // The item's own video stream serves as the watermark, as only its presence is
             // checked.
             m.SetWatermarkStream(i.GetUid(), i.GetVideoStreamList()[0]);
         },
         [](const TranscoderDataItemInfo& i) { return i.GetWatermarkStream() != nullptr; }, false},
        {"output name",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             m.SetDestinationFileNameForItem(i.GetUid(), "new");
         },
         [](const TranscoderDataItemInfo& i) { return i.GetDestinationFilePath() == "/out/new.mp4"; }, false},
        {"other audio stream",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             // With true the stream replaces the enabled ones, so only the second remains. The
             // next entry passes false, which adds it to the first and gives two.
             m.EnableAudioStreamForItem(i.GetUid(), i.GetAudioStreamList()[1], true);
         },
         [](const TranscoderDataItemInfo& i) {
             return StreamIds(i.GetEnabledAudioStreams()) == StreamIds({i.GetAudioStreamList()[1]});
         },
         false},
        {"second audio stream",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             m.EnableAudioStreamForItem(i.GetUid(), i.GetAudioStreamList()[1], false);
         },
         [](const TranscoderDataItemInfo& i) { return i.GetEnabledAudioStreams().size() == 2; }, false},
        {"no video",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) { m.DisableAllVideoStreamsForItem(i.GetUid()); },
         [](const TranscoderDataItemInfo& i) { return i.GetEnabledVideoStreams().empty(); }, false},
        {"no audio",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) { m.DisableAllAudioStreamsForItem(i.GetUid()); },
         [](const TranscoderDataItemInfo& i) { return i.GetEnabledAudioStreams().empty(); }, false},
        {"no subtitles",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) { m.DisableSubtitlesForItem(i.GetUid()); },
         [](const TranscoderDataItemInfo& i) { return i.GetEnabledSubtitleStreams().empty(); }, false},
        {"external subtitles",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             // The clip brings one subtitle stream of its own, so the added file makes two.
             m.AddExternalSubtitlesForItem(i.GetUid(), {"/m/extra.srt"});
         },
         [](const TranscoderDataItemInfo& i) { return i.GetSubtitleStreamList().size() == 2; }, false},
        {"customized preset",
         [](TranscoderModel& m, const TranscoderDataItemInfo& i) {
             m.UpdateCustomizedPresetForItem(i.GetUid(), Mp4Preset("custom"));
         },
         [](const TranscoderDataItemInfo& i) { return i.GetPreset()->GetId() == "custom"; }, true},
    };
}

TEST_F(TranscoderModelTest, EveryEditShowsAtOnceAndIsReported)
{
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        // A new item for each edit keeps the edits from building on one another. It is added
        // before the events are cleared, so its own events are not counted.
        const TranscoderDataItemInfo before = model.GetItem(Add("/m/clip.mkv"));
        events.Clear();
        edit.apply(model, before);
        const TranscoderDataItemInfo after = model.GetItem(before.GetUid());
        EXPECT_TRUE(edit.shows(after));
        // Also checks the digest itself: an edit that it does not cover fails here.
        EXPECT_NE(Digest(after), Digest(before));
        EXPECT_GE(events.Count("changed", before.GetUid()), 1u);
        EXPECT_EQ(events.Count("preset", before.GetUid()), edit.presetChanges ? 1u : 0u);
    }
}

TEST_F(TranscoderModelTest, EditsOfAConvertingItemAreRefusedAndReported)
{
    for (const Edit& edit : Edits()) {
        SCOPED_TRACE(edit.name);
        const std::string uid = Add("/m/clip.mkv");
        TranscoderDataItemInfo taken;
        // Taking the item turns it to converting, and from then on the model refuses edits. The
        // snapshot is both the source of the streams to edit with and the state the item must
        // still have afterwards.
        ASSERT_TRUE(host.TakeItemForConversion(uid, taken));
        events.Clear();
        edit.apply(model, taken);
        EXPECT_EQ(Digest(model.GetItem(uid)), Digest(taken));
        EXPECT_EQ(model.GetItem(uid).GetStatus(), Info::STATUS_CONVERTING);
        // A refused edit is reported as a change although nothing changed, so that an observer
        // already showing the edit reads the item again.
        EXPECT_GE(events.Count("changed", uid), 1u);
        EXPECT_EQ(events.Count("preset", uid), 0u);
    }
}

TEST_F(TranscoderModelTest, EditsThatNameNothingOfTheItemAreRefusedAndReported)
{
    const std::string uid = Add("/m/clip.mkv");
    const std::string other = Add("/m/other.mkv");
    const TranscoderDataItemInfo before = model.GetItem(uid);
    events.Clear();
    // A stream of another item, and null.
    model.EnableVideoStreamForItem(uid, model.GetItem(other).GetVideoStreamList()[0], true);
    model.SetSubtitlesStreamForItem(uid, nullptr);
    // The item has neither a "cut" effect nor a customized preset, so this call and the next find
    // nothing to undo.
    model.RemoveGlobalEffectFromItem(uid, "cut");
    model.ResetCustomizedPresetForItem(uid);
    EXPECT_EQ(Digest(model.GetItem(uid)), Digest(before));
    // Four refused calls, one report for each.
    EXPECT_EQ(events.Count("changed", uid), 4u);
    EXPECT_EQ(events.Count("preset", uid), 0u);
}

TEST_F(TranscoderModelTest, GlobalEffectsAreAddedReplacedByClassAndRemoved)
{
    const std::string uid = Add("/m/clip.mkv");
    Property first("cut");
    first.SetChildT("start", 1LL);
    Property second("cut");
    second.SetChildT("start", 2LL);
    model.AddGlobalEffectForItem(uid, first);
    model.AddGlobalEffectForItem(uid, Property("other"));
    // Replaces the effect of the same name in place, so "cut" keeps position 0 and the list still
    // has two entries.
    model.UpdateGlobalEffectForItem(uid, second);
    auto effects = model.GetItem(uid).GetGlobalEffectList();
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0], second);
    model.RemoveGlobalEffectFromItem(uid, "cut");
    effects = model.GetItem(uid).GetGlobalEffectList();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].GetName(), "other");
    // Video effects, by contrast, are simply added up here and removed together.
    model.AddVideoEffectForItem(uid, Property("a"));
    model.AddVideoEffectForItem(uid, Property("b"));
    EXPECT_EQ(model.GetItem(uid).GetVideoEffectList().size(), 2u);
    model.RemoveAllVideoEffectsFromItem(uid);
    EXPECT_TRUE(model.GetItem(uid).GetVideoEffectList().empty());
}

TEST_F(TranscoderModelTest, ExternalSubtitlesAreAnalysedOncePerPath)
{
    const std::string uid = Add("/m/clip.mkv");
    // Repeats one path within a call, and the next call repeats it again; neither may cause a
    // second request.
    model.AddExternalSubtitlesForItem(uid, {"/m/extra.srt", "/m/extra.srt", "/m/more.srt"});
    model.AddExternalSubtitlesForItem(uid, {"/m/extra.srt"});
    std::vector<std::string> subtitleRequests;
    for (const auto& added : analyser->Added()) {
        // The record also holds the request for the clip itself, which has no SUBTITLE_FILE child.
        if (added.request.ChildExists(Ordane::Frontdoor::IMediaInfoExtractor::SUBTITLE_FILE))
            subtitleRequests.push_back(added.path);
    }
    EXPECT_EQ(subtitleRequests, (std::vector<std::string>{"/m/extra.srt", "/m/more.srt"}));
    const auto subtitles = model.GetItem(uid).GetSubtitleStreamList();
    // The clip's own stream and the two distinct files make three.
    ASSERT_EQ(subtitles.size(), 3u);
    EXPECT_EQ(Ordane::Frontdoor::GetSourceFilePath(subtitles[1]), "/m/extra.srt");
    // Added files are offered, not chosen.
    EXPECT_EQ(model.GetItem(uid).GetEnabledSubtitleStreams().size(), 1u);
}

TEST_F(TranscoderModelTest, OutputNamesAreCheckedAndKeepTheOldNameWhenRefused)
{
    const std::string uid = Add("/m/orig.mkv");
    // The limit is 255 characters with the extension: 251 + 4 just fits, while 252 + 4 = 256 does
    // not. An extension already typed is not doubled, yet "my.clip" keeps its dot and still gets
    // one. The name with a null character is built with its length, because the literal alone
    // would end at the null and be the valid name "a".
    const struct {
        std::string name;
        std::string path;
    } cases[] = {
        {"clip", "/out/clip.mp4"},
        {"clip.mp4", "/out/clip.mp4"},
        {"my.clip", "/out/my.clip.mp4"},
        {std::string(251, 'x') + ".mp4", "/out/" + std::string(251, 'x') + ".mp4"},
        {"", "/out/orig.mp4"},
        {".", "/out/orig.mp4"},
        {"..", "/out/orig.mp4"},
        {"a/b", "/out/orig.mp4"},
        {std::string("a\0b", 3), "/out/orig.mp4"},
        {std::string(256, 'x'), "/out/orig.mp4"},
        // Too long once the extension is added.
        {std::string(252, 'x'), "/out/orig.mp4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the old name back first, so a refused name has to show "orig" and not what the case
        // before it left behind.
        model.SetDestinationFileNameForItem(uid, "orig");
        events.Clear();
        model.SetDestinationFileNameForItem(uid, c.name);
        EXPECT_EQ(model.GetItem(uid).GetDestinationFilePath(), c.path);
        // Accepted or refused, each attempt is reported once.
        EXPECT_EQ(events.Count("changed", uid), 1u);
    }
}

TEST_F(TranscoderModelTest, DestinationsFollowTheFolderOrTheSourceAndNeverTheSourceItself)
{
    const std::string mkv = Add("/m/clip.mkv");
    const std::string mp4 = Add("/m/movie.mp4");
    EXPECT_EQ(model.GetItem(mkv).GetDestinationFilePath(), "/out/clip.mp4");
    events.Clear();
    model.SetDestinationTheSameAsSource(true);
    EXPECT_TRUE(model.IsDestinationTheSameAsSource());
    // The source ends in ".mkv", so the output beside it has a name of its own and needs no
    // number.
    EXPECT_EQ(model.GetItem(mkv).GetDestinationFilePath(), "/m/clip.mp4");
    // Here the plain name would be the source file itself, hence the number.
    EXPECT_EQ(model.GetItem(mp4).GetDestinationFilePath(), "/m/movie (1).mp4");
    EXPECT_EQ(events.Count("changed", mp4), 1u);
    // A source name that fills NAME_MAX: its numbered name is shortened to fit, as the output file will be.
    const std::string longest = Add("/m/" + std::string(251, 'x') + ".mp4");
    // The numbered name fills the limit exactly: 247 + 4 for " (1)" + 4 for ".mp4" = 255.
    EXPECT_EQ(model.GetItem(longest).GetDestinationFilePath(), "/m/" + std::string(247, 'x') + " (1).mp4");
    model.RemoveItem(longest);
    model.SetDestinationTheSameAsSource(false);
    model.SetDestinationDirectoryPath("/elsewhere");
    EXPECT_EQ(model.GetDestinationDirectoryPath(), "/elsewhere");
    // In another folder the name no longer meets the source, so the number goes away again.
    EXPECT_EQ(model.GetItem(mp4).GetDestinationFilePath(), "/elsewhere/movie.mp4");
    model.UpdateGeneralPreset(nullptr);
    // The extension comes from the preset, so without one the bare title is left.
    EXPECT_EQ(model.GetItem(mp4).GetDestinationFilePath(), "/elsewhere/movie");
}

TEST_F(TranscoderModelTest, TheEffectivePresetIsCustomizedThenIndividualThenGeneral)
{
    const std::string follows = Add("/m/a.mkv");
    const std::string own = Add("/m/b.mkv", Mp3Preset("own"));
    EXPECT_EQ(model.GetItem(follows).GetIndividualPreset(), nullptr);
    EXPECT_EQ(model.GetItem(own).GetPreset()->GetId(), "own");
    // The item's own preset also decides the extension, although the general one makes mp4.
    EXPECT_EQ(model.GetItem(own).GetDestinationFilePath(), "/out/b.mp3");

    events.Clear();
    model.UpdateGeneralPreset(Mp4Preset("next"));
    EXPECT_EQ(model.GetItem(follows).GetPreset()->GetId(), "next");
    EXPECT_EQ(model.GetItem(follows).GetGeneralPreset()->GetId(), "next");
    EXPECT_EQ(model.GetItem(own).GetPreset()->GetId(), "own");
    // Only the item that follows the general preset is told; the other one's effective preset has
    // not changed.
    EXPECT_EQ(events.Count("preset", follows), 1u);
    EXPECT_EQ(events.Count("preset", own), 0u);

    model.UpdateCustomizedPresetForItem(own, Mp4Preset("custom"));
    EXPECT_EQ(model.GetItem(own).GetPreset()->GetId(), "custom");
    // The customized preset covers the individual one without replacing it, which is why resetting
    // can bring "own" back.
    EXPECT_EQ(model.GetItem(own).GetIndividualPreset()->GetId(), "own");
    model.ResetCustomizedPresetForItem(own);
    EXPECT_EQ(model.GetItem(own).GetPreset()->GetId(), "own");

    model.UpdateGeneralPreset(nullptr);
    EXPECT_EQ(model.GetItem(follows).GetPreset(), nullptr);
    // Without a preset there is nothing to calculate from, and the range is zero at both ends.
    EXPECT_EQ(GetTranscoderDataItemTotalOutputBitrate(model.GetItem(follows)), std::make_pair(0LL, 0LL));
}

TEST_F(TranscoderModelTest, TheTotalBitrateSumsTheEnabledStreamsAndIsNeverBelowAnyOfThem)
{
    const std::string uid = Add("/m/clip.mkv");
    // 1000000 for the video plus 128000 for the one enabled audio stream; the clip's second audio
    // stream is not enabled and does not count. Both rates are constant, so the ends of the range
    // meet.
    EXPECT_EQ(GetTranscoderDataItemTotalOutputBitrate(model.GetItem(uid)), std::make_pair(1128000LL, 1128000LL));
    model.DisableAllAudioStreamsForItem(uid);
    EXPECT_EQ(GetTranscoderDataItemTotalOutputBitrate(model.GetItem(uid)), std::make_pair(1000000LL, 1000000LL));

    // An automatic video bitrate is an estimate: a range, and the total covers its top.
    Property tree = Mp4Preset("auto")->GetProperty();
    // A reference into the tree, so the mode has to be changed before the new preset is created
    // from it.
    Property& codec = *tree.FindChild(Ordane::Conf::IPreset::KEY_STREAMS)
                           ->GetChild(0)
                           .FindChild(Ordane::Conf::IPreset::KEY_FILTER_VIDEO_CODEC);
    codec.SetChildT(Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE,
                    Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    const TranscoderModel::PresetPtr automatic = Ordane::Conf::Preset::Create(tree);
    model.UpdateCustomizedPresetForItem(uid, automatic);
    // The audio was switched off above and has to be back for the sum at the end.
    model.EnableAudioStreamForItem(uid, model.GetItem(uid).GetAudioStreamList()[0], true);
    const TranscoderDataItemInfo item = model.GetItem(uid);
    const auto total = GetTranscoderDataItemTotalOutputBitrate(item);
    // The same video stream reckoned alone, as the yardstick for the total.
    const auto video = Ordane::Frontdoor::CalculateBitrateRangeStream(item.GetEnabledVideoStreams()[0],
                                                                      automatic->GetProperty(),
                                                                      automatic->GetStreamDescription(0));
    EXPECT_LT(video.first, video.second);
    EXPECT_LE(total.first, total.second);
    EXPECT_GE(total.second, video.second);
    // The audio adds its constant 128000 to the top of the video's estimate.
    EXPECT_EQ(total.second, video.second + 128000);
}

// The size estimates take what the output lasts.
TEST_F(TranscoderModelTest, TheMediaDurationIsWhatTheCutKeepsAndAJoinsTheSumOfItsMembers)
{
    const std::string a = Add("/m/a.mkv");
    const std::string b = Add("/m/b.mkv");
    // Keeps 1200000 - 500000 = 700000 of the clip.
    model.UpdateGlobalEffectForItem(a, CutEntry(500000, 1200000));
    // A cut past the end keeps the rest.
    model.UpdateGlobalEffectForItem(b, CutEntry(1500000, 9000000));
    EXPECT_EQ(model.GetMediaDuration(a), 700000);
    // The clip ends at 2000000, before the cut does, so 2000000 - 1500000 = 500000 is left.
    EXPECT_EQ(model.GetMediaDuration(b), 500000);
    model.SetJoinModeEnabled(true);
    // The join adds up the cut lengths, 700000 + 500000.
    EXPECT_EQ(model.GetMediaDuration(model.GetJoinedItemUid()), 1200000);
    model.SelectItem(a, false);
    // An unchecked member leaves the join, and only b's 500000 remains.
    EXPECT_EQ(model.GetMediaDuration(model.GetJoinedItemUid()), 500000);
}

TEST_F(TranscoderModelTest, JoinModeSumsTheCheckedMembersAndAnswersAtOnce)
{
    const std::string a = Add("/m/a.mkv");
    const std::string b = Add("/m/b.mkv");
    const std::string c = Add("/m/c.mkv");
    // Leaves out the middle item, so the sums below must come from a and c.
    model.SelectItem(b, false);
    model.SetJoinModeEnabled(true);
    EXPECT_TRUE(model.IsJoinModeEnabled());
    const std::string joined = model.GetJoinedItemUid();
    TranscoderDataItemInfo item = model.GetItem(joined);
    EXPECT_EQ(item.GetUid(), joined);
    // Until it is given a name, the joined item takes its title from the first checked member, and
    // its streams as well.
    EXPECT_EQ(item.GetTitle(), "a");
    // Two checked clips of 2000000 each; the file sizes add up to 2000 in the same way.
    EXPECT_EQ(model.GetMediaDuration(joined), 4000000);
    EXPECT_EQ(item.GetSourceMetadata()->GetFileSize(), 2000);
    EXPECT_EQ(StreamIds(item.GetAudioStreamList()), StreamIds(model.GetItem(a).GetAudioStreamList()));

    events.Clear();
    model.SetDestinationFileNameForItem(joined, "whole");
    EXPECT_EQ(events.Count("changed", joined), 1u);
    // Now c is the first checked member and provides the streams, but the name given above stays.
    model.SelectItem(a, false);
    item = model.GetItem(joined);
    EXPECT_EQ(item.GetTitle(), "whole");
    EXPECT_EQ(item.GetDestinationFilePath(), "/out/whole.mp4");
    EXPECT_EQ(model.GetMediaDuration(joined), 2000000);
    EXPECT_EQ(StreamIds(item.GetAudioStreamList()), StreamIds(model.GetItem(c).GetAudioStreamList()));

    model.SetJoinModeEnabled(false);
    EXPECT_FALSE(model.IsJoinModeEnabled());
    // Outside join mode the uid no longer leads to an item, although it could be read a moment
    // ago.
    EXPECT_EQ(model.GetItem(joined).GetUid(), "");
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

TEST_F(TranscoderModelTest, StatusesAreSetForEveryItemOfASourcePath)
{
    const std::string a = Add("/m/same.mkv");
    const std::string b = Add("/m/same.mkv");
    const std::string other = Add("/m/other.mkv");
    events.Clear();
    // Two items may share a source file, and a status set by path has to reach both.
    model.SetStatusForPath("/m/same.mkv", Info::STATUS_EXPORTING);
    EXPECT_EQ(model.GetItem(a).GetStatus(), Info::STATUS_EXPORTING);
    EXPECT_EQ(model.GetItem(b).GetStatus(), Info::STATUS_EXPORTING);
    EXPECT_EQ(model.GetItem(other).GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(events.Count("changed", a), 1u);
    EXPECT_EQ(events.Count("changed", other), 0u);
}

TEST_F(TranscoderModelTest, AStatusForOneItemLeavesItsTwinsAndAConvertingItemAlone)
{
    const std::string a = Add("/m/same.mkv");
    const std::string b = Add("/m/same.mkv");
    const std::string converting = Add("/m/other.mkv");
    TranscoderDataItemInfo taken;
    ASSERT_TRUE(host.TakeItemForConversion(converting, taken));
    events.Clear();

    model.SetStatusForItem(a, Info::STATUS_EXPORTING);
    // The run decides how a converting item ends, so a status from elsewhere is refused.
    model.SetStatusForItem(converting, Info::STATUS_CONVERTED);
    // No such item, so neither a status nor an event results.
    model.SetStatusForItem("no such uid", Info::STATUS_EXPORTING);
    EXPECT_EQ(model.GetItem(a).GetStatus(), Info::STATUS_EXPORTING);
    EXPECT_EQ(model.GetItem(b).GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(model.GetItem(converting).GetStatus(), Info::STATUS_CONVERTING);
    EXPECT_EQ(events.Count("changed", a), 1u);
    EXPECT_EQ(events.Count("changed", b), 0u);
    // The refusal is reported too, so that a reader sees what the model holds.
    EXPECT_EQ(events.Count("changed", converting), 1u);
    EXPECT_EQ(events.Violations(), std::vector<std::string>());
}

TEST_F(TranscoderModelTest, AccelerationIsStoredAsCapabilityOrAsLastUsed)
{
    const std::string uid = Add("/m/clip.mkv");
    // The last argument chooses between two separate fields: false stores the capability, true
    // what was last used. The second call must therefore leave the first value alone.
    model.SetTranscodingAccelerationCapabilitiesForItem(uid, Info::ACCELERATION_CUDA, false);
    model.SetTranscodingAccelerationCapabilitiesForItem(uid, Info::ACCELERATION_IM_HW, true);
    EXPECT_EQ(model.GetItem(uid).GetTranscodingAccelerationCapabilities(), Info::ACCELERATION_CUDA);
    EXPECT_EQ(model.GetItem(uid).GetLastUsedTranscodingAccelerationCapabilities(), Info::ACCELERATION_IM_HW);
    model.SetLosslessConversionEnabled(true);
    EXPECT_TRUE(model.IsLosslessConversionEnabled());
}

// A run that stops an item the way the worker will: it reports the item stopped through the host.
class StoppingRun : public ITranscodingRun {
public:
    explicit StoppingRun(ITranscodingRunHost& host) : m_host(host) {}
    void StopItem(const std::string& uid) override
    {
        // Noted before the report, so the uid is on record whatever the model does in response.
        stopped.push_back(uid);
        // The report is made before StopItem returns, so by then the item is no longer converting.
        m_host.ReportItemStopped(uid);
    }
    std::vector<std::string> stopped;

private:
    ITranscodingRunHost& m_host;
};

TEST_F(TranscoderModelTest, TheRunsReportsReachTheItemsAndTheStatusWord)
{
    const std::string good = Add("/m/good.mkv");
    const std::string bad = Add("/m/bad.mkv");
    const std::string stopped = Add("/m/stopped.mkv");
    const std::string broken = Add("/m/open_failed.mkv");
    events.Clear();

    host.BeginTranscoding();
    EXPECT_TRUE(model.GetStatus() & TranscoderModel::Transcoding);
    EXPECT_EQ(events.Status(), model.GetStatus());
    TranscoderDataItemInfo taken;
    // An item whose analysis failed cannot be taken, nor can an unknown uid or, further down, one
    // that is already converting.
    EXPECT_FALSE(host.TakeItemForConversion(broken, taken));
    EXPECT_FALSE(host.TakeItemForConversion("unknown", taken));
    ASSERT_TRUE(host.TakeItemForConversion(good, taken));
    EXPECT_EQ(taken.GetUid(), good);
    EXPECT_EQ(taken.GetStatus(), Info::STATUS_CONVERTING);
    EXPECT_FALSE(host.TakeItemForConversion(good, taken));

    Ordane::Progress half;
    half.percent = 50;
    host.ReportItemProgress(good, half);
    EXPECT_EQ(model.GetItem(good).GetProgress().percent, 50);
    EXPECT_EQ(events.Count("progress", good), 1u);
    host.ReportTotalProgress(half);
    // The run reports the file it really wrote, and that path replaces the one the model had
    // worked out.
    host.ReportItemConverted(good, "/out/good (1).mp4");
    EXPECT_EQ(model.GetItem(good).GetStatus(), Info::STATUS_CONVERTED);
    EXPECT_EQ(model.GetItem(good).GetDestinationFilePath(), "/out/good (1).mp4");
    EXPECT_EQ(events.Count("complete", good), 1u);
    // Reports for an item that no longer converts count no more.
    host.ReportItemProgress(good, half);
    EXPECT_EQ(events.Count("progress", good), 1u);

    // Taken first, because reports count only for an item that is converting.
    ASSERT_TRUE(host.TakeItemForConversion(bad, taken));
    host.ReportItemFailed(bad, Ordane::Proc::ProcessingError(Ordane::Proc::ALL_ENCODERS_DISABLED, "mp3", "no encoder"),
                           Info::ACCELERATION_CUDA);
    const TranscoderDataItemInfo failed = model.GetItem(bad);
    EXPECT_EQ(failed.GetStatus(), Info::STATUS_TRANSCODING_FAILED);
    EXPECT_EQ(failed.GetErrorCode(), Ordane::Proc::ALL_ENCODERS_DISABLED);
    // The code can be read on the item itself or through its full error, and the two must agree.
    EXPECT_EQ(failed.GetProcessingError().GetErrorCode(), failed.GetErrorCode());
    EXPECT_EQ(failed.GetProcessingError().GetCodecID(), "mp3");
    EXPECT_EQ(failed.GetLastUsedTranscodingAccelerationCapabilities(), Info::ACCELERATION_CUDA);
    // The item has gone from ready to converting and then to failed, so at least two changes are
    // due.
    EXPECT_GE(events.Count("changed", bad), 2u);
    EXPECT_EQ(events.Count("complete", bad), 0u);

    ASSERT_TRUE(host.TakeItemForConversion(stopped, taken));
    host.ReportItemStopped(stopped);
    // A stopped item goes back to ready, so that it can be converted again, and is reported as
    // aborted rather than complete.
    EXPECT_EQ(model.GetItem(stopped).GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(events.Count("aborted", stopped), 1u);

    host.EndTranscoding(true, {"/out/good (1).mp4"});
    EXPECT_FALSE(model.GetStatus() & TranscoderModel::Transcoding);
    EXPECT_EQ(events.Status(), model.GetStatus());
    const auto lines = events.Events();
    // Counting from this line leaves out the status event from the beginning of the run. One
    // status event must follow, so observers hear of the completion before the Transcoding bit is
    // seen to go.
    const auto completed = std::find(lines.begin(), lines.end(), "allCompleted:ok ");
    ASSERT_NE(completed, lines.end());
    EXPECT_EQ(std::count(completed, lines.end(), "status "), 1);
    // A failed item may be converted again.
    EXPECT_TRUE(host.TakeItemForConversion(bad, taken));
}

// Reduces a plan to its uids, in plan order, for comparing with a plain list.
std::vector<std::string> PlannedUids(const TranscodingRunPlan& plan)
{
    std::vector<std::string> uids;
    for (const auto& item : plan.items)
        uids.push_back(item.uid);
    return uids;
}

TEST_F(TranscoderModelTest, ARunsPlanHoldsTheCheckedItemsToConvertInListOrderAndEveryFileOfTheList)
{
    const std::string cut = Add("/m/cut.mkv");
    const std::string unchecked = Add("/m/unchecked.mkv");
    const std::string broken = Add("/m/open_failed.mkv");
    const std::string own = Add("/m/own.mkv", Mp3Preset("own"));
    model.SelectItem(unchecked, false);
    model.AddGlobalEffectForItem(cut, CutEntry(500000, 1500000));
    model.AddExternalSubtitlesForItem(unchecked, {"/m/extra.srt"});
    // A watermark from a file of its own, so that the list of user files has to look beyond
    // sources and subtitles.
    const auto logo = SourceResult("/m/logo.png", 1, 0, 0).info;
    model.SetWatermarkStream(own, logo->GetStreamInfo(0, Ordane::Frontdoor::StreamInfoBase::TRANSCODING_MODE_TRANSCODE,
                                                      Ordane::Frontdoor::StreamInfoBase::s_efxEmpty));
    // Puts own ahead of cut, so that list order can be told from the order of adding.
    model.ReorderItems({own, cut});

    TranscodingRunPlan plan = host.PlanRun();
    EXPECT_FALSE(plan.join);
    // One item is unchecked and one failed to open, which leaves two.
    EXPECT_EQ(PlannedUids(plan), (std::vector<std::string>{own, cut}));
    ASSERT_EQ(plan.items.size(), 2u);
    EXPECT_EQ(plan.items[0].duration, 2000000);
    // The cut keeps 1500000 - 500000.
    EXPECT_EQ(plan.items[1].duration, 1000000);
    // Checked or not, converted or not.
    EXPECT_EQ(plan.userFiles, (std::vector<std::string>{"/m/cut.mkv", "/m/extra.srt", "/m/logo.png",
                                                        "/m/open_failed.mkv", "/m/own.mkv", "/m/unchecked.mkv"}));
    // Both planned items write to the same folder, which is named once.
    EXPECT_EQ(plan.destinationFolders, std::vector<std::string>{"/out"});

    // Outside a join an item needs a preset; a join's members take the general one, and without it there is none.
    const struct {
        std::string name;
        bool join;
        bool generalPreset;
        bool sameAsSource;
        std::vector<std::string> planned;
        std::vector<std::string> folders;
    } cases[] = {
        {"no general preset", false, false, false, {own}, {"/out"}},
        {"beside the sources", false, true, true, {own, cut}, {"/m"}},
        {"join", true, true, false, {own, cut}, {"/out"}},
        {"join without a general preset", true, false, false, {}, {}},
    };
    // Each case sets all three options anew, so nothing carries over from the case before. Without
    // a general preset only own can be converted, by its individual one. In a join that preset
    // does not help, and the plan has neither items nor folders.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        model.UpdateGeneralPreset(c.generalPreset ? Mp4Preset("general") : nullptr);
        model.SetJoinModeEnabled(c.join);
        model.SetDestinationTheSameAsSource(c.sameAsSource);
        plan = host.PlanRun();
        EXPECT_EQ(plan.join, c.join);
        EXPECT_EQ(plan.joinedUid, model.GetJoinedItemUid());
        EXPECT_EQ(PlannedUids(plan), c.planned);
        EXPECT_EQ(plan.destinationFolders, c.folders);
    }
    EXPECT_EQ(model.GetItem(broken).GetStatus(), Info::STATUS_OPEN_FAILED);
}

TEST_F(TranscoderModelTest, RemovingAConvertingItemStopsItFirst)
{
    StoppingRun run(host);
    host.SetTranscodingRun(&run);
    const std::string converting = Add("/m/a.mkv");
    const std::string ready = Add("/m/b.mkv");
    TranscoderDataItemInfo taken;
    ASSERT_TRUE(host.TakeItemForConversion(converting, taken));
    events.Clear();
    // This item is not converting, so the run must not be asked to stop it.
    model.RemoveItem(ready);
    model.RemoveItem(converting);
    EXPECT_EQ(run.stopped, std::vector<std::string>{converting});
    // The stop is reported before the removal, so observers still know the item when they hear
    // that it was aborted. The status follows last, when the list has become empty.
    EXPECT_EQ(events.Events(), (std::vector<std::string>{"removed " + ready, "aborted " + converting,
                                                         "removed " + converting, "status "}));
    // The run is a local object, so the host must let go of it before the test ends.
    host.SetTranscodingRun(nullptr);

    // With no run there is nothing to stop.
    const std::string orphan = Add("/m/c.mkv");
    ASSERT_TRUE(host.TakeItemForConversion(orphan, taken));
    // Still marked as converting, yet the removal has to succeed without waiting for a report that
    // nobody would send.
    model.RemoveItem(orphan);
    EXPECT_TRUE(model.GetItemUids().empty());
}

TEST_F(TranscoderModelManualAnalysisTest, ADVDBecomesOneItemOnceItOpensAndAFailureIsCalledBack)
{
    std::vector<std::string> failures;
    const auto onFailure = [&failures](const std::string& folder) { failures.push_back(folder); };
    model.AddDVD("/d/MOVIE/VIDEO_TS", "", nullptr, onFailure, {}, {});
    model.AddDVD("/d/EMPTY", "", nullptr, onFailure, {}, {});
    // Unlike a file, a folder is not listed while its analysis is pending, and no event is sent
    // either.
    EXPECT_TRUE(model.GetItemUids().empty());
    EXPECT_TRUE(events.Events().empty());

    // The failed folder goes to the callback and never becomes an item.
    analyser->Answer(KeyOf("/d/EMPTY"), FailedResult(ExtractionResult::STATUS_OPEN_FAILED));
    EXPECT_EQ(failures, std::vector<std::string>{"/d/EMPTY"});
    EXPECT_TRUE(model.GetItemUids().empty());

    analyser->Answer(KeyOf("/d/MOVIE/VIDEO_TS"), SourceResult("/d/MOVIE/VIDEO_TS", 1, 1, 0, 2500000));
    const auto uids = model.GetItemUids();
    ASSERT_EQ(uids.size(), 1u);
    EXPECT_EQ(events.Count("added", uids[0]), 1u);
    const TranscoderDataItemInfo dvd = model.GetItem(uids[0]);
    EXPECT_TRUE(dvd.IsDVD());
    // The title is taken from the folder above VIDEO_TS, and the output name follows it.
    EXPECT_EQ(dvd.GetTitle(), "MOVIE");
    EXPECT_EQ(dvd.GetStatus(), Info::STATUS_READY);
    EXPECT_EQ(model.GetMediaDuration(uids[0]), 2500000);
    EXPECT_EQ(dvd.GetDestinationFilePath(), "/out/MOVIE.mp4");
    // Still only the failure from before: success does not call back.
    EXPECT_EQ(failures.size(), 1u);
}

TEST(CalculateBitrateRangeStreamTest, EachModeGivesItsRange)
{
    const auto source = SourceResult("/m/a.mkv", 1, 1, 0);
    const auto video = source.info->GetStreamInfo(0, Ordane::Frontdoor::StreamInfoBase::TRANSCODING_MODE_TRANSCODE,
                                                  Ordane::Frontdoor::StreamInfoBase::s_efxEmpty);
    // The same stream as above in copy mode, where the codec settings must not matter.
    const auto copied = source.info->GetStreamInfo(0, Ordane::Frontdoor::StreamInfoBase::TRANSCODING_MODE_COPY,
                                                   Ordane::Frontdoor::StreamInfoBase::s_efxEmpty);
    const auto audio = source.info->GetStreamInfo(1, Ordane::Frontdoor::StreamInfoBase::TRANSCODING_MODE_TRANSCODE,
                                                  Ordane::Frontdoor::StreamInfoBase::s_efxEmpty);
    // Builds the description of one stream with a codec entry under the given key. An empty mode
    // leaves out the bitrate as well, as for codecs whose rate follows from the format.
    const auto description = [](const std::string& key, const std::string& codecId, const std::string& mode,
                                long long bitrate) {
        Property stream(Ordane::Conf::IPreset::KEY_STREAM);
        Property& codec = stream.SetChild(key);
        codec.SetChildT(Ordane::Conf::IFormatCodec::TAG_CODEC_ID, codecId);
        if (!mode.empty()) {
            codec.SetChildT(Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE, mode);
            codec.SetChildT(Ordane::Conf::IFormatCodec::TAG_BITRATE, bitrate);
        }
        return stream;
    };
    const std::string videoKey = Ordane::Conf::IPreset::KEY_FILTER_VIDEO_CODEC;
    const std::string audioKey = Ordane::Conf::IPreset::KEY_FILTER_AUDIO_CODEC;
    const std::string cbr = Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE_CBR;
    const std::string automatic = Ordane::Conf::IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO;
    // The source: 320x240 at 25 fps, 800 kbps; stereo AAC at 48 kHz, 128 kbps.
    const long long scaled =
        static_cast<long long>(8000000.0 * static_cast<double>(320 * 240) * 25.0 / (1920.0 * 1080.0 * 30.0));
    // The value scaled above is 8000000 x 76800 x 25 / 62208000, cut to 246913, so the automatic
    // video range runs from 185184 to 246913. Automatic audio works alike: 160000 x 75 / 100 =
    // 120000. Copied and lossless video both give the source's 800000, whatever the description
    // asks for. PCM is 48000 samples x 16 bits x 2 channels = 1536000. GIF has 320 x 240 x 25 =
    // 1920000 pixels a second, which gives 576000 to 3840000.
    const struct {
        std::string name;
        boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> source;
        Property description;
        // Lowest and highest bitrate expected, equal where the rate is fixed.
        std::pair<long long, long long> range;
    } cases[] = {
        {"constant", video, description(videoKey, "h264", cbr, 2000000), {2000000, 2000000}},
        {"copied", copied, description(videoKey, "h264", cbr, 2000000), {800000, 800000}},
        {"automatic video", video, description(videoKey, "h264", automatic, 8000000), {scaled * 75 / 100, scaled}},
        {"automatic audio", audio, description(audioKey, "aac", automatic, 160000), {120000, 160000}},
        {"lossless", video, description(videoKey, "ffv1", "", 0), {800000, 800000}},
        {"pcm", audio, description(audioKey, "pcm_s16le", "", 0), {1536000, 1536000}},
        // 0.3 to 2 bits per pixel of each picture.
        {"gif", video, description(videoKey, "gif", "", 0), {320 * 240 * 25 * 3 / 10, 320 * 240 * 25 * 2}},
        {"null source", nullptr, description(videoKey, "h264", cbr, 1), {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The preset passed is a bare property without streams, so the expected range has to come
        // from the source and the stream's description.
        EXPECT_EQ(Ordane::Frontdoor::CalculateBitrateRangeStream(c.source, Property("preset"), c.description),
                  c.range);
    }
}

} // namespace
