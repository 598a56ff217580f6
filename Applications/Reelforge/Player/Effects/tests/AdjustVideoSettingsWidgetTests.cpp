/*
 * Checks the colour balance panel, first alone for its layout, translation and key handling, then
 * connected to a real controller. The second group selects items and compares sliders and numbers
 * with the stored effects, and makes sure that showing values never turns into an edit. Two stored
 * values lie outside the slider ranges on purpose, because there the number label and the slider
 * must differ. The table of sliders gives the row order that the helpers and expected lists use.
 */
#include <list>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "Applications/Reelforge/Player/Effects/AdjustVideoSettingsWidget.h"
#include "Applications/Reelforge/Player/Effects/DisableKeyboardFilter.h"
#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectControllerFixture.h"
#include "Applications/Reelforge/Player/Effects/tests/EffectPanelChecks.h"
#include "Sdk/Frontdoor/EffectListHelpers.h"
#include "tests/support/NamedChild.h"

using Ordane::Core::Property;
using Ordane::Proc::IEffectColorBalance;
using Ordane::Testing::AppliedEffects;
using Ordane::Testing::ColorBalance;
using Ordane::Testing::EffectControllerTest;
using Ordane::Testing::Mp4Preset;
using Ordane::Testing::NamedChild;

namespace {

// One row of the form: the object names of its three widgets, the caption expected in the first,
// and the slider's limit, which holds in both directions.
struct SliderRow {
    const char* name;
    const char* slider;
    const char* value;
    const char* text;
    int range;
};

// The order is fixed: the row index picks the widgets in Slider and Number, and expected values
// are listed as brightness, contrast, hue, saturation.
const SliderRow kSliders[] = {
    {"briNameLabel", "brightnessSlider", "brightnessValueLabel", "Brightness", 255},
    {"contrastNameLabel", "contrastSlider", "contrastValueLabel", "Contrast", 127},
    {"hueNameLabel", "hueSlider", "hueValueLabel", "Hue", 180},
    {"saturationNameLabel", "saturationSlider", "saturationValueLabel", "Saturation", 100},
};

TEST(AdjustVideoSettingsWidgetTest, TheFormHasOneSliderPerValueWithItsNumber)
{
    QWidget page;
    // The page owns the panel and deletes it at the end of the test.
    auto* panel = new AdjustVideoSettingsWidget(&page);
    EXPECT_EQ(panel->parentWidget(), &page);
    EXPECT_EQ(panel->size(), QSize(327, 158));
    auto* grid = NamedChild<QGridLayout>(panel, "gridLayout_3");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->spacing(), 7);
    EXPECT_EQ(grid->contentsMargins(), QMargins(11, 11, 11, 11));
    EXPECT_EQ(NamedChild<QLabel>(panel, "titleLabel")->text(), "Adjust video");
    for (int row = 0; row < 4; ++row) {
        const SliderRow& s = kSliders[row];
        SCOPED_TRACE(s.slider);
        auto* name = NamedChild<QLabel>(panel, s.name);
        auto* slider = NamedChild<QSlider>(panel, s.slider);
        auto* value = NamedChild<QLabel>(panel, s.value);
        // A wrong object name ends the test here instead of leading to a null pointer below.
        ASSERT_TRUE(name && slider && value);
        EXPECT_EQ(name->text(), s.text);
        EXPECT_EQ(slider->orientation(), Qt::Horizontal);
        EXPECT_EQ(slider->minimum(), -s.range);
        EXPECT_EQ(slider->maximum(), s.range);
        EXPECT_EQ(value->text(), "0");
        EXPECT_EQ(value->minimumWidth(), 35);
        int r, c, rs, cs;
        grid->getItemPosition(grid->indexOf(slider), &r, &c, &rs, &cs);
        // The sliders start one grid row down, so the hue slider at index 2 is expected in grid
        // row 3.
        EXPECT_EQ(r, row + 1);
        EXPECT_EQ(c, 1);
        grid->getItemPosition(grid->indexOf(value), &r, &c, &rs, &cs);
        EXPECT_EQ(c, 2);
        // The form's own connection: the number follows the slider.
        slider->setValue(s.range - 1);
        EXPECT_EQ(value->text(), QString::number(s.range - 1));
    }
    EXPECT_NE(panel->findChild<DisableKeyboardFilter*>(), nullptr);
}

TEST(AdjustVideoSettingsWidgetTest, EveryLocaleTranslatesThePanel)
{
    Ordane::Testing::ExpectPanelTranslated([] { return std::make_unique<AdjustVideoSettingsWidget>(nullptr); },
                                           "AdjustVideoSettingsWidget", 5, "titleLabel");
}

