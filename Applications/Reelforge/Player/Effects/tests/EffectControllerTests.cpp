/*
 * Tests how the controller keeps edits apart from the model until Apply, Cancel or a new selection
 * settles them. Pending effect lists and captions are placed in the controller by hand; the tests
 * then check three things: what GetItem answers, what the model holds, and which signals went out
 * in which order. Effect lists are gone after a successful Apply, a Cancel or the loss of their
 * item's selection, whereas captions outlast both an Apply and a selection change. Since the logs
 * are compared as whole lists in most tests, an added, missing or reordered signal fails them.
 */
#include <algorithm>
#include <list>
#include <ostream>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Sdk/Mintworks/CaptionsGenerator.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/LogRecorder.h"

using Ordane::Core::Property;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::ColorBalance;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::CutEntry;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::Mp3Preset;
using Ordane::Testing::Mp4Preset;
using Ordane::Testing::RotateEffect;
using Ordane::Testing::TwoVideoPreset;
using Ordane::Testing::Watermark;

namespace {

typedef std::vector<std::string> Log;

// Sets the text alone; the other fields keep the generator's defaults, which are announced as
// "#ffffff" for the fill and "#000000" for the outline.
Property Captions(const QString& text)
{
    CaptionsGenerator generator;
    generator.text = text;
    return generator.GetSettings();
}

// Every getter of the two items answers alike; the video effect lists only when asked.
void ExpectSameItem(const TranscoderDataItemInfo& actual, const TranscoderDataItemInfo& expected,
                    bool sameVideoEffects)
{
    EXPECT_EQ(actual.GetUid(), expected.GetUid());
    EXPECT_EQ(actual.GetTitle(), expected.GetTitle());
    EXPECT_EQ(actual.GetStatus(), expected.GetStatus());
    EXPECT_EQ(actual.GetProgress(), expected.GetProgress());
    EXPECT_EQ(actual.GetSourcePath(), expected.GetSourcePath());
    EXPECT_EQ(actual.GetDestinationFilePath(), expected.GetDestinationFilePath());
    EXPECT_EQ(actual.IsDVD(), expected.IsDVD());
    EXPECT_EQ(actual.GetSourceMetadata(), expected.GetSourceMetadata());
    EXPECT_EQ(actual.GetPreset(), expected.GetPreset());
    EXPECT_EQ(actual.GetIndividualPreset(), expected.GetIndividualPreset());
    EXPECT_EQ(actual.GetGeneralPreset(), expected.GetGeneralPreset());
    EXPECT_EQ(actual.GetVideoStreamList(), expected.GetVideoStreamList());
    EXPECT_EQ(actual.GetAudioStreamList(), expected.GetAudioStreamList());
    EXPECT_EQ(actual.GetSubtitleStreamList(), expected.GetSubtitleStreamList());
    EXPECT_EQ(actual.GetEnabledVideoStreams(), expected.GetEnabledVideoStreams());
    EXPECT_EQ(actual.GetEnabledAudioStreams(), expected.GetEnabledAudioStreams());
    EXPECT_EQ(actual.GetEnabledSubtitleStreams(), expected.GetEnabledSubtitleStreams());
    // Compares the outcome with the flag, so false does not mean "ignore": the two lists must then
    // really differ.
    EXPECT_EQ(actual.GetVideoEffectList() == expected.GetVideoEffectList(), sameVideoEffects);
    EXPECT_EQ(actual.GetGlobalEffectList(), expected.GetGlobalEffectList());
    EXPECT_EQ(actual.GetCaptionsSettings(), expected.GetCaptionsSettings());
    EXPECT_EQ(actual.GetWatermarkStream(), expected.GetWatermarkStream());
    EXPECT_EQ(actual.IsSelected(), expected.IsSelected());
    EXPECT_EQ(actual.GetTranscodingAccelerationCapabilities(), expected.GetTranscodingAccelerationCapabilities());
    EXPECT_EQ(actual.GetLastUsedTranscodingAccelerationCapabilities(),
              expected.GetLastUsedTranscodingAccelerationCapabilities());
    EXPECT_EQ(actual.GetErrorCode(), expected.GetErrorCode());
}

// One item with a stored rotation, a cut and captions.
class EffectControllerItemSourceTest : public EffectControllerTest {
protected:
    // The rotation is a video effect and the cut a global one, which lets the tests tell the list
    // that a pending entry replaces from the one it leaves alone. AddVideo takes no captions, so
    // they are set afterwards.
    EffectControllerItemSourceTest()
        : uid(AddVideo("/m/clip.mkv", Mp4Preset("mp4"), kDuration, {AppliedEffects({RotateEffect(90, false)})},
                       {CutEntry(1000000, 5000000)}))
    {
        model.SetCaptionsSettingsForItem(uid, Captions("stored"));
    }

