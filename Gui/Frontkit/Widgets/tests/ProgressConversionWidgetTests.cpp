/*
 * Checks how a progress widget turns a percentage and two times in seconds into label texts and a
 * bar value. The formatting is tested through the static TextsFor(), which needs no widget. The
 * other tests build the widget and read its child widgets by object name, at the start and after
 * calls of OnProgressTotal().
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>

#include "Gui/Frontkit/Widgets/ProgressConversionWidget.h"
#include "tests/support/NamedChild.h"

using Ordane::Gui::ProgressConversionWidget;
using Ordane::Testing::ChildText;
using Ordane::Testing::NamedChild;

namespace {

// Returns -1 when there is no bar, a value that no test expects, so a renamed bar fails the
// comparison instead of crashing the test.
int BarValue(const ProgressConversionWidget& widget)
{
    auto* bar = NamedChild<QProgressBar>(&widget, "progressBar");
    return bar ? bar->value() : -1;
}

// Shown when the remaining time is -1: a run of spaces, not an empty string.
const QString kBlank = QStringLiteral("             ");

} // namespace

TEST(ProgressConversionWidgetTest, StartsAtZeroWithTheFolderBoxHidden)
{
    ProgressConversionWidget widget(true);
    EXPECT_EQ(nullptr, widget.parentWidget());
    // The start text has no percent sign, unlike the "0%" that TextsFor() gives for zero.
    EXPECT_EQ("0", ChildText<QLabel>(&widget, "percents"));
    EXPECT_EQ(0, BarValue(widget));
    EXPECT_TRUE(widget.Validate());
    auto* box = widget.findChild<QCheckBox*>(QStringLiteral("openOutputFolder"));
    ASSERT_TRUE(box);
    // A child of a hidden widget is never visible, so the check of the box means something only
    // once the widget is shown.
    widget.show();
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(widget.getOpenOutputFolder());
    box->setChecked(true);
    EXPECT_TRUE(widget.getOpenOutputFolder());
}

TEST(ProgressConversionWidgetTest, TextsOfPercentElapsedAndRemainingTime)
{
    struct Case {
        int percent;
        qint64 elapsed;
        qint64 remaining;
        const char* percents;
        const char* elapsedText;
        QString remainingText;
    };
    const Case cases[] = {
        {0, 0, 0, "0%", "00:00:00", "00:00:00"},
        {42, 0, 90, "42%", "00:00:00", "00:01:30"},
        {42, 3723, -1, "42%", "01:02:03", kBlank},
        {99, 86399, 86399, "99%", "23:59:59", "23:59:59"},
        // A day or more counts on instead of wrapping to a time of day.
        {100, 90000, 90000, "100%", "25:00:00", "25:00:00"},
        {7, 360000, 363661, "7%", "100:00:00", "101:01:01"},
    };
    for (const Case& entry : cases) {
        SCOPED_TRACE(testing::Message() << entry.percent << "%, " << entry.elapsed << " s, " << entry.remaining
                                        << " s");
        // Hours are not limited to two digits: 363661 s is 101 * 3600 + 61, which gives 101:01:01.
        const ProgressConversionWidget::Texts texts =
            ProgressConversionWidget::TextsFor(entry.percent, entry.elapsed, entry.remaining);
        EXPECT_EQ(entry.percents, texts.percents);
        EXPECT_EQ(entry.elapsedText, texts.elapsed);
        EXPECT_EQ(entry.remainingText, texts.remaining);
    }
}

TEST(ProgressConversionWidgetTest, ProgressShowsOnTheLabelsAndTheBar)
{
    ProgressConversionWidget widget(false);
    // The given elapsed time is not what is shown: the widget's own stopwatch is.
    widget.OnProgressTotal(42, 90000, 90);
    EXPECT_EQ("42%", ChildText<QLabel>(&widget, "percents"));
    EXPECT_EQ(42, BarValue(widget));
    EXPECT_EQ("00:01:30", ChildText<QLabel>(&widget, "remaining"));
    const QString elapsed = ChildText<QLabel>(&widget, "elapsed");
    // The stopwatch's value depends on the run, so only its shape is checked. The pattern would
    // match 25:00:00 as well, hence the separate check against the time passed in.
    const QRegularExpression time(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    EXPECT_TRUE(time.match(elapsed).hasMatch()) << elapsed.toStdString();
    EXPECT_NE("25:00:00", elapsed);

    widget.OnProgressTotal(43, 0, -1);
    EXPECT_EQ("43%", ChildText<QLabel>(&widget, "percents"));
    EXPECT_EQ(kBlank, ChildText<QLabel>(&widget, "remaining"));

    widget.OnProgressTotal(100, 0, 90000);
    EXPECT_EQ(100, BarValue(widget));
    EXPECT_EQ("25:00:00", ChildText<QLabel>(&widget, "remaining"));
}
