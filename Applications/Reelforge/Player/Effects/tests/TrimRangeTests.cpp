/*
 * Checks how the controller turns a transcoding range into a cut among an item's global effects. A
 * range goes straight to the model without becoming a pending edit, and a range that covers the
 * whole source removes the cut instead of writing one. Each accepted request is echoed for the
 * item, and a second time without the uid when that item is the playing one. The fixture makes its
 * one video the playing item and clears the log, so the tests see just the echoes of their own
 * calls.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Mintworks/MakeConversionRequest.h"
#include "Sdk/Pipeworks/Effects/IFilterCutController.h"

using Ordane::avTime;
using Ordane::Core::Property;
using Ordane::Proc::IFilterCutController;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::CutEntry;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::Mp4Preset;

namespace {

typedef std::vector<std::string> Log;

// One 60.3 s item, in the player.
class TrimRangeTest : public EffectControllerTest {
protected:
    // The uid is declared before the log, so the video is added before recording starts; what the
    // change of the playing item reports is cleared.
    TrimRangeTest() : uid(AddVideo("/m/clip.mkv", Mp4Preset("mp4"))), log(controller)
    {
        controller.ChangePlayingItem(uid);
        log.entries.clear();
    }

    // Reads the model and not the controller's pending view, because a cut has to be stored at
    // once.
    std::vector<Property> GlobalEffects() const { return model.GetItem(uid).GetGlobalEffectList(); }

    const std::string uid;
    ControllerLog log;
};

struct TrimRow {
    const char* label;
    bool cutBefore; // the item has the cut (2 s, 3 s) already
    // Times are in microseconds, so 500000 is half a second.
    avTime start;
    avTime end;
    bool cutAfter; // the item ends with the cut (start, end)
};

// GoogleTest finds this by the argument's type and prints the label for a failing row instead of
// its raw bytes.
void PrintTo(const TrimRow& row, std::ostream* out)
{
    *out << row.label;
}

// WithParamInterface adds the parameter to a fixture that already derives from the GoogleTest base
// class; TestWithParam would bring in that base a second time.
class TrimRangeRowTest : public TrimRangeTest, public ::testing::WithParamInterface<TrimRow> {};

TEST_P(TrimRangeRowTest, WritesTheCutAtOnceUnlessTheRangeIsTheWholeSource)
{
    const TrimRow& row = GetParam();
    // The cut is put straight into the model, so the log checked below holds the range's echoes
    // and nothing for this step.
    if (row.cutBefore)
        model.AddGlobalEffectForItem(uid, CutEntry(2000000, 3000000));

    controller.ChangeTranscodingRange(row.start, row.end);

    // The list is kept in a local because the pointer to the cut found in it is used further down.
    const std::vector<Property> effects = GlobalEffects();
    const Property* cut = Ordane::Frontdoor::FindEffectInList(effects, IFilterCutController::CLASS_ID);
    ASSERT_EQ(cut != nullptr, row.cutAfter);
    if (cut) {
        // One entry, even when there was a cut before: the old one is updated and no second one is
        // added.
        EXPECT_EQ(effects.size(), 1u);
        // The entry's first child is the version and its second is the interval.
        EXPECT_EQ((*cut)[0].GetName(), IFilterCutController::KEY_VERSION);
        EXPECT_EQ((*cut)[1][IFilterCutController::START_TIME].GetInt64(), row.start);
        EXPECT_EQ((*cut)[1][IFilterCutController::END_TIME].GetInt64(), row.end);
        // Nothing else: the engine's entry of that one interval.
        Property expected = IFilterCutController::MakeEmptySettings();
        IFilterCutController::AddInterval(expected, IFilterCutController::MakeInterval(row.start, row.end, false));
        EXPECT_EQ(*cut, expected);
    }
    // Both echoes: the item's and the playing item's.
    const std::string range = std::to_string(row.start) + " " + std::to_string(row.end);
    EXPECT_EQ(log.entries, (Log{"Range " + uid + " " + range, "Range " + range}));
}

// The outcomes agree with a comparison in whole seconds, with fractions dropped toward zero. The
// source of 60300000 gives 60, and so does an end of 60200000 or 60000000, but 59999999 gives 59
// and cuts. A start of 500000 or -900000 gives 0, the beginning, while 1000000 gives 1 and cuts.
const TrimRow kTrimRows[] = {
    {"HalfSecondsInsideBothEndsAreTheWholeSource", false, 500000, 60200000, false},
    {"TheWholeSourceRemovesTheCut", true, 500000, 60200000, false},
    {"AStartAtOneSecondAddsACutToTheEnd", false, 1000000, 60300000, true},
    {"AStartAtOneSecondUpdatesTheCutInPlace", true, 1000000, 60300000, true},
    {"AStartJustBeforeTheBeginningCountsAsIt", true, -900000, 60000000, false},
    {"AnEndBeforeTheLastSecondCuts", false, 0, 59999999, true},
    // Written as given: the conversion refuses a cut that keeps nothing.
    {"AnInvertedRangeIsWrittenAsGiven", false, 20000000, 10000000, true},
    {"ARangePastTheEndIsWrittenAsGiven", false, 70000000, 80000000, true},
};

// The label becomes part of the test's name, so labels must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Rows, TrimRangeRowTest, ::testing::ValuesIn(kTrimRows),
                         [](const ::testing::TestParamInfo<TrimRow>& info) { return info.param.label; });

// The length is end minus start: 20 s - 10 s = 10 s, then 60.3 s - 5 s = 55.3 s. The last range
// covers the source, so the cut goes and the full duration returns.
TEST_F(TrimRangeTest, TheCutReadsBackAsTheKeptLength)
{
    controller.ChangeTranscodingRange(uid, 10000000, 20000000);
    EXPECT_EQ(ConvertedDuration(model.GetItem(uid)), 10000000);
    controller.ChangeTranscodingRange(uid, 5000000, 60300000);
    EXPECT_EQ(ConvertedDuration(model.GetItem(uid)), 55300000);
    controller.ChangeTranscodingRange(uid, 0, 60300000);
    EXPECT_EQ(ConvertedDuration(model.GetItem(uid)), kDuration);
}

TEST_F(TrimRangeTest, AnItemNotPlayingEchoesOnlyItsOwnForm)
{
    const std::string other = AddVideo("/m/other.mkv", Mp4Preset("mp4"));
    controller.ChangeTranscodingRange(other, 1000000, 2000000);
    // There is no second echo without a uid, because another item is playing.
    EXPECT_EQ(log.entries, Log{"Range " + other + " 1000000 2000000"});
    EXPECT_EQ(ConvertedDuration(model.GetItem(other)), 1000000);
    EXPECT_TRUE(GlobalEffects().empty());
}

TEST_F(TrimRangeTest, WhatNoModelItemOrDurationBacksIsEchoedAndNotWritten)
{
    const std::string unanalysed = Add("/m/waiting.mkv", Mp4Preset("mp4"), {}, {});
    const std::string untold = AddVideo("/m/untold.mkv", Mp4Preset("mp4"), Ordane::avTimeNone);
    // The three targets fail for different reasons: one is not in the model, one has no analysed
    // streams and one has no known duration.
    for (const std::string& target : {std::string("unknown"), unanalysed, untold}) {
        SCOPED_TRACE(target);
        log.entries.clear();
        controller.ChangeTranscodingRange(target, 1000000, 2000000);
        EXPECT_EQ(log.entries, Log{"Range " + target + " 1000000 2000000"});
    }
    EXPECT_TRUE(model.GetItem(unanalysed).GetGlobalEffectList().empty());
    EXPECT_TRUE(model.GetItem(untold).GetGlobalEffectList().empty());

    // The playing item the model does not know still hears its echo.
    controller.ChangePlayingItem("unknown");
    log.entries.clear();
    controller.ChangeTranscodingRange(1000000, 2000000);
    // The call without a uid takes the playing item's, and the echo does not depend on the model
    // knowing it.
    EXPECT_EQ(log.entries, (Log{"Range unknown 1000000 2000000", "Range 1000000 2000000"}));

    // Nothing plays: the panels' range has no item.
    controller.ChangePlayingItem("");
    log.entries.clear();
    controller.ChangeTranscodingRange(1000000, 2000000);
    controller.ChangeTranscodingRange("", 1000000, 2000000);
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TrimRangeTest, IsNeverPendingAndOutlivesCancelAndReset)
{
    controller.ChangeTranscodingRange(10000000, 20000000);
    EXPECT_FALSE(apply.isEnabled());
    *controller.OpenPendingEffects(uid) = {};
    // An opened pending list enables apply, even an empty one. The new range has to leave that
    // list open while it goes to the model itself.
    controller.ChangeTranscodingRange(11000000, 20000000);
    EXPECT_TRUE(apply.isEnabled());
    log.entries.clear();

    rotate.setChecked(true);
    cancel.trigger();
    adjust.setChecked(true);
    reset.trigger();

    // The second range is still there after both cancel and reset, since neither treats a cut as
    // an edit to take back.
    EXPECT_EQ(GlobalEffects(), std::vector<Property>{CutEntry(11000000, 20000000)});
    // No Range entry follows, so the panels are not told of a range that did not change.
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + uid, "AllEffectsApplied"}));
}

} // namespace
