/*
 * Checks the rotate panel first on its own, for its form, translation and toggle signal, and then
 * over a real controller with two selected videos. In the second part a click travels from the
 * panel to the controller, which changes the pending effects of the selected items and reports
 * back; the tests read the pending angles and the recorded reports. Reports also run the other
 * way, from the playing item to the panel's radio buttons. The fixture selects the videos before
 * it attaches the panel.
 */
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QToolButton>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/RotateSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectPanelChecks.h"
#include "tests/support/NamedChild.h"

using Ordane::Core::Property;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::ControllerLog;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::Mp4Preset;
using Ordane::Testing::NamedChild;
using Ordane::Testing::RotateEffect;

namespace {

typedef std::vector<std::string> Log;

TEST(RotateSettingsWidgetTest, TheFormHasTheButtonsAndHidesTheFrameChoice)
{
    QWidget page;
    // The page is the Qt parent and deletes the panel, so a plain pointer is enough here.
    auto* panel = new RotateSettingsWidget(&page);
    EXPECT_EQ(panel->parentWidget(), &page);
    EXPECT_EQ(panel->size(), QSize(278, 131));
    auto* grid = NamedChild<QGridLayout>(panel, "gridLayout_3");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 7);
    EXPECT_EQ(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    EXPECT_EQ(NamedChild<QLabel>(panel, "label")->text(), "Rotate video");
    EXPECT_EQ(NamedChild<QLabel>(panel, "label")->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    const std::pair<const char*, const char*> buttons[] = {{"rotateCounterClockwiseButton", "Rotate CCW"},
                                                           {"rotateClockwiseButton", "Rotate CW"}};
    for (const auto& [name, text] : buttons) {
        SCOPED_TRACE(name);
        const auto* button = NamedChild<QToolButton>(panel, name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), text);
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextBesideIcon);
    }
    const auto* crop = NamedChild<QRadioButton>(panel, "cropRadio");
    const auto* keep = NamedChild<QRadioButton>(panel, "keepRadio");
    EXPECT_EQ(crop->text(), "Automatically crop video to fit the frame");
    EXPECT_EQ(keep->text(), "Keep original image");
    EXPECT_TRUE(crop->isChecked());
    EXPECT_FALSE(keep->isChecked());
    // The page is not shown, so isVisible() would be false for any child; isHidden() tells that
    // these two are hidden in their own right.
    EXPECT_TRUE(crop->isHidden());
    EXPECT_TRUE(keep->isHidden());

    QSignalSpy toggled(panel, &RotateSettingsWidget::ToggleMe);
    panel->toggleMe();
    EXPECT_EQ(toggled.count(), 1);
}

TEST(RotateSettingsWidgetTest, EveryLocaleTranslatesThePanel)
{
    // The factory builds a panel without a parent, so the unique_ptr is its owner.
    Ordane::Testing::ExpectPanelTranslated([] { return std::make_unique<RotateSettingsWidget>(nullptr); },
                                           "RotateSettingsWidget", 5, "label");
}

// The panel over the real controller: two selected items, one with a turn that keeps the frame.
class RotateSettingsWidgetControllerTest : public EffectControllerTest {
protected:
    // The items start from different angles, 90 and 180, so a turn that set an angle instead of
    // adding to it would show up in the tests.
    RotateSettingsWidgetControllerTest()
        : kept(AddVideo("/m/kept.mkv", Mp4Preset("mp4"), kDuration, {AppliedEffects({RotateEffect(90, true)})})),
          cropped(
              AddVideo("/m/cropped.mkv", Mp4Preset("mp4"), kDuration, {AppliedEffects({RotateEffect(180, false)})})),
          panel(nullptr)
    {
        controller.ChangeSelectedItems({kept, cropped});
        panel.setEffectController(&controller);
    }

