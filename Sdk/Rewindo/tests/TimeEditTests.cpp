/*
 * Tests a time edit whose value is a count of seconds that may go past 24 hours, where a clock
 * time would wrap. The fixture shows an edit with a list of three formats; the cases set values
 * and limits by call or by key presses, then compare the seconds, the text in the inner line edit
 * and the signals sent. Limits, typed text, steps and clock times set through the base class must
 * all agree on that one count.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include "Sdk/Rewindo/TimeEdit.h"
#include "tests/support/QtWaits.h"

using Ordane::Gui::TimeEdit;

namespace {

// From short to long; the cases below rely on this order.
const QStringList kFormats = {"mm:ss", "h:mm:ss", "hh:mm:ss"};

// An editable edit on screen, as the user types into it.
class RewindoTimeEditTest : public ::testing::Test {
protected:
    RewindoTimeEditTest()
    {
        edit->setDisplayFormatList(kFormats);
        edit->setProperty("forceMaxtimeFormat", true);
        edit->show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(edit.get()));
    }

    // The spin box creates this child itself; its text is what the user sees.
    QLineEdit* line() const { return edit->findChild<QLineEdit*>(); }

    // Replaces the text and presses Return.
    void type(const QString& text)
    {
        // With everything selected, one Backspace empties the field before the new text is typed.
        line()->selectAll();
        QTest::keyClick(edit.get(), Qt::Key_Backspace);
        QTest::keyClicks(edit.get(), text);
        // Return ends the input: the text is then taken as the value or, if refused, replaced by
        // the old one.
        QTest::keyClick(edit.get(), Qt::Key_Return);
    }

    std::unique_ptr<TimeEdit> edit = std::make_unique<TimeEdit>(nullptr);
};

// When forced, 3600 s no longer fits "mm:ss" and moves on to "h:mm:ss". Ten hours stay there,
// because a single h also shows two digits, as in 10:00:00.
TEST_F(RewindoTimeEditTest, TheShortestFormatOfTheListThatShowsTheMaximumIsUsed)
{
    const struct {
        const char* title;
        bool force;
        bool setMmSs; // the display format "mm:ss" set from outside, as a retranslation does
        qint64 maximum;
        QString format;
        QString text; // of the maximum
    } cases[] = {
        {"59 s", true, false, 59, "mm:ss", "00:59"},
        {"one hour", true, false, 3600, "h:mm:ss", "1:00:00"},
        {"ten hours", true, false, 36000, "h:mm:ss", "10:00:00"},
        {"59 s after mm:ss", true, true, 59, "mm:ss", "00:59"},
        {"one hour after mm:ss", true, true, 3600, "h:mm:ss", "1:00:00"},
        {"ten hours after mm:ss", true, true, 36000, "h:mm:ss", "10:00:00"},
        {"not forced: 59 s", false, false, 59, "hh:mm:ss", "00:00:59"},
        {"not forced: ten hours", false, false, 36000, "hh:mm:ss", "10:00:00"},
        {"not forced: one hour after mm:ss", false, true, 3600, "mm:ss", "60:00"},
        {"not forced: ten hours after mm:ss", false, true, 36000, "mm:ss", "600:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        // Each case starts from the long format, so nothing carries over from the one before.
        edit->setDisplayFormat("hh:mm:ss");
        edit->setProperty("forceMaxtimeFormat", c.force);
        edit->setMaximumSeconds(c.maximum);
        edit->setSeconds(c.maximum);
        // Comes after the maximum and the value: a forced edit must choose its format again, while
        // an unforced one keeps "mm:ss" and counts minutes past 59, so 3600 s reads 60:00.
        if (c.setMmSs)
            edit->setDisplayFormat("mm:ss");
        EXPECT_EQ(edit->currentFormat(), c.format);
        EXPECT_EQ(line()->text(), c.text);
        EXPECT_EQ(edit->seconds(), c.maximum);
    }
}

TEST_F(RewindoTimeEditTest, TimesOfADayAndMoreShowAsSuchAndReadBack)
{
    edit->setMaximumSeconds(100 * 3600);
    QSignalSpy seconds(edit.get(), &TimeEdit::secondsChanged);
    // 90000 s is 25 hours, one more than a day.
    edit->setSeconds(90000);
    EXPECT_EQ(line()->text(), "25:00:00");
    EXPECT_EQ(edit->seconds(), 90000);
    type("25:00:01");
    EXPECT_EQ(edit->seconds(), 90001);
    // One signal for the call and one for the typed text.
    ASSERT_EQ(seconds.count(), 2);
    EXPECT_EQ(seconds.at(1).at(0).toLongLong(), 90001);
    type("99:59:59");
    EXPECT_EQ(edit->seconds(), 99 * 3600 + 3599);
}

TEST_F(RewindoTimeEditTest, TheLimitsCapWhatIsSetAndTyped)
{
    edit->setMinimumSeconds(10);
    edit->setMaximumSeconds(100);
    // The value was below the new minimum and was raised with it.
    EXPECT_EQ(edit->seconds(), 10);
    const struct {
        const char* title;
        qint64 set;
        qint64 expected;
    } sets[] = {
        {"below the minimum", 5, 10}, {"negative", -40, 10}, {"above the maximum", 500, 100}, {"inside", 42, 42}};
    for (const auto& c : sets) {
        SCOPED_TRACE(c.title);
        edit->setSeconds(c.set);
        EXPECT_EQ(edit->seconds(), c.expected);
    }
    // Created after the calls above, so the spies count only what typing causes.
    QSignalSpy seconds(edit.get(), &TimeEdit::secondsChanged);
    QSignalSpy times(edit.get(), &TimeEdit::timeChanged);
    // 02:00 is 120 s, above 100; 00:05 is below 10; 99:99 has no valid seconds; 1:2:3 does not fit
    // the format. Each time the 42 from the last call comes back.
    for (const char* refused : {"02:00", "00:05", "99:99", "1:2:3"}) {
        SCOPED_TRACE(refused);
        type(refused);
        EXPECT_EQ(edit->seconds(), 42);
        EXPECT_EQ(line()->text(), "00:42");
    }
    EXPECT_EQ(seconds.count(), 0);
    EXPECT_EQ(times.count(), 0);
    // Letters never get in.
    line()->selectAll();
    QTest::keyClicks(edit.get(), "ab");
    EXPECT_FALSE(line()->text().contains('a'));
    type("01:30");
    // 90 s lies between 10 and 100, so it is accepted, with one signal of each kind.
    EXPECT_EQ(edit->seconds(), 90);
    EXPECT_EQ(seconds.count(), 1);
    EXPECT_EQ(times.count(), 1);
    EXPECT_EQ(edit->time(), QTime(0, 1, 30));
}

TEST_F(RewindoTimeEditTest, LimitsMeetAsTheEditsOfOneTrimRange)
{
    edit->setMaximumSeconds(50);
    // The limit set last wins and pulls the other along: a minimum of 80 lifts the maximum from
    // 50, and a maximum of 20 then lowers the minimum from 80. The value follows both times.
    edit->setMinimumSeconds(80);
    EXPECT_EQ(edit->maximumSeconds(), 80);
    EXPECT_EQ(edit->seconds(), 80);
    edit->setMaximumSeconds(20);
    EXPECT_EQ(edit->minimumSeconds(), 20);
    EXPECT_EQ(edit->seconds(), 20);
    edit->setMinimumSeconds(-5);
    EXPECT_EQ(edit->minimumSeconds(), 0);
}

TEST_F(RewindoTimeEditTest, StepsAreWholeSecondsPastTheDay)
{
    edit->setMaximumSeconds(30 * 3600);
    // The last second of a day; the next step must give 24:00:00 and not wrap to zero, and
    // stepping back by 2 crosses the same border.
    edit->setSeconds(86399);
    EXPECT_EQ(line()->text(), "23:59:59");
    edit->stepBy(1);
    EXPECT_EQ(edit->seconds(), 86400);
    EXPECT_EQ(line()->text(), "24:00:00");
    edit->stepBy(-2);
    EXPECT_EQ(edit->seconds(), 86398);
    edit->setSeconds(30 * 3600);
    // Already at the maximum of 108000, so the step has no effect.
    edit->stepBy(5);
    EXPECT_EQ(edit->seconds(), 30 * 3600);
}

TEST_F(RewindoTimeEditTest, AClockTimeSetThroughTheBaseBecomesTheSeconds)
{
    QSignalSpy seconds(edit.get(), &TimeEdit::secondsChanged);
    edit->setTime(QTime(0, 2, 5));
    // 2 minutes and 5 seconds are 125 seconds.
    EXPECT_EQ(edit->seconds(), 125);
    EXPECT_EQ(seconds.count(), 1);
    edit->setMaximumTime(QTime(0, 59, 59));
    EXPECT_EQ(edit->maximumSeconds(), 3599);
    // A maximum of 3599 s still fits minutes and seconds, so the shortest format is chosen.
    EXPECT_EQ(edit->currentFormat(), "mm:ss");
}

TEST_F(RewindoTimeEditTest, ShrinkWidthFitsTheEditToItsText)
{
    edit->setMaximumSeconds(3599);
    edit->setSeconds(3599);
    // Without the buttons, the width is down to the text and the frame.
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    const int unshrunk = edit->width();
    edit->setProperty("styleTag", "shrinkWidth");
    edit->updateStyle();
    const int text = edit->fontMetrics().horizontalAdvance(line()->text());
    const int frame = 2 * edit->style()->pixelMetric(QStyle::PM_SpinBoxFrameWidth, nullptr, edit.get());
    EXPECT_GE(edit->width(), text);
    // The upper bound allows the text, the frame on both sides, one space and 8 pixels.
    EXPECT_LE(edit->width(), text + frame + edit->fontMetrics().horizontalAdvance(' ') + 8);
    EXPECT_LT(edit->width(), unshrunk);
    // An invalid QVariant removes the property; the next updateStyle must then lift the width
    // limit, and QWIDGETSIZE_MAX is Qt's value for none.
    edit->setProperty("styleTag", QVariant());
    edit->updateStyle();
    EXPECT_EQ(edit->maximumWidth(), QWIDGETSIZE_MAX);
}

} // namespace
