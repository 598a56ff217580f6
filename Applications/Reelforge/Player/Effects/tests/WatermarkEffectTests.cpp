/*
 * Checks how the controller keeps an item's watermark in two places that have to agree: a stream
 * in the model and an entry in the video effect list. Picking a picture writes both at once, while
 * changes to the transparency wait in the pending list until apply. Cancel and reset therefore
 * have to undo the stream as well as the entry. The tests compare the model's stored list with the
 * controller's pending view, and the last group feeds in pictures that must be refused before
 * anything is written.
 */
#include <fstream>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Startup/ModalAlertAnswerer.h"
#include "Sdk/Dialset/ITranscodingMetaGraph.h"
#include "Sdk/Frontdoor/StreamInfoQueries.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/Effects/IBlend.h"
#include "Sdk/Pipeworks/Effects/IFilterWatermark.h"
#include "tests/support/AlertRecording.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Conf::ITranscodingMetaGraph;
using Ordane::Core::Property;
using Ordane::Proc::IFilterWatermark;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::MediaFixture;
using Ordane::Testing::Mp4Preset;

namespace {

typedef std::vector<std::string> Log;

// The merge settings of the list's watermark entry; an empty node when it has none.
Property MergeSettings(const std::vector<Property>& effects)
{
    // The entry points into the caller's list, and the settings are returned by value, so the
    // result can outlive that list.
    const Property* entry = IFilterWatermark::FindInList(effects);
    return entry ? (*entry)[ITranscodingMetaGraph::MERGE_WITH][0][ITranscodingMetaGraph::MERGE_SETTINGS] : Property("");
}

// Meant for a list that has a watermark entry; without one the value is read from the empty node
// of MergeSettings.
long long Transparency(const std::vector<Property>& effects)
{
    return MergeSettings(effects)[Ordane::Proc::IBlend::BLENDING_ALPHA].GetInt64();
}

// Two analysed videos, the first selected.
class WatermarkEffectTest : public EffectControllerTest {
protected:
    // Both videos exist before the log starts, and whatever the selection reports is cleared, so
    // each test begins with an empty log.
    WatermarkEffectTest()
        : first(AddVideo("/m/first.mkv", Mp4Preset("mp4"))), second(AddVideo("/m/second.mkv", Mp4Preset("mp4"))),
          log(controller)
    {
        controller.ChangeSelectedItems({first});
        log.entries.clear();
    }

    // This and Stored read the model, which holds what has been written; Pending asks the
    // controller, whose view includes edits that still wait for apply.
    TranscoderModel::StreamPtr Stream(const std::string& uid) const { return model.GetItem(uid).GetWatermarkStream(); }
    std::vector<Property> Stored(const std::string& uid) const { return model.GetItem(uid).GetVideoEffectList(); }
    std::vector<Property> Pending(const std::string& uid) const
    {
        return controller.GetItem(uid).GetVideoEffectList();
    }

