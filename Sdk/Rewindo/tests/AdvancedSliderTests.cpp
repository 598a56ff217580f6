/*
 * Drives a slider that carries several thumbs through its calls and through simulated mouse, key
 * and wheel input, and checks values, signals and pixels. The fixture shows one slider with two
 * trim thumbs and logs signals as text such as "left(300)"; comparing the whole log checks the
 * number and the order of the signals together. Mouse positions come from the slider's own mapping
 * between values and pixels, so the tests do not depend on the exact groove geometry. The drawing
 * tests grab separate sliders in plain colours.
 */
#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "Sdk/Rewindo/AdvancedSlider.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"
#include "Sdk/Rewindo/tests/RewindoTestSupport.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::AdvancedSlider;
using Ordane::Gui::AdvancedSliderThumb;
using namespace Ordane::Testing;
using Entries = std::vector<std::string>;

namespace {

// A 400 px slider of 0 to 1000 ticks with the control panel's two trim thumbs, as the panel builds it.
class AdvancedSliderTest : public ::testing::Test {
protected:
    AdvancedSliderTest()
    {
        slider.setRange(0, 1000);
        slider.resize(400, slider.minimumSizeHint().height());
        slider.show();
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(WaitForWindowExposed(&slider));
        left = slider.addThumb("leftBorder");
        right = slider.addThumb("rightBorder");
        // Watching starts after the set-up, so its signals are not in the log. The right thumb's
        // toggled signal is not watched, so tests that need its check state must ask the thumb.
        log.Watch(&slider, &AdvancedSlider::sliderPressed, "pressed");
        log.Watch(&slider, &AdvancedSlider::sliderReleased, "released");
        log.Watch(&slider, &AdvancedSlider::valueChanged, "value");
        log.Watch(left, &AdvancedSliderThumb::valueChanged, "left");
        log.Watch(left, &AdvancedSliderThumb::toggled, "leftToggled");
        log.Watch(right, &AdvancedSliderThumb::valueChanged, "right");
    }

    // A slider of its own in plain colours, so that every pixel tells what drew it.
    static std::unique_ptr<AdvancedSlider> MakeSlider()
    {
        auto slider = std::make_unique<AdvancedSlider>();
        slider->setRange(0, 1000);
        slider->resize(400, slider->minimumSizeHint().height());
        slider->setGrooveColor(Qt::blue);
        slider->setRangeColor(Qt::red);
        slider->setThumbColor(Qt::green);
        slider->addThumb("leftBorder");
        slider->addThumb("rightBorder");
        return slider;
    }

    QPoint centreOf(const AdvancedSliderThumb* thumb) const { return slider.thumbRect(thumb).center(); }
    // Aims at the middle row of the groove; centreOf gives the place of a trim thumb, which may
    // lie on another row.
    QPoint onGroove(int value) const { return QPoint(slider.pixelFromValue(value), slider.grooveRect().center().y()); }
    // The value under the pixel of a value: the groove has fewer pixels than ticks.
    int atPixelOf(int value) const { return slider.valueFromPixel(slider.pixelFromValue(value)); }
    // The inner parentheses build a std::string first; without them two character pointers would
    // be added, which does not compile. Entry("left", 300) gives "left(300)", the form the log
    // uses.
    static std::string Entry(const char* name, int value) { return name + ("(" + std::to_string(value) + ")"); }

