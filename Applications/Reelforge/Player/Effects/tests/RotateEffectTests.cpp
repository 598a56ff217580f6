/*
 * Checks how rotations are edited, by relative clicks from the panel and by a live gesture. Clicks
 * change the controller's pending copy of each selected item, and the model changes on Apply. A
 * gesture has a begin, which drops pending edits, updates that turn the playing item from its
 * stored angle, and an end, which animates to a quarter turn and applies it. Table rows give the
 * angles expected after each step, with 0 standing for no rotate effect. The last test converts a
 * clip and looks at the colours of the picture.
 */
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectConversionFixture.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/QtWaits.h"

using Ordane::Core::Property;
using Ordane::Gui::Gesture;
using Ordane::Proc::IFilterApplyEffectsVideo;
using Ordane::Proc::IRotate;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::ColorBalance;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::LogRecorder;
using Ordane::Testing::Mp4Preset;
using Ordane::Testing::RotateEffect;

namespace {

// The form of the entries that ControllerLog collects, for comparing a whole sequence at once.
typedef std::vector<std::string> Log;

// The apply-effects entry of the list; null when there is none.
const Property* AppliedEntry(const std::vector<Property>& list)
{
    // Tests that pass a temporary list compare the result with null and do not read through it.
    return Ordane::Frontdoor::FindEffectInList(list, IFilterApplyEffectsVideo::CLASS_ID);
}

// The last rotate effect of the list; an empty node when there is none.
Property LastRotation(const std::vector<Property>& list)
{
    // Stays of type ptNone when nothing matches, and its angle then reads as 0. The tests below
    // count on both.
    Property found;
    if (const Property* entry = AppliedEntry(list)) {
        const Property& effects = (*entry)[IFilterApplyEffectsVideo::EFFECTS];
        // There is no early exit, so a later match replaces an earlier one: turns of 90 and 180
        // give 180.
        for (std::size_t i = 0; i < effects.Count(); ++i) {
            if (effects[i][Ordane::Conf::IPreset::KEY_CLASS_ID].GetString() == IRotate::CLASS_ID)
                found = effects[i];
        }
    }
    return found;
}

// A rotate effect as the controller writes it: angle, the two expressions when the frame is kept, class id.
Property WrittenRotation(long long angle, const char* width = nullptr, const char* height = nullptr)
{
    Property rotate(IRotate::CLASS_ID);
    rotate.CreateChildT(IRotate::ANGLE, angle);
    // The width decides for both expressions. A caller that gives a width must give a height too,
    // since a string cannot be built from null.
    if (width) {
        rotate.CreateChildT(IRotate::OUTPUT_WIDTH_EXPR, std::string(width));
        rotate.CreateChildT(IRotate::OUTPUT_HEIGHT_EXPR, std::string(height));
    }
    rotate.CreateChildT(Ordane::Conf::IPreset::KEY_CLASS_ID, IRotate::CLASS_ID);
    return rotate;
}

Gesture::Rotate GestureStep(bool begin, bool end, double radians)
{
    Gesture::Rotate gesture;
    gesture.begin = begin;
    gesture.end = end;
    gesture.angle = radians;
    return gesture;
}

// The radians of an update that the controller turns into these degrees from the start angle, with its 3.1416.
double RadiansFor(double degrees)
{
    // The inverse of the controller's conversion. Clockwise degrees become negative radians, so
    // 28.7 gives about -0.501. Using pi here instead would shift the result slightly and could tip
    // a truncated angle to the next whole degree.
    return degrees / -180.0 * 3.1416;
}

// One selected, editable item; the test chooses its stored effects.
class RotateEffectTest : public EffectControllerTest {
protected:
    // Each call extends the selection and sends the whole of it again, so items added earlier stay
    // selected and keep their order.
    std::string AddSelected(const std::string& path, const std::vector<Property>& effects = {})
    {
        const std::string uid = AddVideo(path, Mp4Preset("mp4"), kDuration, effects);
        selection.push_back(uid);
        controller.ChangeSelectedItems(selection);
        return uid;
    }