    const std::string uid;
};

TEST_F(EffectControllerItemSourceTest, WithoutPendingEntryAnswersTheModelsSnapshot)
{
    // With a second item in the model, the count is 2 and the answer has to be picked by uid.
    AddVideo("/m/other.mkv", Mp4Preset("mp4"));
    ExpectSameItem(controller.GetItem(uid), model.GetItem(uid), true);
    // An unknown uid does not throw; it gives an item whose uid is empty.
    EXPECT_TRUE(controller.GetItem("unknown").GetUid().empty());
    EXPECT_EQ(controller.GetItemCount(), 2u);
    EXPECT_EQ(controller.GetItemCount(), model.GetItemCount());
}

TEST_F(EffectControllerItemSourceTest, APendingListReplacesOnlyTheVideoEffects)
{
    std::vector<Property>* pending = controller.OpenPendingEffects(uid);
    ASSERT_NE(pending, nullptr);
    // A newly opened list starts as a copy of the stored one, so an edit adds to the item's
    // effects and does not begin from nothing.
    EXPECT_EQ(*pending, model.GetItem(uid).GetVideoEffectList());
    // The pointer leads to the controller's own list, so this edit shows in GetItem without a
    // further call.
    pending->push_back(Watermark(40, "/p/logo.png", true));
    controller.StorePendingCaptions(uid, Captions("pending"));
    controller.ChangeTranscodingRange(uid, 2000000, 3000000);

    const TranscoderDataItemInfo item = controller.GetItem(uid);
    // The model is read after the range change, so the new cut is on both sides; the video effects
    // are the one thing that must differ.
    ExpectSameItem(item, model.GetItem(uid), false);
    EXPECT_EQ(item.GetVideoEffectList(), *pending);
    // The trim range is the model's, written at once; the captions wait for Apply.
    EXPECT_EQ(item.GetGlobalEffectList(), std::vector<Property>{CutEntry(2000000, 3000000)});
    EXPECT_EQ(item.GetCaptionsSettings(), Captions("stored"));
}

TEST_F(EffectControllerItemSourceTest, AnEmptyPendingListGivesNoVideoEffects)
{
    // An empty pending list is an edit in its own right, the removal of all effects, and must not
    // be taken for "nothing pending", which would bring the stored rotation back.
    controller.OpenPendingEffects(uid)->clear();
    EXPECT_TRUE(controller.GetItem(uid).GetVideoEffectList().empty());
    EXPECT_FALSE(model.GetItem(uid).GetVideoEffectList().empty());
}

TEST_F(EffectControllerItemSourceTest, NoPendingListOpensForTheEmptyOrAnUnknownUid)
{
    EXPECT_FALSE(apply.isEnabled());
    EXPECT_EQ(controller.OpenPendingEffects(""), nullptr);
    EXPECT_EQ(controller.OpenPendingEffects("unknown"), nullptr);
    EXPECT_FALSE(apply.isEnabled());
    // Opening the list is what enables Apply: clearing the vector through the pointer cannot
    // notify anyone.
    controller.OpenPendingEffects(uid)->clear();
    EXPECT_TRUE(apply.isEnabled());
    // A second opening keeps the edits made.
    EXPECT_TRUE(controller.OpenPendingEffects(uid)->empty());
}

// Two items with stored effects, one without.
class EffectControllerApplyTest : public EffectControllerTest {
protected:
    EffectControllerApplyTest()
        : first(AddVideo("/m/first.mkv", Mp4Preset("mp4"), kDuration,
                         {AppliedEffects({RotateEffect(90, false)}), Watermark(10, "/p/a.png", false)})),
          second(AddVideo("/m/second.mkv", Mp4Preset("mp4"))),
          log(controller)
    {
        // Notes the state of the apply action at the moment of the signal, because after the
        // trigger it can no longer be seen.
        QObject::connect(&controller, &EffectController::AllEffectsApplied,
                         [this] { applyEnabledWhenAnnounced.push_back(apply.isEnabled()); });
    }