    AdvancedSlider slider;
    // Both thumbs are children of the slider, as the findChildren count below shows, so they go
    // with it and the fixture must not delete them.
    AdvancedSliderThumb* left;
    AdvancedSliderThumb* right;
    SignalLog log;
};

TEST_F(AdvancedSliderTest, ThumbValuesStayWithinTheirLimitsAndTheSlidersRange)
{
    // The last two rows set values that the thumb's own limits allow: -20 lies within -500..900
    // and 2000 within 0..5000, yet the slider's range of 0 to 1000 cuts them to 0 and 1000.
    const struct {
        const char* title;
        int minimum, maximum, set, expected;
    } cases[] = {
        {"inside", 100, 900, 500, 500},
        {"below the minimum", 100, 900, 50, 100},
        {"above the maximum", 100, 900, 950, 900},
        {"below the slider's range", -500, 900, -20, 0},
        {"above the slider's range", 0, 5000, 2000, 1000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        right->setMinimum(c.minimum);
        right->setMaximum(c.maximum);
        right->setValue(c.set);
        EXPECT_EQ(right->value(), c.expected);
        // Opens the limits again, so that no case is affected by those of the case before.
        right->setMinimum(std::numeric_limits<int>::min());
        right->setMaximum(std::numeric_limits<int>::max());
    }
}

TEST_F(AdvancedSliderTest, LimitsMoveTheValueAndAMinimumAboveTheMaximumRaisesIt)
{
    left->setValue(300);
    left->setMaximum(600);
    // The value of 300 is now under the minimum and moves up to 400; the maximum of 600 set before
    // it moved nothing and so has no entry in the log.
    left->setMinimum(400);
    EXPECT_EQ(left->value(), 400);
    // Of two limits that cross, the one set last wins and takes the other along: a minimum of 700
    // lifts the maximum from 600 to 700, and a maximum of 200 then pulls the minimum down to 200.
    // The value follows both times.
    left->setMinimum(700);
    EXPECT_EQ(left->minimum(), 700);
    EXPECT_EQ(left->maximum(), 700);
    EXPECT_EQ(left->value(), 700);
    left->setMaximum(200);
    EXPECT_EQ(left->minimum(), 200);
    EXPECT_EQ(left->value(), 200);
    // A shorter slider takes the thumbs along.
    slider.setRange(0, 100);
    EXPECT_EQ(left->value(), 100);
    EXPECT_EQ(log.entries, (Entries{"left(300)", "left(400)", "left(700)", "left(200)", "left(100)"}));
}

TEST_F(AdvancedSliderTest, ValueChangedOnlyOnARealChangeAndThePositionThumbIsTheSlidersValue)
{
    left->setValue(250);
    left->setValue(250);
    slider.setValue(400);
    // The slider is already at 400, so this logs nothing; the 450 that follows goes in through the
    // thumb and comes out as the slider's value and signal.
    slider.positionThumb()->setValue(400);
    slider.positionThumb()->setValue(450);
    EXPECT_EQ(slider.value(), 450);
    EXPECT_EQ(log.entries, (Entries{"left(250)", "value(400)", "value(450)"}));
}

TEST_F(AdvancedSliderTest, ThumbsByNameAreAddedOnce)
{
    EXPECT_EQ(slider.addThumb("leftBorder"), left);
    EXPECT_EQ(slider.thumb("rightBorder"), right);
    EXPECT_EQ(slider.thumb("middle"), nullptr);
    // The two trim thumbs and the position thumb: asking for "leftBorder" again made no fourth
    // one.
    EXPECT_EQ(slider.findChildren<AdvancedSliderThumb*>().size(), 3);
    EXPECT_TRUE(left->isCheckable());
    EXPECT_FALSE(slider.positionThumb()->isCheckable());
    // On a thumb that is not checkable the call has no effect.
    slider.positionThumb()->setChecked(true);
    EXPECT_FALSE(slider.positionThumb()->isChecked());
}

TEST_F(AdvancedSliderTest, AClickOnACheckableThumbTogglesIt)
{
    left->setValue(500);
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, centreOf(left));
    EXPECT_TRUE(left->isChecked());
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, centreOf(left));
    EXPECT_FALSE(left->isChecked());
    // The toggle is expected before "released", so whoever listens for the release finds the new
    // check state. There is no "value" entry: a click on a trim thumb leaves the position alone.
    EXPECT_EQ(log.entries, (Entries{"left(500)", "pressed", "leftToggled(1)", "released", "pressed",
                                    "leftToggled(0)", "released"}));
}