    // The controller's view, with edits that are not applied yet.
    std::vector<Property> Pending(const std::string& uid) const { return controller.GetItem(uid).GetVideoEffectList(); }
    // The model's view, which a click leaves alone until Apply.
    std::vector<Property> Stored(const std::string& uid) const { return model.GetItem(uid).GetVideoEffectList(); }

    std::list<std::string> selection;
};

// The angles need one entry per click, since they are read with the same index.
struct RotationRow {
    const char* label;
    std::vector<Property> stored;
    // Each a relative click of the panel.
    std::vector<int> clicks;
    bool keepFrame;
    // The stored angle after each click; 0 for no rotate effect.
    std::vector<long long> angles;
    // The apply-effects entry after the last click.
    bool entryAfter;
    // The expressions after the last click: width, height; null for none.
    const char* width;
    // Read only when a width is given.
    const char* height;
};

void PrintTo(const RotationRow& row, std::ostream* out)
{
    *out << row.label;
}

// Angles are running sums. Four clicks of 90 give 90, 180 and 270, and the 360 that follows is
// listed as 0 because the effect is removed. The entry around it goes too, unless another effect
// such as the colour balance still needs it. When the frame is kept, an odd quarter turn swaps the
// sides and a half turn does not.
const RotationRow kRotationRows[] = {
    {"FourClockwiseTurnsComeBackWithoutEntry", {}, {90, 90, 90, 90}, false, {90, 180, 270, 0}, false, nullptr,
     nullptr},
    {"TheEntryStaysForItsColourBalance",
     {AppliedEffects({ColorBalance(40)})},
     {90, 90, 90, 90},
     false,
     {90, 180, 270, 0},
     true,
     nullptr,
     nullptr},
    // The sum of 360 removes the effect; the fifth turn starts a new one.
    {"AFifthTurnStartsAgain", {}, {90, 90, 90, 90, 90}, false, {90, 180, 270, 0, 90}, true, nullptr, nullptr},
    {"CounterClockwiseKeepingTheFrameSwapsTheSides", {}, {-90}, true, {-90}, true, "in_h", "in_w"},
    {"HalfTurnsBelowZeroKeepTheSides", {}, {-90, -90}, true, {-90, -180}, true, "in_w", "in_h"},
    // Not reduced modulo 360.
    {"AStoredTurnBeyondAFullOneAddsUp",
     {AppliedEffects({RotateEffect(450, false)})},
     {90},
     false,
     {540},
     true,
     nullptr,
     nullptr},
    {"CroppingDropsTheExpressions", {AppliedEffects({RotateEffect(90, true)})}, {90}, false, {180}, true, nullptr,
     nullptr},
    // The last of two rotations is the one edited.
    {"TheLastRotationIsEdited",
     {AppliedEffects({RotateEffect(90, false), RotateEffect(180, false)})},
     {90},
     false,
     {270},
     true,
     nullptr,
     nullptr},
};

class RotateEffectRowTest : public RotateEffectTest, public ::testing::WithParamInterface<RotationRow> {};

TEST_P(RotateEffectRowTest, RelativeTurnsAddUpAndAFullTurnRemovesTheEffect)
{
    const RotationRow& row = GetParam();
    const std::string uid = AddSelected("/m/clip.mkv", row.stored);
    ControllerLog log(controller);
    for (std::size_t i = 0; i < row.clicks.size(); ++i) {
        SCOPED_TRACE(i);
        controller.ChangeRotateSettings(row.clicks[i], true, row.keepFrame);
        const Property rotation = LastRotation(Pending(uid));
        // Both checks are needed: a missing effect also reads as angle 0, so the angle alone could
        // not tell removal from a stored 0.
        EXPECT_EQ(rotation.GetType() != Ordane::ptNone, row.angles[i] != 0);
        EXPECT_EQ(rotation[IRotate::ANGLE].GetInt64(), row.angles[i]);
    }
    const std::vector<Property> pending = Pending(uid);
    EXPECT_EQ(AppliedEntry(pending) != nullptr, row.entryAfter);
    const Property rotation = LastRotation(pending);
    EXPECT_EQ(rotation.ChildExists(IRotate::OUTPUT_WIDTH_EXPR), row.width != nullptr);
    if (row.width) {
        EXPECT_EQ(rotation[IRotate::OUTPUT_WIDTH_EXPR].GetString(), row.width);
        EXPECT_EQ(rotation[IRotate::OUTPUT_HEIGHT_EXPR].GetString(), row.height);
    }
    // A height expression must not be left behind without its width.
    EXPECT_FALSE(rotation.ChildExists(IRotate::OUTPUT_HEIGHT_EXPR) && !row.width);
    // Nothing reaches the model before Apply.
    EXPECT_EQ(Stored(uid), row.stored);
    // Holds for each row, even where the turns cancel out and the pending list ends up like the
    // stored one.
    EXPECT_TRUE(apply.isEnabled());
    // Every click logs one entry for the single selected item and one for the panel, so four
    // clicks make 8.
    EXPECT_EQ(log.entries.size(), 2 * row.clicks.size());
}

// The labels double as test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rows, RotateEffectRowTest, ::testing::ValuesIn(kRotationRows),
                         [](const ::testing::TestParamInfo<RotationRow>& info) { return info.param.label; });

