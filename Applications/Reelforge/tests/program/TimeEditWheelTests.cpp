/*
 * Checks when a wheel turn over the main window steps a time edit that has the focus. The fixture
 * puts a step-counting time edit and a plain line edit on the window, and Wheel() sends one event
 * straight to the window, so focus and focus policy decide the outcome, not the pointer. The
 * edit's counters show the steps; baseWheels shows whether the event got as far as the window's
 * wheelEvent or was dealt with before it.
 */
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "tests/support/QtWaits.h"

namespace {

// A time edit that counts its steps.
class CountingTimeEdit : public Ordane::Gui::TimeEdit {
public:
    using TimeEdit::TimeEdit;
    void stepBy(int steps) override
    {
        // Counted before the base runs, so a call still shows up whatever the base makes of it.
        // The total and the number of calls are kept apart because +1 and -1 would cancel out in
        // the total alone.
        total += steps;
        ++calls;
        TimeEdit::stepBy(steps);
    }
    int total = 0;
    int calls = 0;
};

// The window with the wheel events that reach its base class counted.
class WheelWindow : public MainForm {
public:
    int baseWheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++baseWheels;
        MainForm::wheelEvent(event);
    }
};

struct WheelCase {
    const char* title;
    QPoint angleDelta;
    int steps;
};

class TimeEditWheelTest : public ::testing::Test {
protected:
    TimeEditWheelTest()
    {
        window.resize(1400, 900);
        timeEdit = new CountingTimeEdit(window.centralWidget());
        lineEdit = new QLineEdit(window.centralWidget());
        // The wheel steps the edit under this policy; the second test replaces it with policies
        // that lack the wheel flag.
        timeEdit->setFocusPolicy(Qt::WheelFocus);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(Ordane::Testing::WaitForWindowActive(&window));
    }

    // A wheel turned over the window outside any child that takes it; whether the event ended accepted.
    bool Wheel(const QPoint& angleDelta)
    {
        QWheelEvent wheel(QPointF(5, 5), window.mapToGlobal(QPointF(5, 5)), QPoint(), angleDelta, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        // Qt events start out accepted, so the flag is cleared first and a true result must come
        // from the delivery.
        wheel.setAccepted(false);
        // Delivery has to report true for an ignored event as well; the accepted flag is what
        // tells the two apart.
        EXPECT_TRUE(QApplication::sendEvent(&window, &wheel));
        return wheel.isAccepted();
    }

    WheelWindow window;
    // Both children belong to the central widget, which deletes them with the window.
    CountingTimeEdit* timeEdit;
    QLineEdit* lineEdit;
};

TEST_F(TimeEditWheelTest, TheWheelStepsTheFocusedTimeEditOnePerTurn)
{
    // The sign counts, not the size: 8 is far below a full notch of 120 and still gives one step.
    // With (120, -15) the vertical -15 wins over the larger sideways 120.
    const WheelCase cases[] = {
        {"up", QPoint(0, 120), 1},
        {"down", QPoint(0, -120), -1},
        // Touchpads send zero deltas at the start and end of a gesture.
        {"no delta", QPoint(0, 0), 0},
        {"sideways right", QPoint(120, 0), 1},
        {"sideways left", QPoint(-120, 0), -1},
        {"the vertical part counts first", QPoint(120, -15), -1},
        {"a small turn", QPoint(0, 8), 1},
    };
    timeEdit->setFocus();
    ASSERT_EQ(window.focusWidget(), timeEdit);
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(c.title);
        timeEdit->total = 0;
        timeEdit->calls = 0;
        EXPECT_TRUE(Wheel(c.angleDelta));
        EXPECT_EQ(timeEdit->total, c.steps);
        // A zero delta is accepted too, but must not reach stepBy, not even as stepBy(0).
        EXPECT_EQ(timeEdit->calls, c.steps == 0 ? 0 : 1);
    }
    EXPECT_EQ(window.baseWheels, 0);
}

TEST_F(TimeEditWheelTest, WithoutWheelFocusTheEventIsIgnoredAndNothingSteps)
{
    for (const Qt::FocusPolicy policy : {Qt::StrongFocus, Qt::ClickFocus, Qt::TabFocus}) {
        SCOPED_TRACE(policy);
        timeEdit->setFocusPolicy(policy);
        timeEdit->setFocus();
        ASSERT_EQ(window.focusWidget(), timeEdit);
        EXPECT_FALSE(Wheel(QPoint(0, 120)));
        EXPECT_EQ(timeEdit->calls, 0);
    }
    EXPECT_EQ(window.baseWheels, 0);
}

TEST_F(TimeEditWheelTest, AWheelWhileAnotherWidgetHasFocusReachesTheWindowsBase)
{
    lineEdit->setFocus();
    ASSERT_EQ(window.focusWidget(), lineEdit);
    Wheel(QPoint(0, 120));
    EXPECT_EQ(window.baseWheels, 1);
    EXPECT_EQ(timeEdit->calls, 0);
}

TEST(TimeEditTest, IsATimeEditOfItsParent)
{
    QWidget parent;
    Ordane::Gui::TimeEdit* edit = new Ordane::Gui::TimeEdit(&parent);
    EXPECT_EQ(edit->parentWidget(), &parent);
    // Going through the base pointer makes the cast a run-time check, and the class name would
    // read as a base class's if the type had no meta-object of its own.
    const QAbstractSpinBox* spinBox = edit;
    EXPECT_TRUE(qobject_cast<const QTimeEdit*>(spinBox));
    EXPECT_STREQ(edit->metaObject()->className(), "Ordane::Gui::TimeEdit");
}

} // namespace