TEST_F(AdvancedSliderTest, KeysAndWheelNotchesOverAThumbStepIt)
{
    left->setValue(300);
    right->setValue(700);
    QSignalSpy leftSteps(left, &AdvancedSliderThumb::stepped);
    QSignalSpy rightSteps(right, &AdvancedSliderThumb::stepped);
    // The keys go to the thumb under the mouse, so the pointer must rest on it before they are
    // sent.
    HoverAt(&slider, centreOf(left));
    QTest::keyClick(&slider, Qt::Key_Left);
    QTest::keyClick(&slider, Qt::Key_Right);
    const QPoint over = centreOf(right);
    // A notch is 120: the first two events make one step up and one step down, and the two halves
    // of 60 add up to a third step. Four events thus give three steps.
    for (int delta : {120, -120, 60, 60}) {
        QWheelEvent wheel(QPointF(over), QPointF(slider.mapToGlobal(over)), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // sendEvent delivers the event before it returns, so the counts can be read without
        // waiting.
        QApplication::sendEvent(&slider, &wheel);
    }
    ASSERT_EQ(leftSteps.count(), 2);
    EXPECT_EQ(leftSteps.at(0).at(0).toInt(), -1);
    EXPECT_EQ(leftSteps.at(1).at(0).toInt(), 1);
    ASSERT_EQ(rightSteps.count(), 3);
    EXPECT_EQ(rightSteps.at(0).at(0).toInt(), 1);
    EXPECT_EQ(rightSteps.at(1).at(0).toInt(), -1);
    EXPECT_EQ(rightSteps.at(2).at(0).toInt(), 1);
    // Away from the thumbs the keys are the slider's own.
    HoverAt(&slider, onGroove(500));
    QTest::keyClick(&slider, Qt::Key_Right);
    // Still the two key steps and three wheel steps from before; this key moved the slider itself
    // from 0 to 1.
    EXPECT_EQ(leftSteps.count() + rightSteps.count(), 5);
    EXPECT_EQ(slider.value(), 1);
}

TEST_F(AdvancedSliderTest, HiddenThumbsTakeNoMouse)
{
    left->setValue(300);
    // Taken while the thumb is still visible, so the click lands exactly where it was drawn.
    const QPoint where = centreOf(left);
    left->setVisible(false);
    log.entries.clear();
    QTest::mouseClick(&slider, Qt::LeftButton, Qt::NoModifier, where);
    EXPECT_EQ(left->value(), 300);
    EXPECT_FALSE(left->isChecked());
    QSignalSpy steps(left, &AdvancedSliderThumb::stepped);
    HoverAt(&slider, where);
    QTest::keyClick(&slider, Qt::Key_Left);
    EXPECT_EQ(steps.count(), 0);
    // Checks only that the toggle is missing, as the click may log other entries now that no thumb
    // takes it.
    EXPECT_EQ(std::count(log.entries.begin(), log.entries.end(), "leftToggled(1)"), 0);
}

TEST_F(AdvancedSliderTest, PressingTheGrooveMovesThePositionThumbBetweenPressAndRelease)
{
    const QPoint point = onGroove(600);
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_TRUE(slider.isSliderDown());
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, point);
    EXPECT_FALSE(slider.isSliderDown());
    EXPECT_EQ(slider.value(), atPixelOf(600));
    // With 1000 ticks on fewer than 400 pixels, one pixel covers more than 2.5 ticks, so 600 need
    // not come back exactly. The tolerance also catches a mapping that is consistent with itself
    // but wrong.
    EXPECT_NEAR(slider.value(), 600, 3);
    EXPECT_EQ(log.entries, (Entries{"pressed", Entry("value", atPixelOf(600)), "released"}));
}

TEST_F(AdvancedSliderTest, DraggingATrimThumbMovesItBetweenPressAndRelease)
{
    Drag(&slider, centreOf(right), onGroove(750));
    EXPECT_EQ(right->value(), atPixelOf(750));
    // A drag must not count as a click, which would toggle the thumb; the position must stay at 0
    // too.
    EXPECT_FALSE(right->isChecked());
    EXPECT_EQ(log.entries, (Entries{"pressed", Entry("right", atPixelOf(750)), "released"}));
    EXPECT_EQ(slider.value(), 0);
}