TEST_F(RotateEffectTest, ANewRotationIsWrittenInTheEnginesOrderAndAppliedAsIs)
{
    const std::string uid = AddSelected("/m/clip.mkv", {AppliedEffects({ColorBalance(40)})});
    controller.ChangeRotateSettings(90, true, true);
    // The rotation is appended after the colour balance in the entry that already exists; no
    // second entry is made. A quarter turn that keeps the frame takes the input's height as its
    // width.
    const std::vector<Property> expected = {AppliedEffects({ColorBalance(40), WrittenRotation(90, "in_h", "in_w")})};
    EXPECT_EQ(Pending(uid), expected);
    apply.trigger();
    EXPECT_EQ(Stored(uid), expected);
    EXPECT_FALSE(apply.isEnabled());
}

// A turn of 0 writes no effect, yet it still counts as an edit: Apply becomes available and both
// the item and the panel are told.
TEST_F(RotateEffectTest, KeepingTheFrameWithoutATurnOpensThePendingListAndChangesNothing)
{
    const std::string uid = AddSelected("/m/clip.mkv");
    ControllerLog log(controller);
    // The signal is overloaded, and this picks the form that carries a uid. The panel's form is
    // seen through the log.
    QSignalSpy itemReports(&controller,
                           qOverload<const std::string&, int, bool, bool>(&EffectController::RotateSettingsChanged));
    EXPECT_FALSE(apply.isEnabled());
    controller.ChangeRotateSettings(0, true, true);
    EXPECT_TRUE(apply.isEnabled());
    EXPECT_TRUE(Pending(uid).empty());
    ASSERT_EQ(itemReports.count(), 1);
    EXPECT_EQ(itemReports[0][0].value<std::string>(), uid);
    EXPECT_EQ(itemReports[0][1].toInt(), 0);
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + uid, "Rotate 0 true true"}));
}

// The same click of 90 gives 0 + 90 = 90, 90 + 90 = 180 and -90 + 90 = 0. The last one loses its
// effect, and the entry with it.
TEST_F(RotateEffectTest, EachSelectedItemTurnsFromItsOwnAngleAndThePanelHearsTheClick)
{
    const std::string plain = AddSelected("/m/a.mkv");
    const std::string quarter = AddSelected("/m/b.mkv", {AppliedEffects({RotateEffect(90, false)})});
    const std::string back = AddSelected("/m/c.mkv", {AppliedEffects({RotateEffect(-90, true)})});
    ControllerLog log(controller);
    QSignalSpy itemReports(&controller,
                           qOverload<const std::string&, int, bool, bool>(&EffectController::RotateSettingsChanged));
    controller.ChangeRotateSettings(90, true, false);
    EXPECT_EQ(LastRotation(Pending(plain))[IRotate::ANGLE].GetInt64(), 90);
    EXPECT_EQ(LastRotation(Pending(quarter))[IRotate::ANGLE].GetInt64(), 180);
    EXPECT_EQ(AppliedEntry(Pending(back)), nullptr);
    // Each item's own angle in its report; the click's values in the panel's.
    ASSERT_EQ(itemReports.count(), 3);
    // The reports come in the order of selection, with the resulting angle as their second
    // argument.
    EXPECT_EQ(itemReports[0][1].toInt(), 90);
    EXPECT_EQ(itemReports[1][1].toInt(), 180);
    EXPECT_EQ(itemReports[2][1].toInt(), 0);
    // One line per item, then a single one for the panel, however many items were turned.
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + plain, "VisibleChangesApplied " + quarter,
                                "VisibleChangesApplied " + back, "Rotate 90 true false"}));
}