    const std::string first;
    const std::string second;
    ControllerLog log;
    std::vector<bool> applyEnabledWhenAnnounced;
};

TEST_F(EffectControllerApplyTest, WritesEveryPendingListAndEveryPendingCaptionsEntry)
{
    const std::vector<Property> firstList = {Watermark(60, "/p/b.png", true)};
    // Two entries of the same kind, one with an empty array: the list must arrive as it is,
    // neither merged nor tidied.
    const std::vector<Property> secondList = {AppliedEffects({ColorBalance(30)}), AppliedEffects({})};
    *controller.OpenPendingEffects(first) = firstList;
    *controller.OpenPendingEffects(second) = secondList;
    controller.StorePendingCaptions(second, Captions("hello"));
    ASSERT_TRUE(apply.isEnabled());

    apply.trigger();

    EXPECT_EQ(model.GetItem(first).GetVideoEffectList(), firstList);
    EXPECT_EQ(model.GetItem(second).GetVideoEffectList(), secondList);
    EXPECT_EQ(model.GetItem(second).GetCaptionsSettings(), Captions("hello"));
    // The first item had no captions pending, so Apply leaves its captions settings alone.
    EXPECT_EQ(model.GetItem(first).GetCaptionsSettings(), Property(""));
    EXPECT_EQ(log.entries, Log{"AllEffectsApplied"});
    // The signal goes out while Apply is still enabled; the action is disabled after it. A handler
    // that reads the action sees the old state.
    EXPECT_EQ(applyEnabledWhenAnnounced, std::vector<bool>{true});
    EXPECT_FALSE(apply.isEnabled());
    ExpectSameItem(controller.GetItem(first), model.GetItem(first), true);

    // The captions stay pending: the next Apply, with no list pending, writes them again.
    model.SetCaptionsSettingsForItem(second, Captions("changed elsewhere"));
    controller.ApplyEffect();
    EXPECT_EQ(model.GetItem(second).GetCaptionsSettings(), Captions("hello"));
    // The first item's list was dropped by the first Apply, so the second one leaves its stored
    // effects as they are.
    EXPECT_EQ(model.GetItem(first).GetVideoEffectList(), firstList);
    EXPECT_EQ(log.entries, (Log{"AllEffectsApplied", "AllEffectsApplied"}));
}

TEST_F(EffectControllerApplyTest, AnItemRemovedWithPendingEditsIsSkippedAndDroppedAtTheNextSelection)
{
    *controller.OpenPendingEffects(first) = {};
    model.RemoveItem(first);
    // The removed item is named in the selection, but the model no longer knows it, so its pending
    // list goes just as for an item left out.
    controller.ChangeSelectedItems({first, second});
    // The two signals for the dropped list come before the new selection is announced, and that
    // names just the item still in the model.
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + first, "AdjustVideo " + first + " 0 empty",
                                "SelectedItemsChanged " + second}));

    *controller.OpenPendingEffects(second) = {};
    model.RemoveItem(second);
    log.entries.clear();
    // No selection change comes between the removal and this call, so Apply itself meets a pending
    // list without an item. It passes over it and still announces the end.
    EXPECT_NO_THROW(controller.ApplyEffect());
    EXPECT_EQ(log.entries, Log{"AllEffectsApplied"});
    EXPECT_EQ(model.GetItemCount(), 0u);
}

// The effect action that is checked when Cancel is triggered. Adjust has a value of its own
// because it brings extra signals.
enum class Checked { None, Rotate, Adjust };

struct CancelRow {
    const char* label;
    Checked checked;
};

class EffectControllerCancelTest : public EffectControllerApplyTest,
                                   public ::testing::WithParamInterface<CancelRow> {};