TEST_F(AdvancedSliderTest, AtOneValueEachThumbIsGrabbedWhereItIsDrawn)
{
    // A file just loaded: the left marker and the position at 0, the right marker too.
    const struct {
        const char* title;
        AdvancedSliderThumb* thumb;
        const char* name;
    } cases[] = {
        {"the marker above", left, "left"},
        {"the marker below", right, "right"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        AdvancedSliderThumb* thumb = c.thumb;
        thumb->setValue(0);
        log.entries.clear();
        const QPoint from = centreOf(thumb);
        // Moves sideways only, by the pixel distance between the values 0 and 400, so the pointer
        // stays on the row where the thumb was grabbed.
        Drag(&slider, from, from + QPoint(slider.pixelFromValue(400) - slider.pixelFromValue(0), 0));
        EXPECT_EQ(thumb->value(), atPixelOf(400));
        EXPECT_EQ(log.entries, (Entries{"pressed", Entry(c.name, atPixelOf(400)), "released"}));
        // Puts the thumb back, so that the next case starts with all three at 0 again.
        thumb->setValue(0);
    }
    // Drops the entry that the last return to 0 left in the log.
    log.entries.clear();
    const QPoint from = centreOf(slider.positionThumb());
    Drag(&slider, from, onGroove(300));
    EXPECT_EQ(slider.value(), atPixelOf(300));
    EXPECT_EQ(left->value(), 0);
    EXPECT_EQ(right->value(), 0);
    EXPECT_EQ(log.entries, (Entries{"pressed", Entry("value", atPixelOf(300)), "released"}));
}

TEST_F(AdvancedSliderTest, ADraggedThumbSticksToANearbyThumbWithinTheStickDistanceInPixels)
{
    slider.setValue(500);
    // With a stick distance of 8, offsets of 6 and -6 pixels must snap to the position thumb's
    // 500, while 12 must not. The last row repeats the 6 with sticking off and expects the plain
    // value under the pointer.
    const struct {
        const char* title;
        bool sticking;
        int offset; // pixels from the position thumb
        bool sticks;
    } cases[] = {
        {"within the distance", true, 6, true},
        {"within the distance, from the other side", true, -6, true},
        {"beyond the distance", true, 12, false},
        {"sticking off", false, 6, false},
    };
    slider.setStickDistance(8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        slider.setThumbSticking(c.sticking);
        // Starts each case well away from 500, outside the stick distance.
        left->setValue(100);
        const QPoint target(slider.pixelFromValue(500) + c.offset, centreOf(left).y());
        Drag(&slider, centreOf(left), target);
        EXPECT_EQ(left->value(), c.sticks ? 500 : slider.valueFromPixel(target.x()));
        // Guards the test itself: if the pixel alone already meant 500, a thumb that did not stick
        // would pass as well.
        EXPECT_NE(slider.valueFromPixel(target.x()), 500);
    }
    EXPECT_EQ(slider.value(), 500);
}

TEST_F(AdvancedSliderTest, ASimulatedDragGivesTheSignalsOfARealOne)
{
    // QAbstractSlider emits sliderPressed and sliderReleased from setSliderDown, so code can
    // imitate a drag without any mouse event.
    slider.setSliderDown(true);
    slider.setValue(420);
    slider.setSliderDown(false);
    EXPECT_EQ(log.entries, (Entries{"pressed", "value(420)", "released"}));
}

TEST_F(AdvancedSliderTest, AHighlightedRangeColoursTheGrooveOnlyBetweenItsEnds)
{
    // The second range has its ends swapped and must colour the same part of the groove.
    for (const AdvancedSlider::Range range : {AdvancedSlider::Range{250, 750, 0}, AdvancedSlider::Range{750, 250, 0}}) {
        SCOPED_TRACE(range.from);
        const auto slider = MakeSlider();
        slider->setRanges({range});
        const QImage image = slider->grab().toImage();
        const QRect groove = slider->grooveRect();
        const int from = slider->pixelFromValue(250);
        const int to = slider->pixelFromValue(750);
        // 250 and 750 of 1000 ticks lie at a quarter and three quarters of the groove, give or
        // take 2 pixels.
        EXPECT_NEAR(from - groove.left(), groove.width() / 4, 2);
        EXPECT_NEAR(to - groove.left(), groove.width() * 3 / 4, 2);
        const int y = groove.center().y();
        for (int x = groove.left() + 8; x <= groove.right(); ++x) {
            const bool red = QColor(image.pixel(x, y)) == QColor(Qt::red);
            // Pixels within 2 of either end are not judged, since the edge may fall on either side
            // there.
            if (x > from + 2 && x < to - 2) {
                EXPECT_TRUE(red) << x;
            } else if (x < from - 2 || x > to + 2) {
                EXPECT_FALSE(red) << x;
            }
        }
    }
}

TEST_F(AdvancedSliderTest, AHiddenThumbLeavesNoPixels)
{
    const auto shown = MakeSlider();
    const auto hidden = MakeSlider();
    const auto without = MakeSlider();
    for (AdvancedSlider* slider : {shown.get(), hidden.get()})
        slider->thumb("leftBorder")->setValue(500);
    hidden->thumb("leftBorder")->setVisible(false);
    // This thumb stays at its starting value while the hidden one was moved to 500, so any trace
    // drawn at 500 would make the two images differ.
    without->thumb("leftBorder")->setVisible(false);
    const QRect marker = shown->thumbRect(shown->thumb("leftBorder"));
    const QImage shownImage = shown->grab().toImage();
    // Proves that a visible thumb does paint its marker; otherwise the equal images below would
    // say nothing about hiding.
    EXPECT_EQ(QColor(shownImage.pixel(marker.center())), QColor(Qt::green));
    EXPECT_EQ(hidden->grab().toImage(), without->grab().toImage());
}

} // namespace