// An item is selected on purpose: if a bad uid fell back to the selection, a report or a log entry
// would give it away.
TEST_F(RotateEffectTest, AnEmptyOrUnknownUidIsNotEdited)
{
    AddSelected("/m/clip.mkv");
    ControllerLog log(controller);
    QSignalSpy itemReports(&controller,
                           qOverload<const std::string&, int, bool, bool>(&EffectController::RotateSettingsChanged));
    controller.ChangeRotateSettings(std::string(), 90, true, false);
    controller.ChangeRotateSettings("unknown", 90, true, false);
    EXPECT_EQ(itemReports.count(), 0);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_FALSE(apply.isEnabled());
}

TEST_F(RotateEffectTest, ResetOfTheOpenPageRemovesTheRotationAndApplies)
{
    const std::string uid = AddSelected("/m/clip.mkv", {AppliedEffects({RotateEffect(90, true)})});
    // Makes rotation the open page, which tells the reset what to remove. The result reaches the
    // model without a separate Apply, and the page stays open.
    rotate.setChecked(true);
    reset.trigger();
    EXPECT_TRUE(Stored(uid).empty());
    EXPECT_TRUE(rotate.isChecked());
}

// The item in the player carries a quarter turn; a second item is selected with pending edits.
class RotateEffectGestureTest : public RotateEffectTest {
protected:
    // The initializers run in the order the members are declared, so the playing item is selected
    // first. Both need the base's selection list, which exists by then.
    RotateEffectGestureTest()
        : playing(AddSelected("/m/playing.mkv", {AppliedEffects({RotateEffect(90, true), ColorBalance(5)})})),
          other(AddSelected("/m/other.mkv"))
    {
        controller.ChangePlayingItem(playing);
    }

    void Send(bool begin, bool end, double radians) { controller.RotateGesture(GestureStep(begin, end, radians)); }

    // Gives 0 when the playing item has no rotation.
    long long PendingAngle() const { return LastRotation(Pending(playing))[IRotate::ANGLE].GetInt64(); }

    // Keep this above the other uid, because the order of declaration sets the order of selection.
    const std::string playing;
    const std::string other;
};

TEST_F(RotateEffectGestureTest, TheBeginCancelsEveryEditAndClosesTheOpenPage)
{
    // Without a uid the edit goes to both selected items, so the begin has two to cancel.
    controller.ChangeAdjustVideoSettings(50, 0, 0, 0);
    adjust.setChecked(true);
    ControllerLog log(controller);
    // Listens to triggered, which setChecked does not emit, so it shows that the page was closed
    // by way of its action.
    QSignalSpy folded(&adjust, &QAction::triggered);
    // The angle of 0.3 that comes with the begin turns nothing; the playing item still equals its
    // stored state below.
    Send(true, false, 0.3);
    EXPECT_EQ(folded.count(), 1);
    EXPECT_EQ(group.checkedAction(), nullptr);
    // In uid order.
    const auto [low, high] = std::minmax(playing, other);
    // The cancelled items are reported first, then the adjust values of each, back at 0.
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + low, "VisibleChangesApplied " + high,
                                "AdjustVideo " + low + " 0 empty", "AdjustVideo " + high + " 0 empty"}));
    // The player's item is pending again as stored, without Apply; the other one is as stored.
    EXPECT_EQ(Pending(playing), Stored(playing));
    EXPECT_EQ(Pending(other), Stored(other));
    EXPECT_FALSE(apply.isEnabled());
}

