/*
 * Checks a slider that takes times in microseconds but keeps them as int ticks, 1000 to a second.
 * One table of conversions serves both the conversion functions and the setters, so rounding and
 * clamping have to agree in both. The other cases look at range signals, a reversed range, the
 * space reserved below the groove and the tooltip's time text.
 */
#include <limits>

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStringList>
#include <QToolTip>

#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"
#include "Sdk/Rewindo/TimelineSlider.h"

using Ordane::Gui::TimelineSlider;

namespace {

constexpr long long kSecond = 1000000;
constexpr int kIntMax = std::numeric_limits<int>::max();

// The last field is what the ticks give when converted back; it is less than the input wherever
// truncation or the clamp lost something.
struct TickCase {
    const char* title;
    long long microseconds;
    int ticks;
    long long backInMicroseconds;
};

// 1999 us / 1000 is 1 tick, which is 1000 us again. The largest int, 2147483647 ticks, is
// 2147483647000 us, and longer times stop there: 3000000 hours would need 10800000000000 ticks.
const TickCase kTickCases[] = {
    {"zero", 0, 0, 0},
    {"999 us, below one tick", 999, 0, 0},
    {"one tick", 1000, 1, 1000},
    {"1,999 us truncated to one tick", 1999, 1, 1000},
    {"one hour", 3600 * kSecond, 3600000, 3600 * kSecond},
    {"24 h + 1 s", 86401 * kSecond, 86401000, 86401 * kSecond},
    {"the largest tick", 2147483647000LL, kIntMax, 2147483647000LL},
    {"beyond the int range: clamped, not wrapped", 3000000LL * 3600 * kSecond, kIntMax, 2147483647000LL},
    {"the largest microsecond value", std::numeric_limits<long long>::max(), kIntMax, 2147483647000LL},
    {"negative counts as 0", -5 * kSecond, 0, 0},
};

TEST(TimelineSliderTest, ConvertsMicrosecondsAndTicksTruncatingAndClamped)
{
    TimelineSlider slider;
    // The table is written for this scale, so with another one the case ends here.
    ASSERT_EQ(slider.ticksPerSecond(), 1000);
    for (const TickCase& c : kTickCases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(slider.toTicks(c.microseconds), c.ticks);
        EXPECT_EQ(slider.toMicroseconds(slider.toTicks(c.microseconds)), c.backInMicroseconds);
    }
}

// Both 64-bit types take the microsecond forms; only an int is ticks.
TEST(TimelineSliderTest, LongLongAndAvTimeSetTheTicksOfTheTable)
{
    for (const TickCase& c : kTickCases) {
        SCOPED_TRACE(c.title);
        TimelineSlider byLongLong;
        // The LL suffix chooses the microsecond form; a plain 0 is an int.
        byLongLong.setRange(0LL, c.microseconds);
        byLongLong.setValue(c.microseconds);
        TimelineSlider byAvTime;
        byAvTime.setRange(Ordane::avTime(0), Ordane::avTime(c.microseconds));
        byAvTime.setValue(Ordane::avTime(c.microseconds));
        for (const TimelineSlider* slider : {&byLongLong, &byAvTime}) {
            EXPECT_EQ(slider->minimum(), 0);
            EXPECT_EQ(slider->maximum(), c.ticks);
            EXPECT_EQ(slider->value(), c.ticks);
            // The thumb has a value of its own, which must follow the slider's.
            EXPECT_EQ(slider->positionThumb()->value(), c.ticks);
        }
    }
    TimelineSlider ticks;
    // As ints these are ticks and stay unchanged; taken as microseconds, 5000 would become 5.
    ticks.setRange(0, 5000);
    ticks.setValue(2500);
    EXPECT_EQ(ticks.value(), 2500);
}

TEST(TimelineSliderTest, RangeChangedComesOncePerRealChange)
{
    TimelineSlider slider;
    QSignalSpy ranges(&slider, &TimelineSlider::rangeChanged);
    const Ordane::avTime duration = 90 * kSecond;
    slider.setRange(Ordane::avTime(0), duration);
    slider.setRange(Ordane::avTime(0), duration);
    // 90000999 us truncates to 90000 ticks, the range already set, so no signal follows.
    slider.setRange(0LL, 90 * kSecond + 999); // the same ticks
    ASSERT_EQ(ranges.count(), 1);
    EXPECT_EQ(ranges.at(0).at(1).toInt(), 90000);
    slider.setRange(0LL, 0LL);
    EXPECT_EQ(ranges.count(), 2);
}

TEST(TimelineSliderTest, AMaximumBelowTheMinimumTakesTheMinimum)
{
    TimelineSlider slider;
    // The ends become 10000 and 4000 ticks, and the lower maximum is raised to 10000.
    slider.setRange(10 * kSecond, 4 * kSecond);
    EXPECT_EQ(slider.minimum(), 10000);
    EXPECT_EQ(slider.maximum(), 10000);
    // A negative time converts to 0 ticks, which the range then raises to its minimum.
    slider.setValue(-kSecond);
    EXPECT_EQ(slider.value(), 10000);
}

TEST(TimelineSliderTest, TheLayoutParameterKeepsItsHeightFreeBelowTheGroove)
{
    TimelineSlider slider;
    const int height = slider.minimumSizeHint().height();
    // The groove is measured at the minimum height, so that later only the parameter and the 20
    // added pixels can move it.
    slider.resize(400, height);
    const QRect groove = slider.grooveRect();
    slider.setLayoutParameter(20);
    EXPECT_EQ(slider.layoutParameter(), 20);
    EXPECT_EQ(slider.minimumSizeHint().height(), height + 20);
    slider.resize(400, height + 20);
    // The added height goes entirely below the groove, which stays where it was.
    EXPECT_EQ(slider.grooveRect(), groove);
    EXPECT_LE(slider.grooveRect().bottom(), slider.height() - 20);
    // A negative parameter counts as 0.
    slider.setLayoutParameter(-3);
    EXPECT_EQ(slider.layoutParameter(), 0);
}

TEST(TimelineSliderTest, TheTooltipShowsTheTimeUnderThePointerInTheListsFormat)
{
    const struct {
        const char* title;
        long long duration;
        QString text;
    } cases[] = {
        {"below one hour", 40 * 60 * kSecond, "40:00"},
        {"hours", 2 * 3600 * kSecond, "2:00:00"},
        {"beyond a day, not wrapped", 50 * 3600 * kSecond, "50:00:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        TimelineSlider slider;
        slider.setProperty("displayFormatList", QStringList{"mm:ss", "h:mm:ss", "hh:mm:ss"});
        slider.resize(401, slider.minimumSizeHint().height());
        slider.show();
        slider.setRange(0LL, c.duration);
        // The groove's end is exactly the duration.
        const QPoint point(slider.grooveRect().right(), slider.grooveRect().center().y());
        // Sent straight to the slider, so the case needs neither a real pointer nor the delay
        // before a tooltip appears.
        QHelpEvent event(QEvent::ToolTip, point, slider.mapToGlobal(point));
        QApplication::sendEvent(&slider, &event);
        EXPECT_EQ(QToolTip::text(), c.text);
        // The tooltip belongs to the whole application, not to this slider, so it is dismissed
        // before the next case.
        QToolTip::hideText();
    }
}

} // namespace