TEST_P(EffectControllerCancelTest, DropsEveryPendingEditAndFoldsTheOpenPageAway)
{
    QAction* const checked = GetParam().checked == Checked::Rotate   ? &rotate
                             : GetParam().checked == Checked::Adjust ? &adjust
                                                                     : nullptr;
    if (checked)
        checked->setChecked(true);
    // A spy needs a real action to watch, so the row without a checked one watches rotate and
    // expects a count of 0.
    QSignalSpy triggered(checked ? checked : &rotate, &QAction::triggered);
    // Opened in the other order: the signals follow the uids' order.
    *controller.OpenPendingEffects(second) = {};
    *controller.OpenPendingEffects(first) = {};
    controller.StorePendingCaptions(first, Captions("dropped"));

    cancel.trigger();

    Log expected;
    std::vector<std::string> uids = {first, second};
    // The tests do not rely on the uids being handed out in rising order, so the expectation is
    // sorted by uid.
    std::sort(uids.begin(), uids.end());
    for (const std::string& uid : uids)
        expected.push_back("VisibleChangesApplied " + uid);
    // With the adjust page open, the neutral balances follow in a second round, after the last
    // VisibleChangesApplied. When a selection drops lists, the two signals alternate item by item
    // instead.
    if (GetParam().checked == Checked::Adjust) {
        for (const std::string& uid : uids)
            expected.push_back("AdjustVideo " + uid + " 0 empty");
    }
    EXPECT_EQ(log.entries, expected);
    // The open page is closed by one trigger of its own action, so whatever listens to triggered
    // sees it as it would a click; with nothing checked, rotate stays quiet.
    EXPECT_EQ(triggered.count(), checked ? 1 : 0);
    EXPECT_EQ(group.checkedAction(), nullptr);
    EXPECT_FALSE(apply.isEnabled());
    ExpectSameItem(controller.GetItem(first), model.GetItem(first), true);
    ExpectSameItem(controller.GetItem(second), model.GetItem(second), true);

    // Nothing is left for Apply to write.
    controller.ApplyEffect();
    EXPECT_EQ(model.GetItem(first).GetCaptionsSettings(), Property(""));
    // Still the rotation entry and the watermark that the fixture stored; the empty pending list
    // was not written.
    EXPECT_EQ(model.GetItem(first).GetVideoEffectList().size(), 2u);
}

// GoogleTest finds this overload by the type of the argument; without it a failing row would be
// printed as raw bytes.
void PrintTo(const CancelRow& row, std::ostream* out)
{
    *out << row.label;
}

const CancelRow kCancelRows[] = {
    {"NothingChecked", Checked::None},
    {"RotateChecked", Checked::Rotate},
    {"AdjustChecked", Checked::Adjust},
};

// The label becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, EffectControllerCancelTest, ::testing::ValuesIn(kCancelRows),
                         [](const ::testing::TestParamInfo<CancelRow>& info) { return info.param.label; });

// No page is open, so Reset has no effect to neutralise and goes straight on to Apply. The pending
// empty list is written and takes the place of the two stored entries.
TEST_F(EffectControllerApplyTest, ResetWithNothingCheckedOnlyApplies)
{
    *controller.OpenPendingEffects(first) = {};

    reset.trigger();

    EXPECT_TRUE(model.GetItem(first).GetVideoEffectList().empty());
    EXPECT_EQ(log.entries, Log{"AllEffectsApplied"});
    EXPECT_FALSE(apply.isEnabled());
}

// Nothing is selected here, so no item changes, yet the open page is still told the neutral values
// and an Apply follows. The double space in the expected entry is the empty path.
TEST_F(EffectControllerApplyTest, ResetKeepsTheOpenPageOpen)
{
    watermark.setChecked(true);
    reset.trigger();
    EXPECT_EQ(group.checkedAction(), &watermark);
    // The page is told the neutral watermark.
    EXPECT_EQ(log.entries, (Log{"Watermark 100  false", "AllEffectsApplied"}));
}

// A write that fails inside Apply reached from the Apply action: logged, shown, and the pending edits stay.
TEST_F(EffectControllerApplyTest, AFailedWriteIsLoggedAndShownAndKeepsThePendingEdits)
{
    std::vector<QString> alerts;
    ModalAlertAnswerer answerer(Ordane::Testing::RecordAlertAndAnswerOk(alerts), nullptr);
    // The alert is modal and would hold up the trigger below; the filter on the application
    // records its text and answers OK.
    qApp->installEventFilter(&answerer);
    *controller.OpenPendingEffects(first) = {};
    controller.failingWrites.insert(first);
    LogRecorder errors(google::GLOG_ERROR);

    // The exception must end inside the controller: it may not leave a slot and travel through Qt.
    EXPECT_NO_THROW(apply.trigger());

    // Taken off before the first ASSERT, which may leave the test early.
    qApp->removeEventFilter(&answerer);
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("The effect controller could not apply the effects"), std::string::npos);
    EXPECT_NE(errors.Messages()[0].find("scripted write failure"), std::string::npos);
    EXPECT_EQ(alerts, std::vector<QString>{"The effect could not be changed."});
    EXPECT_TRUE(log.entries.empty());
    EXPECT_TRUE(apply.isEnabled());
    // GetItem still answers the pending empty list, so the user's edit is visible and not lost.
    EXPECT_TRUE(controller.GetItem(first).GetVideoEffectList().empty());

    controller.failingWrites.clear();
    // The same pending edit is now written with no new edit made, so a failed Apply can simply be
    // repeated.
    apply.trigger();
    EXPECT_TRUE(model.GetItem(first).GetVideoEffectList().empty());
    EXPECT_EQ(log.entries, Log{"AllEffectsApplied"});
}