// The expected angle is the stored 90 plus the turned degrees, truncated toward zero.
struct UpdateRow {
    const char* label;
    double radians;
    // 0: no rotate effect.
    long long angle;
};

void PrintTo(const UpdateRow& row, std::ostream* out)
{
    *out << row.label;
}

// Worked through: 90 + 28.7 = 118.7 gives 118, and 90 - 100.9 = -10.9 gives -10. 90 + 270.5 =
// 360.5 is cut to 360, which removes the effect, while 90 + 300.2 = 390.2 stays 390.
const UpdateRow kUpdateRows[] = {
    {"ClockwiseFromTheStoredTurn", RadiansFor(28.7), 118},
    {"CounterClockwiseTruncatesTowardZero", RadiansFor(-100.9), -10},
    // 3.1416, not pi: a quarter of pi radians more falls short of 180.
    {"TheFormulasPiFallsShort", -M_PI / 2, 179},
    {"AFullTurnFromTheStartRemovesTheEffect", RadiansFor(270.5), 0},
    {"BeyondAFullTurnItIsNotReduced", RadiansFor(300.2), 390},
};

class RotateEffectGestureUpdateTest : public RotateEffectGestureTest, public ::testing::WithParamInterface<UpdateRow> {
};

TEST_P(RotateEffectGestureUpdateTest, TurnsThePlayingItemLiveWithoutApply)
{
    const UpdateRow& row = GetParam();
    // Fixes the start angle at the stored 90 that the rows are reckoned from.
    Send(true, false, 0.0);
    Send(false, false, row.radians);
    EXPECT_EQ(PendingAngle(), row.angle);
    EXPECT_EQ(LastRotation(Pending(playing)).GetType() != Ordane::ptNone, row.angle != 0);
    // The gesture drops the frame expressions; the colour balance keeps the entry.
    EXPECT_FALSE(LastRotation(Pending(playing)).ChildExists(IRotate::OUTPUT_WIDTH_EXPR));
    EXPECT_NE(AppliedEntry(Pending(playing)), nullptr);
    // Unlike a click, a live update does not make Apply available.
    EXPECT_FALSE(apply.isEnabled());
    EXPECT_EQ(Stored(playing), (std::vector<Property>{AppliedEffects({RotateEffect(90, true), ColorBalance(5)})}));
}

INSTANTIATE_TEST_SUITE_P(Rows, RotateEffectGestureUpdateTest, ::testing::ValuesIn(kUpdateRows),
                         [](const ::testing::TestParamInfo<UpdateRow>& info) { return info.param.label; });

// Updates count from the angle at the begin, not from the previous update. 90 + 270.5 is cut to
// 360 and removes the effect, but the start of 90 is remembered, so 90 + 280.5 then gives 370.
TEST_F(RotateEffectGestureTest, AnUpdateAtAFullTurnRemovesTheEffectAndTheNextCreatesItAgain)
{
    Send(true, false, 0.0);
    Send(false, false, RadiansFor(270.5));
    EXPECT_EQ(LastRotation(Pending(playing)).GetType(), Ordane::ptNone);
    Send(false, false, RadiansFor(280.5));
    EXPECT_EQ(PendingAngle(), 370);
}

// The end first brings the angle into the range of one turn, then heads for the nearest quarter.
struct SnapRow {
    const char* label;
    // Degrees from the stored quarter turn at the last update.
    double turned;
    // The angle the end writes at once, then the one the animation lands on and applies; 0 for none.
    long long atEnd;
    long long applied;
};

void PrintTo(const SnapRow& row, std::ostream* out)
{
    *out << row.label;
}