    const std::string logo = MediaFixture("logo.png");
    const std::string quadrants = MediaFixture("quadrants.png");
    const std::string first;
    const std::string second;
    ControllerLog log;
};

TEST_F(WatermarkEffectTest, TheFirstPickWritesStreamAndEntryAtOnceAndLaterEditsStayPending)
{
    controller.ChangeWatermarkSettings(127, logo, true);

    const TranscoderModel::StreamPtr stream = Stream(first);
    ASSERT_TRUE(stream);
    EXPECT_FALSE(stream->GetId().empty());
    EXPECT_EQ(Ordane::Frontdoor::GetSourceFilePath(stream), logo);
    const Property stored = MergeSettings(Stored(first));
    const Property* merge = &stored;
    // Without an entry MergeSettings gives an empty node, so the test stops here instead of
    // reading settings from it.
    ASSERT_FALSE(stored.GetName().empty());
    // The default place is centred with a tenth left free on each side: 0.1 + 0.8 + 0.1 = 1.
    EXPECT_DOUBLE_EQ((*merge)[IFilterWatermark::SLAVE_RELATIVE_X].GetDouble(), 0.1);
    EXPECT_DOUBLE_EQ((*merge)[IFilterWatermark::SLAVE_RELATIVE_Y].GetDouble(), 0.1);
    EXPECT_DOUBLE_EQ((*merge)[IFilterWatermark::SLAVE_RELATIVE_WIDTH].GetDouble(), 0.8);
    EXPECT_DOUBLE_EQ((*merge)[IFilterWatermark::SLAVE_RELATIVE_HEIGHT].GetDouble(), 0.8);
    EXPECT_EQ((*merge)[Ordane::Proc::IBlend::BLENDING_ALPHA].GetInt64(), 127);
    // The entry carries the path and the aspect choice next to the geometry, besides the source
    // path that the stream has.
    EXPECT_EQ((*merge)[EffectController::EFFECT_CONTROLLER_WATERMARK_FILEPATH].GetString(), logo);
    EXPECT_TRUE((*merge)[EffectController::EFFECT_CONTROLLER_WATERMARK_KEEP_ASPECT].GetBool());
    // Apply is enabled although stream and entry are already in the model, because the pick can
    // still be cancelled.
    EXPECT_TRUE(apply.isEnabled());
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + first, "Watermark 127 " + logo + " true"}));

    // The slider: only the pending entry.
    controller.ChangeWatermarkSettings(200, logo, true);
    // The same file keeps the same stream object; a change of transparency does not build a new
    // one.
    EXPECT_EQ(Stream(first), stream);
    EXPECT_EQ(Transparency(Stored(first)), 127);
    EXPECT_EQ(Transparency(Pending(first)), 200);

    // Another file: a new stream at once.
    controller.ChangeWatermarkSettings(200, quadrants, false);
    ASSERT_TRUE(Stream(first));
    EXPECT_NE(Stream(first), stream);
    // The new stream needs an id of its own, not just a new object.
    EXPECT_NE(Stream(first)->GetId(), stream->GetId());
    EXPECT_EQ(Ordane::Frontdoor::GetSourceFilePath(Stream(first)), quadrants);

    apply.trigger();
    // Apply moves the waiting 200 over the stored 127, together with the path of the picture
    // picked last.
    EXPECT_EQ(Transparency(Stored(first)), 200);
    EXPECT_EQ(MergeSettings(Stored(first))[EffectController::EFFECT_CONTROLLER_WATERMARK_FILEPATH].GetString(),
              quadrants);
}

// One call serves the whole selection, but a stream shared between items would tie them together,
// so both the objects and their ids must differ.
TEST_F(WatermarkEffectTest, SeveralSelectedItemsGetStreamsOfTheirOwn)
{
    controller.ChangeSelectedItems({first, second});
    controller.ChangeWatermarkSettings(127, logo, false);
    ASSERT_TRUE(Stream(first));
    ASSERT_TRUE(Stream(second));
    EXPECT_NE(Stream(first), Stream(second));
    EXPECT_NE(Stream(first)->GetId(), Stream(second)->GetId());
}

TEST_F(WatermarkEffectTest, ResetRemovesAWatermarkAndAppliesEveryPendingEditAndLeavesAnItemWithoutOneAlone)
{
    controller.ChangeWatermarkSettings(127, logo, true);
    // The stored entry has 127 and the pending one 50, so reset has to clear the watermark from
    // both. The second item gets a pending turn although it is not selected.
    controller.ChangeWatermarkSettings(50, logo, true);
    *controller.OpenPendingEffects(second) = {Ordane::Testing::AppliedEffects({Ordane::Testing::RotateEffect(90, false)})};
    watermark.setChecked(true);
    log.entries.clear();

    reset.trigger();

    EXPECT_FALSE(Stream(first));
    EXPECT_FALSE(IFilterWatermark::FindInList(Stored(first)));
    // The pending turn of the unselected item was stored by the reset and not dropped.
    EXPECT_EQ(Stored(second).size(), 1u);
    EXPECT_FALSE(apply.isEnabled());
    EXPECT_TRUE(watermark.isChecked());
    // The two spaces in the Watermark entry enclose an empty path: the form is told that there is
    // no picture any more. The report marked rebuild is for the item that lost its stream.
    EXPECT_EQ(log.entries, (Log{"AllEffectsApplied", "VisibleChangesApplied " + first + " rebuild",
                                "VisibleChangesApplied " + first, "Watermark 100  false", "AllEffectsApplied"}));

    // Now without a watermark: nothing changes.
    log.entries.clear();
    reset.trigger();
    EXPECT_TRUE(Stored(first).empty());
    EXPECT_FALSE(Stream(first));
}