// Four items: a video converted to video, the same with an audio-only preset, an audio source, a video with a
// preset of two video descriptions; the first carries two colour balances, the second one.
class EffectControllerSelectionTest : public EffectControllerTest {
protected:
    // The two balances of the first item, 10 and 20, have a rotation between them; the later one,
    // 20, is the one announced. The second item's 30 must not appear, since its preset converts no
    // video.
    EffectControllerSelectionTest()
        : video(AddVideo("/m/video.mkv", Mp4Preset("mp4"), kDuration,
                         {AppliedEffects({ColorBalance(10), RotateEffect(90, false), ColorBalance(20)})})),
          audioPreset(
              AddVideo("/m/audio_preset.mkv", Mp3Preset("mp3"), kDuration, {AppliedEffects({ColorBalance(30)})})),
          audioSource(AddAudio("/m/sound.m4a", Mp4Preset("mp4"))),
          twoVideo(AddVideo("/m/two.mkv", TwoVideoPreset())),
          log(controller)
    {
    }

    // Asks that all four actions agree. In a mixed state both true and false get the answer false,
    // so a single action left behind is noticed.
    bool EffectActionsEnabled(bool enabled) const
    {
        return rotate.isEnabled() == enabled && captions.isEnabled() == enabled && watermark.isEnabled() == enabled &&
               adjust.isEnabled() == enabled;
    }

    const std::string video;
    const std::string audioPreset;
    const std::string audioSource;
    const std::string twoVideo;
    ControllerLog log;
};

TEST_F(EffectControllerSelectionTest, ListsTheEditableItemsOnceAndAnnouncesTheirStoredColourBalance)
{
    QSignalSpy selected(&controller, &EffectController::SelectedItemsChanged);
    // The log shows just the brightness; this spy keeps the whole property for comparison.
    QSignalSpy balances(&controller,
                        qOverload<const std::string&, const Property&>(&EffectController::AdjustVideoSettingsChanged));
    *controller.OpenPendingEffects(video) = {AppliedEffects({ColorBalance(99)})};

    // Mixes one item named twice, an unknown and an empty uid, and two items without converted
    // video. What remains is the two-video item and then the video, each once, in the order of
    // first mention.
    controller.ChangeSelectedItems({twoVideo, audioSource, video, "unknown", audioPreset, video, ""});

    EXPECT_TRUE(EffectActionsEnabled(true));
    // The stored balances, never the pending one.
    EXPECT_EQ(log.entries, (Log{"SelectedItemsChanged " + twoVideo + " " + video, "AdjustVideo " + video + " 20"}));
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(qvariant_cast<std::list<std::string>>(selected[0][0]), (std::list<std::string>{twoVideo, video}));
    ASSERT_EQ(balances.count(), 1);
    EXPECT_EQ(qvariant_cast<Property>(balances[0][1]), ColorBalance(20));
    // The item is still selected, so its pending balance of 99 survives although the stored 20 was
    // announced.
    EXPECT_EQ(controller.GetItem(video).GetVideoEffectList(),
              std::vector<Property>{AppliedEffects({ColorBalance(99)})});
}

// One selection change over a set of pending lists. Each index in pending is also in dropped or in
// kept: kept if the selection names it, whether or not the item can take effects.
struct SelectionRow {
    const char* label;
    std::vector<int> pending;   // items (0 video, 1 audio preset, 2 audio source, 3 two video) with a pending list
    std::vector<int> selection;
    bool editable;              // the effect actions end enabled
    std::vector<int> dropped;   // pending lists dropped, in uid order
    std::vector<int> kept;
};

void PrintTo(const SelectionRow& row, std::ostream* out)
{
    *out << row.label;
}

