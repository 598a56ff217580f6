/*
 * Checks how colour balance edits reach the items' effect lists, which signals report them and
 * when the apply action becomes available. The first fixture selects three items with different
 * stored effects, so that creating, rewriting and removing an effect are each covered. The tests
 * compare the controller's view of an item, pending edits included, with the model's, which
 * changes only on apply or reset. The last test converts a clip and measures the brightness of the
 * result.
 */
#include <iostream>
#include <list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectConversionFixture.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "Sdk/Pipeworks/tests/EffectEntries.h"

using Ordane::Core::Property;
using Ordane::Proc::IEffectColorBalance;
using Ordane::Proc::IFilterApplyEffectsVideo;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::ColorBalance;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::Mp4Preset;
using Ordane::Testing::RotateEffect;

namespace {

typedef std::vector<std::string> Log;

// The effects of the list's apply-effects entry; null when there is none.
const Property* AppliedArray(const std::vector<Property>& list)
{
    // The returned pointer leads into the list passed in, so callers keep that list in a variable
    // for as long as they use the result.
    const Property* entry = Ordane::Frontdoor::FindEffectInList(list, IFilterApplyEffectsVideo::CLASS_ID);
    return entry ? &(*entry)[IFilterApplyEffectsVideo::EFFECTS] : nullptr;
}

// A stored colour balance with every value off its default, gamma included.
Property OddBalance()
{
    Property balance = ColorBalance(-70);
    balance.SetChildT(IEffectColorBalance::CONTRAST, 11LL);
    balance.SetChildT(IEffectColorBalance::HUE, -12LL);
    balance.SetChildT(IEffectColorBalance::SATURATION, 13LL);
    // The four sliders do not set gamma or weight, so odd values here show whether an edit
    // rewrites them too.
    balance.SetChildT(IEffectColorBalance::GAMMA, 250LL);
    balance.SetChildT(IEffectColorBalance::WEIGHT, 3LL);
    return balance;
}

// Three selected items: without effects, with a colour balance of other values, with two balances and a rotation.
class AdjustVideoEffectTest : public EffectControllerTest {
protected:
    AdjustVideoEffectTest()
        : plain(AddVideo("/m/a.mkv", Mp4Preset("mp4"))),
          balanced(AddVideo("/m/b.mkv", Mp4Preset("mp4"), kDuration, {AppliedEffects({OddBalance()})})),
          twice(AddVideo("/m/c.mkv", Mp4Preset("mp4"), kDuration,
                         {AppliedEffects({ColorBalance(10), RotateEffect(90, false), ColorBalance(20)})}))
    {
        // The selection is made before a test creates its log or spy, so the signals it causes do
        // not appear among the expected ones.
        controller.ChangeSelectedItems({plain, balanced, twice});
    }

    // The controller's view of the item; model.GetItem gives the list without the pending edits.
    std::vector<Property> Pending(const std::string& uid) const { return controller.GetItem(uid).GetVideoEffectList(); }

    const std::string plain;
    const std::string balanced;
    const std::string twice;
};

TEST_F(AdjustVideoEffectTest, ASliderStepWritesTheSameValuesIntoEverySelectedItem)
{
    ControllerLog log(controller);
    controller.ChangeAdjustVideoSettings(20, -30, 40, -50);
    const Property expected = ColorBalance(20, -30, 40, -50);
    EXPECT_EQ(Pending(plain), std::vector<Property>{AppliedEffects({expected})});
    // An existing effect keeps its place and its children's order; its nine values are the edit's.
    Property rewritten = OddBalance();
    // The loop leaves out the last child of expected, so that child of the stored balance must
    // come through the edit unchanged. The others are copied as integers.
    for (std::size_t i = 0; i < expected.Count() - 1; ++i)
        rewritten.SetChildT(expected[i].GetName(), expected[i].GetInt64());
    EXPECT_EQ(Pending(balanced), std::vector<Property>{AppliedEffects({rewritten})});
    // Of two, the last one.
    const std::vector<Property> list = Pending(twice);
    // Still three children: the edit rewrote the balance at index 2 and added none, while the
    // balance of 10 at index 0 stayed.
    const Property& effects = *AppliedArray(list);
    ASSERT_EQ(effects.Count(), 3u);
    EXPECT_EQ(effects[0], ColorBalance(10));
    EXPECT_EQ(effects[1], RotateEffect(90, false));
    for (std::size_t i = 0; i < expected.Count(); ++i)
        EXPECT_EQ(effects[2][expected[i].GetName()], expected[i]) << expected[i].GetName();
    // Items are handled one after another in the order of selection, each with its visible change
    // before its report. The extra parentheses keep the macro from splitting its arguments at the
    // commas in the braces.
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + plain, "AdjustVideo " + plain + " 20",
                                "VisibleChangesApplied " + balanced, "AdjustVideo " + balanced + " 20",
                                "VisibleChangesApplied " + twice, "AdjustVideo " + twice + " 20"}));
    // The edit waits: Apply is enabled, yet the model's list for the item is still empty.
    EXPECT_TRUE(apply.isEnabled());
    EXPECT_TRUE(model.GetItem(plain).GetVideoEffectList().empty());
}