TEST(AdjustVideoSettingsWidgetTest, TheKeyboardFilterSwallowsOnlyKeys)
{
    // The filter is called directly, without a window. True tells Qt to stop the event, false lets
    // it go on to the target.
    DisableKeyboardFilter filter(nullptr);
    QObject target;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Right, Qt::NoModifier);
    QEvent show(QEvent::Show);
    QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    EXPECT_TRUE(filter.eventFilter(&target, &press));
    EXPECT_TRUE(filter.eventFilter(&target, &release));
    EXPECT_FALSE(filter.eventFilter(&target, &show));
    EXPECT_FALSE(filter.eventFilter(&target, &click));
}

// The panel over the real controller; three items, two with a stored colour balance.
class AdjustVideoSettingsWidgetControllerTest : public EffectControllerTest {
protected:
    // The bright item's 300 and -400 lie beyond the slider limits of 255 and -100. Nothing is
    // selected here; each test makes its own selection.
    AdjustVideoSettingsWidgetControllerTest()
        : plain(AddVideo("/m/a.mkv", Mp4Preset("mp4"))),
          bright(AddVideo("/m/b.mkv", Mp4Preset("mp4"), kDuration, {AppliedEffects({Balance(300, 2, 3, -400)})})),
          dark(AddVideo("/m/c.mkv", Mp4Preset("mp4"), kDuration, {AppliedEffects({Balance(-20, 0, 0, 0)})})),
          panel(nullptr)
    {
        panel.setEffectController(&controller);
        panel.resize(327, 158);
        // The panel is shown at its form size so that its layout is done and the mouse test can
        // click at a real position on a slider.
        panel.show();
    }

    static Property Balance(long long brightness, long long contrast, long long hue, long long saturation)
    {
        Property balance = ColorBalance(brightness);
        balance.SetChildT(IEffectColorBalance::CONTRAST, contrast);
        balance.SetChildT(IEffectColorBalance::HUE, hue);
        balance.SetChildT(IEffectColorBalance::SATURATION, saturation);
        return balance;
    }

    QSlider* Slider(int row) { return NamedChild<QSlider>(&panel, kSliders[row].slider); }
    QString Number(int row) { return NamedChild<QLabel>(&panel, kSliders[row].value)->text(); }

    // The sliders' values and the numbers beside them.
    void ExpectShown(const std::vector<int>& sliders, const std::vector<QString>& numbers)
    {
        for (int row = 0; row < 4; ++row) {
            SCOPED_TRACE(kSliders[row].slider);
            EXPECT_EQ(Slider(row)->value(), sliders[row]);
            EXPECT_EQ(Number(row), numbers[row]);
        }
    }

    // True when no edit has reached the controller: for all three items its view equals the
    // model's.
    bool NothingPending() const
    {
        for (const std::string& uid : {plain, bright, dark}) {
            if (controller.GetItem(uid).GetVideoEffectList() != model.GetItem(uid).GetVideoEffectList())
                return false;
        }
        // Comparing lists is not enough, because an edit that changes nothing leaves them equal
        // but still enables Apply.
        return !apply.isEnabled();
    }

    const std::string plain;
    const std::string bright;
    const std::string dark;
    // Members of the derived class are destroyed before those of the base, so the panel goes
    // before the controller it points to.
    AdjustVideoSettingsWidget panel;
};

TEST_F(AdjustVideoSettingsWidgetControllerTest, KeysDoNotMoveTheSlidersAndTheMouseDoes)
{
    controller.ChangeSelectedItems({plain});
    QSlider* brightness = Slider(0);
    // With the focus on the slider the keys would normally move it, so a value still at 0 shows
    // that the filter took them.
    brightness->setFocus();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_End})
        QTest::keyClick(brightness, key);
    EXPECT_EQ(brightness->value(), 0);
    EXPECT_TRUE(NothingPending());

    // How far a click moves a slider depends on the style, so the test asks only for a value above
    // 0 and then expects the same value in the pending effect.
    const QPoint rightEnd(brightness->width() - 2, brightness->height() / 2);
    QTest::mouseClick(brightness, Qt::LeftButton, Qt::NoModifier, rightEnd);
    ASSERT_GT(brightness->value(), 0);
    const std::vector<Property> pending = controller.GetItem(plain).GetVideoEffectList();
    const Property* entry =
        Ordane::Frontdoor::FindEffectInList(pending, Ordane::Proc::IFilterApplyEffectsVideo::CLASS_ID);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ((*entry)[Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS][0][IEffectColorBalance::BRIGHTNESS].GetInt64(),
              brightness->value());
}