class EffectControllerSelectionRowTest : public EffectControllerSelectionTest,
                                         public ::testing::WithParamInterface<SelectionRow> {
protected:
    std::string Uid(int index) const
    {
        // The uids exist once the fixture has added its items, so the static table names items by
        // index and this turns them into uids.
        return std::vector<std::string>{video, audioPreset, audioSource, twoVideo}[static_cast<std::size_t>(index)];
    }
};

TEST_P(EffectControllerSelectionRowTest, KeepsThePendingListsOfTheItemsStillSelected)
{
    const SelectionRow& row = GetParam();
    for (int index : row.pending)
        *controller.OpenPendingEffects(Uid(index)) = {};
    controller.StorePendingCaptions(video, Captions("kept"));
    // setChecked does not emit triggered, so what the spy counts comes from the selection change.
    rotate.setChecked(true);
    QSignalSpy triggered(&rotate, &QAction::triggered);
    std::list<std::string> selection;
    for (int index : row.selection)
        selection.push_back(Uid(index));

    controller.ChangeSelectedItems(selection);

    std::vector<std::string> dropped;
    for (int index : row.dropped)
        dropped.push_back(Uid(index));
    // The controller drops lists in the order of the uids, which need not be that of the indexes.
    std::sort(dropped.begin(), dropped.end());
    Log expected;
    for (const std::string& uid : dropped) {
        expected.push_back("VisibleChangesApplied " + uid);
        expected.push_back("AdjustVideo " + uid + " 0 empty");
    }
    std::string announced = "SelectedItemsChanged";
    // Indexes 0 and 3 are the items that can take effects; they are announced in the order
    // selected, not in uid order.
    for (int index : row.selection) {
        if (index == 0 || index == 3)
            announced += " " + Uid(index);
    }
    expected.push_back(announced);
    // Of the two editable items just the video has a stored balance, so it alone adds an entry,
    // after the selection's own.
    if (std::count(row.selection.begin(), row.selection.end(), 0))
        expected.push_back("AdjustVideo " + video + " 20");
    EXPECT_EQ(log.entries, expected);
    EXPECT_TRUE(EffectActionsEnabled(row.editable));
    // With no editable item left, the open rotate page is closed by one trigger; otherwise it
    // stays open and no trigger is sent.
    EXPECT_EQ(group.checkedAction(), row.editable ? &rotate : nullptr);
    EXPECT_EQ(triggered.count(), row.editable ? 0 : 1);
    for (int index : row.kept)
        EXPECT_TRUE(controller.GetItem(Uid(index)).GetVideoEffectList().empty()) << index;
    // With its pending list gone, the item answers with the model's effects again.
    for (const std::string& uid : dropped)
        EXPECT_EQ(controller.GetItem(uid).GetVideoEffectList(), model.GetItem(uid).GetVideoEffectList());
    // Dropping lists leaves Apply as it was, and the captions pending.
    EXPECT_TRUE(apply.isEnabled());
    // The captions belong to the video and are written even in the rows that no longer select it.
    controller.ApplyEffect();
    EXPECT_EQ(model.GetItem(video).GetCaptionsSettings(), Captions("kept"));
}

// In the third row items 0, 1 and 3 have lists and 1 and 2 are selected. The lists of 0 and 3 are
// dropped; item 1 keeps its own although its preset converts no video. As neither selected item
// can take effects, the actions are disabled and the rotate page closes.
const SelectionRow kSelectionRows[] = {
    {"EditableItemsKeepTheirLists", {0, 3}, {3, 0}, true, {}, {0, 3}},
    {"AnItemLeftLosesItsList", {0, 1}, {1, 3}, true, {0}, {1}},
    {"OnlyItemsWithoutVideoCloseThePage", {0, 1, 3}, {1, 2}, false, {0, 3}, {1}},
    {"AnEmptySelectionDropsEverything", {0, 2}, {}, false, {0, 2}, {}},
};

INSTANTIATE_TEST_SUITE_P(Rows, EffectControllerSelectionRowTest, ::testing::ValuesIn(kSelectionRows),
                         [](const ::testing::TestParamInfo<SelectionRow>& info) { return info.param.label; });