// The sum is truncated before a full turn is added: -46.5 becomes -46 and then 314, which is
// nearer to 270 than to 360. 44.9 becomes 44, just under the halfway mark of 45, and goes to 0.
// 320 is past 315 and goes up to 360, which is stored as no rotation.
const SnapRow kSnapRows[] = {
    {"JustBelowAnEighthSnapsBackToNone", 44.9 - 90.0, 44, 0},
    {"BelowZeroSnapsToThreeQuarters", -46.5 - 90.0, 314, 270},
    {"PastThreeQuartersAndAHalfSnapsToAFullTurn", 320.2 - 90.0, 320, 0},
    {"NearAHalfTurn", 200.0 - 90.0, 200, 180},
};

class RotateEffectGestureSnapTest : public RotateEffectGestureTest, public ::testing::WithParamInterface<SnapRow> {};

TEST_P(RotateEffectGestureSnapTest, TheEndSnapsToAQuarterTurnAndAppliesIt)
{
    const SnapRow& row = GetParam();
    Send(true, false, 0.0);
    Send(false, false, RadiansFor(row.turned));
    QSignalSpy applied(&controller, &EffectController::AllEffectsApplied);
    // The 99 radians sent with the end are ignored; the angle of the last update counts.
    Send(false, true, 99.0);
    EXPECT_EQ(PendingAngle(), row.atEnd);
    // Nothing is applied yet, because that waits for the animation to arrive.
    EXPECT_EQ(applied.count(), 0);
    // The 500 ms animation lands on the quarter turn.
    ASSERT_TRUE(applied.wait(Ordane::Testing::kQtPatienceMs));
    EXPECT_EQ(applied.count(), 1);
    const std::vector<Property> stored = Stored(playing);
    EXPECT_EQ(LastRotation(stored)[IRotate::ANGLE].GetInt64(), row.applied);
    EXPECT_EQ(LastRotation(stored).GetType() != Ordane::ptNone, row.applied != 0);
    // The animation's last value: a full turn lands on 360.
    const double landed = row.applied == 0 && row.atEnd > 180 ? 360.0 : static_cast<double>(row.applied);
    // Both 44 and 320 end without a rotate effect, but the property shows the way taken: down to 0
    // for the first, up to 360 for the second.
    EXPECT_DOUBLE_EQ(controller.property("currentRotateGestureAngle").toDouble(), landed);
    EXPECT_FALSE(apply.isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Rows, RotateEffectGestureSnapTest, ::testing::ValuesIn(kSnapRows),
                         [](const ::testing::TestParamInfo<SnapRow>& info) { return info.param.label; });

TEST_F(RotateEffectGestureTest, BeginAndEndInOneValueKeepTheItemsQuarterTurn)
{
    // What an earlier gesture left does not reach this one.
    Send(true, false, 0.0);
    // Leaves the earlier gesture at 90 + 100 = 190, a value that would show if it leaked into the
    // next one.
    Send(false, false, RadiansFor(100.0));
    controller.CancelEffect();
    QSignalSpy applied(&controller, &EffectController::AllEffectsApplied);
    // There is no update in between, so the angle stays at the stored 90 and the 2.0 radians have
    // no effect. The end still runs its animation and applies.
    Send(true, true, 2.0);
    EXPECT_EQ(PendingAngle(), 90);
    ASSERT_TRUE(applied.wait(Ordane::Testing::kQtPatienceMs));
    EXPECT_EQ(LastRotation(Stored(playing))[IRotate::ANGLE].GetInt64(), 90);
}

// The playing item is moved to 100 degrees and released, and the new begin arrives before the snap
// can finish. It also drops the pending turn, which brings the angle back to 90.
TEST_F(RotateEffectGestureTest, ANewBeginStopsTheSnap)
{
    Send(true, false, 0.0);
    Send(false, false, RadiansFor(10.0));
    QSignalSpy applied(&controller, &EffectController::AllEffectsApplied);
    Send(false, true, 0.0);
    Send(true, false, 0.0);
    // Longer than the 500 ms of the animation, so a snap still running would have applied by now.
    QTest::qWait(700);
    EXPECT_EQ(applied.count(), 0);
    EXPECT_EQ(PendingAngle(), 90);
}

TEST_F(RotateEffectGestureTest, WithoutAPlayingItemAGestureOnlyCancels)
{
    controller.ChangePlayingItem(std::string());
    controller.ChangeAdjustVideoSettings(50, 0, 0, 0);
    ControllerLog log(controller);
    QSignalSpy applied(&controller, &EffectController::AllEffectsApplied);
    // The begin still cancels the pending adjustments of both items. The update and the end find
    // no item to turn, so they add nothing to the log.
    Send(true, false, 0.0);
    Send(false, false, RadiansFor(100.0));
    Send(false, true, 0.0);
    const auto [low, high] = std::minmax(playing, other);
    EXPECT_EQ(log.entries, (Log{"VisibleChangesApplied " + low, "VisibleChangesApplied " + high}));
    EXPECT_EQ(Pending(playing), Stored(playing));
    QTest::qWait(700);
    EXPECT_EQ(applied.count(), 0);
}

TEST_F(RotateEffectGestureTest, AnAngleCloseToAQuarterTurnApplies)
{
    QSignalSpy applied(&controller, &EffectController::AllEffectsApplied);
    // 90.5 times 1000 is 90500, no multiple of 90000, so the angle is written as a pending edit
    // and not applied.
    controller.SetCurrentRotateGestureAngle(90.5);
    EXPECT_EQ(applied.count(), 0);
    EXPECT_TRUE(apply.isEnabled());
    // Times 1000 and truncated: 90000, a multiple of 90000.
    EXPECT_TRUE(controller.setProperty("currentRotateGestureAngle", 90.0004));
    // Setting the property by name takes the same path as the setter, and the count of 1 belongs
    // to this second angle alone.
    EXPECT_EQ(applied.count(), 1);
    // Applied as the gesture writes it: without the frame expressions.
    const Property stored = LastRotation(Stored(playing));
    EXPECT_EQ(stored[IRotate::ANGLE].GetInt64(), 90);
    EXPECT_FALSE(stored.ChildExists(IRotate::OUTPUT_WIDTH_EXPR));
    EXPECT_FALSE(apply.isEnabled());
}

TEST_F(RotateEffectGestureTest, AnAngleThatIsNotFiniteChangesNothing)
{
    // Sent before the log and the recorder exist, so that they hold what the three bad angles
    // cause and nothing else.
    Send(true, false, 0.0);
    ControllerLog log(controller);
    LogRecorder warnings(google::GLOG_WARNING);
    Send(false, false, std::nan(""));
    Send(false, true, INFINITY);
    controller.SetCurrentRotateGestureAngle(-INFINITY);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_EQ(PendingAngle(), 90);
    // One warning for each of the three: the update, the end and the direct setter.
    EXPECT_EQ(warnings.Messages().size(), 3u);
}

} // namespace