TEST_F(AdjustVideoSettingsWidgetControllerTest, AReportBeyondTheRangesShowsItsNumbersBesideTheSlidersEnds)
{
    controller.ChangeSelectedItems({bright});
    ExpectShown({255, 2, 3, -100}, {"300", "2", "3", "-400"});
    // Cutting 300 down to 255 moves the slider, and that move must not be sent back as an edit, or
    // showing an item would alter its stored values.
    EXPECT_TRUE(NothingPending());
}

TEST_F(AdjustVideoSettingsWidgetControllerTest, ShowingValuesSendsNoEdit)
{
    controller.ChangeSelectedItems({plain, bright});
    panel.ChangeGuiValues(Balance(40, 50, 60, 70));
    ExpectShown({40, 50, 60, 70}, {"40", "50", "60", "70"});
    // A property without balance values is shown as neutral, with 0 in all four rows, and does not
    // leave the former numbers standing.
    panel.ChangeGuiValues(Property(""));
    ExpectShown({0, 0, 0, 0}, {"0", "0", "0", "0"});
    EXPECT_TRUE(NothingPending());
}

TEST_F(AdjustVideoSettingsWidgetControllerTest, OpeningShowsTheOneSelectedItemsSettingsOrTheNeutralOnes)
{
    QSignalSpy toggled(&panel, &AdjustVideoSettingsWidget::ToggleMe);
    controller.ChangeSelectedItems({bright});
    panel.toggleMe();
    ExpectShown({255, 2, 3, -100}, {"300", "2", "3", "-400"});
    // Two items: the neutral values, though the sliders showed the last report.
    controller.ChangeSelectedItems({dark, bright});
    panel.toggleMe();
    ExpectShown({0, 0, 0, 0}, {"0", "0", "0", "0"});
    // One item never reported: neutral too.
    controller.ChangeSelectedItems({bright});
    controller.ChangeSelectedItems({plain});
    // The plain item has no balance and sends no report, so the bright item's values stay until
    // the panel is opened.
    ExpectShown({255, 2, 3, -100}, {"300", "2", "3", "-400"});
    panel.toggleMe();
    ExpectShown({0, 0, 0, 0}, {"0", "0", "0", "0"});
    EXPECT_EQ(toggled.count(), 3);
    EXPECT_TRUE(NothingPending());
}

TEST_F(AdjustVideoSettingsWidgetControllerTest, AfterASelectionChangeTheLastReportedItemWins)
{
    controller.ChangeSelectedItems({bright});
    controller.ChangeSelectedItems({plain});
    // The first item's known settings, then each report: the dark one's last.
    QSignalSpy reports(&controller,
                       qOverload<const std::string&, const Property&>(&EffectController::AdjustVideoSettingsChanged));
    controller.ChangeSelectedItems({bright, plain, dark});
    // Three items but two reports, since the plain one has no balance to report. The dark item
    // comes last, hence -20 in the first row.
    EXPECT_EQ(reports.count(), 2);
    ExpectShown({-20, 0, 0, 0}, {"-20", "0", "0", "0"});
    EXPECT_TRUE(NothingPending());
}

TEST_F(AdjustVideoSettingsWidgetControllerTest, ASliderStepEditsEverySelectedItemAndNoControllerSendsNothing)
{
    controller.ChangeSelectedItems({plain, dark});
    // Index 2 is the hue slider. Only it moves, but the edit carries the values of all four.
    Slider(2)->setValue(-33);
    for (const std::string& uid : {plain, dark}) {
        SCOPED_TRACE(uid);
        const std::vector<Property> pending = controller.GetItem(uid).GetVideoEffectList();
        // If an item had no pending entry, at would throw and the test would fail cleanly.
        const Property& effect = pending.at(0)[Ordane::Proc::IFilterApplyEffectsVideo::EFFECTS][0];
        // All four sliders' values: the brightness the dark item's report left.
        EXPECT_EQ(effect[IEffectColorBalance::HUE].GetInt64(), -33);
        EXPECT_EQ(effect[IEffectColorBalance::BRIGHTNESS].GetInt64(), -20);
    }
    // Drops the pending hue edit, so that NothingPending below judges only what happens without a
    // controller.
    controller.CancelEffect();

    panel.setEffectController(nullptr);
    Slider(1)->setValue(20);
    EXPECT_TRUE(NothingPending());
    // Reports of the old controller no longer reach the panel.
    controller.ChangeSelectedItems({bright});
    // The bright item would show 300; the label still has the -20 it got from the dark item before
    // the controller was taken away.
    EXPECT_EQ(Number(0), "-20");
    panel.setEffectController(&controller);
    // The item is already selected, but selecting it again reports it again, and that report
    // brings the 300 to the newly connected panel.
    controller.ChangeSelectedItems({bright});
    EXPECT_EQ(Number(0), "300");
}

} // namespace