TEST_F(EffectControllerSelectionTest, AnItemsChangeReadsTheSelectionAgainOnlyWhenItIsSelected)
{
    controller.ChangeSelectedItems({audioPreset, video});
    log.entries.clear();

    // This item could take effects but is not selected, so the controller stays silent.
    controller.UpdateAvailableEffectsForItem(twoVideo);
    controller.UpdateAvailableEffectsForItem("");
    EXPECT_TRUE(log.entries.empty());

    // The item that could take effects no longer can: its video is not converted.
    model.DisableAllVideoStreamsForItem(video);
    // The change in the model does not reach the controller by itself; this call makes it read the
    // selection again.
    controller.UpdateAvailableEffectsForItem(video);
    // The other selected item has an audio preset, so the announced list is empty and no balance
    // follows.
    EXPECT_EQ(log.entries, Log{"SelectedItemsChanged"});
    EXPECT_TRUE(EffectActionsEnabled(false));
}

// The playing item's stored settings reach the panels.
class EffectControllerPlayingItemTest : public EffectControllerTest {
protected:
    EffectControllerPlayingItemTest() : log(controller) {}

    ControllerLog log;
};

TEST_F(EffectControllerPlayingItemTest, AnnouncesTheStoredRangeRotationWatermarkAndCaptions)
{
    // Two rotations with a balance between them: both rotations are announced, in stored order,
    // while the balance is not part of what a playing item sends.
    const std::string uncut = AddVideo(
        "/m/uncut.mkv", Mp4Preset("mp4"), kDuration,
        {AppliedEffects({RotateEffect(90, false), ColorBalance(10), RotateEffect(-90, true)}),
         Watermark(40, "/p/logo.png", true)});
    const std::string cut =
        AddVideo("/m/cut.mkv", Mp4Preset("mp4"), kDuration, {}, {CutEntry(1500000, 7000000)});
    model.SetCaptionsSettingsForItem(cut, Captions("stored"));
    *controller.OpenPendingEffects(uncut) = {};

    // Ends with the space before the text, so a row without captions expects it as it is and the
    // others append their text.
    const std::string defaults = "Captions #ffffff #000000 " + CaptionsGenerator().font.family().toStdString() + " ";
    struct Row {
        std::string uid;
        Log expected;
    };
    // Each row holds the complete log for one uid. The empty and the unknown one are passed on and
    // nothing else follows. The uncut item gets the range from 0 to its full duration, the cut one
    // its stored 1500000 to 7000000, each sent in both forms. The cut item has no video effects,
    // so no rotation or watermark stands before its captions.
    const Row rows[] = {
        {"", {"PlayingItemChanged "}},
        {"unknown", {"PlayingItemChanged unknown"}},
        // The stored list, not the pending empty one.
        {uncut,
         {"PlayingItemChanged " + uncut, "Range 0 60300000", "Range " + uncut + " 0 60300000", "Rotate 90 false false",
          "Rotate -90 false true", "Watermark 40 /p/logo.png true", defaults}},
        {cut, {"PlayingItemChanged " + cut, "Range 1500000 7000000", defaults + "stored"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.uid);
        log.entries.clear();
        controller.ChangePlayingItem(row.uid);
        EXPECT_EQ(log.entries, row.expected);
    }

    // Pending captions win over the stored ones.
    controller.StorePendingCaptions(cut, Captions("pending"));
    log.entries.clear();
    controller.ChangePlayingItem(cut);
    // The captions are the last signal sent, so back() is enough here.
    EXPECT_EQ(log.entries.back(), defaults + "pending");
}

TEST_F(EffectControllerPlayingItemTest, AnItemWithoutAKnownDurationGetsAnEmptyRange)
{
    // The two ways to lack a duration: this item's analysis is not answered, while the next one is
    // analysed but reports avTimeNone. Both must lead to the range 0 to 0.
    const std::string unanalysed = Add("/m/waiting.mkv", Mp4Preset("mp4"), {}, {});
    const std::string untold = AddVideo("/m/untold.mkv", Mp4Preset("mp4"), Ordane::avTimeNone);
    for (const std::string& uid : {unanalysed, untold}) {
        SCOPED_TRACE(uid);
        log.entries.clear();
        controller.ChangePlayingItem(uid);
        // Three entries must exist before the iterators below may step over them; the captions
        // that follow are not compared.
        ASSERT_GE(log.entries.size(), 3u);
        EXPECT_EQ(Log(log.entries.begin(), log.entries.begin() + 3),
                  (Log{"PlayingItemChanged " + uid, "Range 0 0", "Range " + uid + " 0 0"}));
    }
}

} // namespace