namespace {

using RotateEffectConversionTest = Ordane::Testing::EffectConversionTest;

// A quarter turn clockwise moves the left column to the top row: the top left goes to the top
// right, and the bottom left takes its place.
TEST_F(RotateEffectConversionTest, AClockwiseTurnAppliedPutsTheTopLeftAtTheTopRight)
{
    const std::string uid = AddClip();
    ASSERT_FALSE(uid.empty());
    controller.ChangeRotateSettings(90, true, false);
    const Ordane::Proc::RgbImage picture = Convert(uid);
    // A conversion without a picture would leave no pixels to read, so the test stops here.
    ASSERT_GT(picture.width, 0);
    using Ordane::Testing::PixelAt;
    const Ordane::Testing::Rgb red = {255, 0, 0};
    const Ordane::Testing::Rgb blue = {0, 0, 255};
    // Red was at the top left, blue below it.
    EXPECT_TRUE(Ordane::Testing::IsNear(PixelAt(picture, picture.width * 3 / 4, picture.height / 4), red));
    // The samples lie in the middle of a quadrant, away from the edges between colours, and IsNear
    // allows for small differences in colour.
    EXPECT_TRUE(Ordane::Testing::IsNear(PixelAt(picture, picture.width / 4, picture.height / 4), blue));
}

} // namespace