    QAbstractButton* Button(const char* name) { return NamedChild<QAbstractButton>(&panel, name); }
    // Reads the first effect of the first entry in the controller's view of the item, which
    // includes edits not yet applied to the model. The list must not be empty, because at(0)
    // throws.
    long long PendingAngle(const std::string& uid) const
    {
        const std::vector<Property> list = controller.GetItem(uid).GetVideoEffectList();
        return list.at(0)[Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS][0][Ordane::Proc::IRotate::ANGLE].GetInt64();
    }

    const std::string kept;
    const std::string cropped;
    RotateSettingsWidget panel;
};

TEST_F(RotateSettingsWidgetControllerTest, TheButtonsTurnAQuarterEitherWayWithTheFrameChoice)
{
    ControllerLog log(controller);
    Button("rotateClockwiseButton")->click();
    // The quarter is added to each item's own angle: 90 + 90 = 180 and 180 + 90 = 270.
    EXPECT_EQ(PendingAngle(kept), 180);
    EXPECT_EQ(PendingAngle(cropped), 270);
    // A user's choice of the frame rewrites the items' expressions at once.
    Button("keepRadio")->click();
    Button("rotateCounterClockwiseButton")->click();
    // 180 - 90 = 90, so the click on the radio button in between left the angle alone.
    EXPECT_EQ(PendingAngle(kept), 90);
    const std::string keptShown = "VisibleChangesApplied " + kept;
    const std::string croppedShown = "VisibleChangesApplied " + cropped;
    // Each click gives one report per selected item, in the order of the selection, and then the
    // request. The request's number is the turn, not the resulting angle: 90, then 0 for the radio
    // button, then -90. Its last flag is false while crop is checked and true once keep is.
    EXPECT_EQ(log.entries, (Log{keptShown, croppedShown, "Rotate 90 true false", keptShown, croppedShown,
                                "Rotate 0 true true", keptShown, croppedShown, "Rotate -90 true true"}));
}

TEST_F(RotateSettingsWidgetControllerTest, APlayingItemsReportChecksItsFrameChoiceAndSendsNothing)
{
    ControllerLog log(controller);
    controller.ChangePlayingItem(kept);
    // The form starts with crop checked, so this report has to move the choice, and the next one
    // has to move it back.
    EXPECT_TRUE(NamedChild<QRadioButton>(&panel, "keepRadio")->isChecked());
    controller.ChangePlayingItem(cropped);
    EXPECT_TRUE(NamedChild<QRadioButton>(&panel, "cropRadio")->isChecked());
    // Nothing pending: the other selected item keeps its expressions.
    EXPECT_FALSE(apply.isEnabled());
    // The controller's view equals the model's list as long as no edit is pending.
    EXPECT_EQ(controller.GetItem(kept).GetVideoEffectList(), model.GetItem(kept).GetVideoEffectList());
    // rfind with position 0 looks for the prefix at the start of the entry and nowhere else.
    for (const std::string& entry : log.entries)
        EXPECT_EQ(entry.rfind("VisibleChangesApplied", 0), std::string::npos) << entry;
}

TEST_F(RotateSettingsWidgetControllerTest, AnotherOrNoControllerDropsTheOldOnesConnections)
{
    panel.setEffectController(nullptr);
    Button("rotateClockwiseButton")->click();
    controller.ChangePlayingItem(kept);
    EXPECT_FALSE(apply.isEnabled());
    // Kept has the other choice, so a connection left over would have checked keep.
    EXPECT_TRUE(NamedChild<QRadioButton>(&panel, "cropRadio")->isChecked());

    panel.setEffectController(&controller);
    Button("rotateClockwiseButton")->click();
    // 90 + 90 = 180: the click made without a controller was not saved up and added later.
    EXPECT_EQ(PendingAngle(kept), 180);
    controller.ChangePlayingItem(kept);
    EXPECT_TRUE(NamedChild<QRadioButton>(&panel, "keepRadio")->isChecked());
}

} // namespace