TEST_F(AdjustVideoEffectTest, TheReportsCarryTheWrittenEffect)
{
    QSignalSpy reports(&controller,
                       qOverload<const std::string&, const Property&>(&EffectController::AdjustVideoSettingsChanged));
    controller.ChangeAdjustVideoSettings(plain, 1, 2, 3, 4);
    controller.ChangeAdjustVideoSettings(plain, 5, 6, 7, 8);
    ASSERT_EQ(reports.count(), 2);
    // The first edit creates the effect and reports it without its class id; the second finds it
    // in the pending list and reports it with the id. In reports[0][1] the first index is the
    // signal, the second its argument, here the effect.
    Property created = ColorBalance(1, 2, 3, 4);
    created.RemoveChild(Ordane::Conf::IPreset::KEY_CLASS_ID);
    EXPECT_EQ(reports[0][1].value<Property>(), created);
    EXPECT_EQ(reports[1][1].value<Property>(), ColorBalance(5, 6, 7, 8));
}

TEST_F(AdjustVideoEffectTest, NeutralValuesRemoveTheEffectAndKeepTheEntry)
{
    ControllerLog log(controller);
    controller.ChangeAdjustVideoSettings(balanced, 0, 0, 0, 0);
    // One entry with no effects in it, not an empty list: the removal stops at the effect.
    EXPECT_EQ(Pending(balanced), std::vector<Property>{AppliedEffects({})});
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + balanced, "AdjustVideo " + balanced + " 0 empty"}));
}

TEST_F(AdjustVideoEffectTest, AnEditThatChangesNothingIsStillReported)
{
    ControllerLog log(controller);
    controller.ChangeAdjustVideoSettings(plain, 0, 0, 0, 0);
    // Neutral values on an item without effects create no entry, yet Apply is enabled and both
    // signals are sent.
    EXPECT_TRUE(Pending(plain).empty());
    EXPECT_TRUE(apply.isEnabled());
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + plain, "AdjustVideo " + plain + " 0 empty"}));
}

TEST_F(AdjustVideoEffectTest, TheResetRemovesTheColourBalanceOfEverySelectedItemAndApplies)
{
    adjust.setChecked(true);
    // The reset writes to the model directly, so the checks below read the model and expect Apply
    // to be disabled afterwards.
    reset.trigger();
    // The neutral values are zeros: the reset removes each effect; the rotation and the entry stay.
    EXPECT_EQ(model.GetItem(balanced).GetVideoEffectList(), std::vector<Property>{AppliedEffects({})});
    // Of the two balances only the last is removed: three children become two, and the balance of
    // 10 remains.
    const std::vector<Property> list = model.GetItem(twice).GetVideoEffectList();
    const Property& effects = *AppliedArray(list);
    ASSERT_EQ(effects.Count(), 2u);
    EXPECT_EQ(effects[0], ColorBalance(10));
    EXPECT_EQ(effects[1], RotateEffect(90, false));
    EXPECT_TRUE(model.GetItem(plain).GetVideoEffectList().empty());
    EXPECT_FALSE(apply.isEnabled());
    EXPECT_TRUE(adjust.isChecked());
}

TEST_F(AdjustVideoEffectTest, AnEmptyOrUnknownUidIsNotEdited)
{
    ControllerLog log(controller);
    controller.ChangeAdjustVideoSettings(std::string(), 10, 0, 0, 0);
    controller.ChangeAdjustVideoSettings("unknown", 10, 0, 0, 0);
    EXPECT_TRUE(log.entries.empty());
    // The ids were rejected before a pending list was opened; otherwise Apply would be enabled, as
    // it is even after an edit that changes nothing.
    EXPECT_FALSE(apply.isEnabled());
}

TEST_F(AdjustVideoEffectTest, TheNoUidFormActsOnTheEditableItemsOnly)
{
    const std::string sound = AddAudio("/m/sound.m4a", Mp4Preset("mp4"));
    // The sound item comes first, to show that it is skipped and does not end the loop.
    controller.ChangeSelectedItems({sound, plain});
    ControllerLog log(controller);
    controller.ChangeAdjustVideoSettings(9, 0, 0, 0);
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + plain, "AdjustVideo " + plain + " 9"}));
    EXPECT_TRUE(Pending(sound).empty());
}

} // namespace

namespace {

using AdjustVideoEffectConversionTest = Ordane::Testing::EffectConversionTest;

TEST_F(AdjustVideoEffectConversionTest, BrightnessAppliedRaisesTheLumaOfTheConvertedFile)
{
    const std::string uid = AddClip();
    ASSERT_FALSE(uid.empty());
    // This form acts on the selection, so the clip has to be selected by now.
    controller.ChangeAdjustVideoSettings(100, 0, 0, 0);
    const Ordane::Proc::RgbImage picture = Convert(uid);
    // Stops here when the conversion gave no picture, because a mean over no pixels would say
    // nothing.
    ASSERT_GT(picture.width, 0);
    const double before = Ordane::Testing::MeanLuma(Ordane::Testing::FirstPicture(Source()));
    const double after = Ordane::Testing::MeanLuma(picture);
    std::cout << "mean luma " << before << " before, " << after << " after brightness +100" << std::endl;
    // The comparison is with the source's own first picture and asks for a clear rise, not an
    // exact one, since encoding alters the pixel values a little.
    EXPECT_GT(after - before, 40.0);
}

} // namespace