TEST_F(WatermarkEffectTest, ACancelledDialogSendsNothingSoNothingIsWritten)
{
    // What the panel sends for an empty field: nothing; the controller's own empty-name edit of an item without a
    // watermark adds nothing anywhere.
    controller.ChangeWatermarkSettings(first, 127, "", true);
    EXPECT_TRUE(Stored(first).empty());
    EXPECT_TRUE(Pending(first).empty());
    EXPECT_FALSE(Stream(first));
}

// A pick reaches the model before apply, so cancel needs the state from before the pending edits.
// In the second half that is the applied logo at 127: two replacements follow, at 90 and 80, and
// cancel must go back past both to the very stream that was applied, not to the quadrants in
// between.
TEST_F(WatermarkEffectTest, CancelTakesBackANewWatermarkAndPutsBackTheStreamItReplaced)
{
    controller.ChangeWatermarkSettings(127, logo, true);
    cancel.trigger();
    EXPECT_FALSE(Stream(first));
    EXPECT_TRUE(Stored(first).empty());
    EXPECT_TRUE(Pending(first).empty());

    controller.ChangeWatermarkSettings(127, logo, true);
    apply.trigger();
    const TranscoderModel::StreamPtr applied = Stream(first);
    controller.ChangeWatermarkSettings(90, quadrants, true);
    controller.ChangeWatermarkSettings(80, logo, true);
    cancel.trigger();
    EXPECT_EQ(Stream(first), applied);
    EXPECT_EQ(Transparency(Stored(first)), 127);
    EXPECT_EQ(Stored(first).size(), 1u);
}

// Pictures the engine cannot use; made in the test.
struct UnusablePicture {
    const char* label;
    // A plain function pointer, which the lambdas below fit because they capture nothing. It makes
    // the file in the folder, which must exist, and returns the path to try.
    std::string (*make)(const std::string& folder);
};

void PrintTo(const UnusablePicture& row, std::ostream* out)
{
    *out << row.label;
}

// The stream is a temporary that closes at the end of its statement, so the bytes are written out
// before the path is returned. Binary mode keeps them as given.
std::string Write(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

const UnusablePicture kUnusable[] = {
    {"not an image", [](const std::string& folder) { return Write(folder + "/notes.png", "no picture here\n"); }},
    {"empty", [](const std::string& folder) { return Write(folder + "/empty.png", ""); }},
    // Below a regular file: unreadable for root too.
    {"unreadable",
     [](const std::string& folder) { return Write(folder + "/file", "x") + "/logo.png"; }},
};

class WatermarkEffectUnusableTest : public WatermarkEffectTest,
                                    public ::testing::WithParamInterface<UnusablePicture> {};

TEST_P(WatermarkEffectUnusableTest, IsRefusedBeforeAnythingIsWrittenAndShown)
{
    const std::string folder = Ordane::Testing::TemporaryDirectory() + "/unusable";
    // mkpath also succeeds when the folder is already there, so the rows can share it.
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    const std::string path = GetParam().make(folder);
    std::vector<QString> alerts;
    // The alert is modal and would block the call below, so the filter that answers it has to be
    // installed first. The answerer records into alerts, which is declared before it and so
    // outlives it.
    ModalAlertAnswerer answerer(Ordane::Testing::RecordAlertAndAnswerOk(alerts), nullptr);
    qApp->installEventFilter(&answerer);
    Ordane::Testing::LogRecorder errors(google::GLOG_ERROR);

    controller.ChangeWatermarkSettings(127, path, true);

    qApp->removeEventFilter(&answerer);
    EXPECT_EQ(alerts, std::vector<QString>{"The picture cannot be used as a watermark."});
    ASSERT_EQ(errors.Messages().size(), 1u);
    EXPECT_NE(errors.Messages()[0].find("could not use the picture as a watermark"), std::string::npos);
    // The log names the picture, while the alert shown to the user does not.
    EXPECT_NE(errors.Messages()[0].find(path), std::string::npos) << errors.Messages()[0];
    EXPECT_FALSE(Stream(first));
    EXPECT_TRUE(Stored(first).empty());
    EXPECT_TRUE(Pending(first).empty());
    EXPECT_FALSE(apply.isEnabled());
    // A refusal sends no report either, so the panels keep what they show.
    EXPECT_TRUE(log.entries.empty());
}

// The rows go by their index, because labels with spaces cannot be part of a test's name; PrintTo
// still shows the label.
INSTANTIATE_TEST_SUITE_P(Pictures, WatermarkEffectUnusableTest, ::testing::ValuesIn(kUnusable));

} // namespace
