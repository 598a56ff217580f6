/*
 * Exercises the gesture emitter, router and scroller by calling them directly with made-up gesture
 * values, so no touch device is needed. The emitter tests cover how its want flags become answers
 * and how each gesture leaves as a signal. The scroller tests send pan reports in the order begin,
 * updates, end, and read the scroll bars and scroll modes of a real view after each step. A pan
 * carries a position, and the content moves by the difference from the position before it, against
 * the direction of the pan.
 */
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QListView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringListModel>

#include "Gui/Frontkit/Desktop/Gesture.h"

using namespace Ordane::Gui;

namespace {

// With neither flag set this is an update, the kind of report that scrolls.
Gesture::Pan MakePan(int x, int y, bool begin = false, bool end = false)
{
    Gesture::Pan pan;
    pan.x = x;
    pan.y = y;
    pan.begin = begin;
    pan.end = end;
    pan.startX = x;
    return pan;
}

// A pan is answered with a bit mask, so "nothing" is 0 there; the other kinds get a plain yes or
// no.
TEST(GestureEmitterTest, WantsNothingAtFirst)
{
    Gesture::Emitter emitter(nullptr);
    EXPECT_EQ(0, emitter.WantGesture(Gesture::Pan()));
    EXPECT_FALSE(emitter.WantGesture(Gesture::Zoom()));
    EXPECT_FALSE(emitter.WantGesture(Gesture::Rotate()));
    EXPECT_FALSE(emitter.WantGesture(Gesture::Tap()));
    EXPECT_FALSE(emitter.WantGesture(Gesture::PressAndTap()));
}

TEST(GestureEmitterTest, EachPanFlagHasItsBit)
{
    const std::array<std::array<bool, 4>, 6> flags = {{
        {true, false, false, false},
        {false, true, false, false},
        {false, false, true, false},
        {false, false, false, true},
        {true, false, true, true},
        {true, true, true, true},
    }};
    // In index order the four flags stand for 4, 2, 16 and 8, and those that are set add up: flags
    // 0, 2 and 3 give 4 + 16 + 8 = 28, and all four give 30.
    const std::array<int, 6> expected = {4, 2, 16, 8, 28, 30};
    for (std::size_t row = 0; row < flags.size(); ++row) {
        SCOPED_TRACE(row);
        // A new emitter for each row, so that no bit is left over from the row before.
        Gesture::Emitter emitter(nullptr);
        std::copy(flags[row].begin(), flags[row].end(), emitter.wantPan);
        // The value itself is not looked at.
        EXPECT_EQ(expected[row], emitter.WantGesture(MakePan(5, 5, true, false)));
    }
}

// The flags are raised one after another and stay up, so each step shows that only the kind just
// raised changes its answer. The pan flags are left alone and the pan mask is still 0 at the end.
TEST(GestureEmitterTest, EachOtherFlagAnswersForItsKindOnly)
{
    Gesture::Emitter emitter(nullptr);
    emitter.wantRotate = true;
    EXPECT_TRUE(emitter.WantGesture(Gesture::Rotate()));
    EXPECT_FALSE(emitter.WantGesture(Gesture::Zoom()));
    emitter.wantZoom = true;
    emitter.wantTap = true;
    EXPECT_TRUE(emitter.WantGesture(Gesture::Zoom()));
    EXPECT_TRUE(emitter.WantGesture(Gesture::Tap()));
    EXPECT_FALSE(emitter.WantGesture(Gesture::PressAndTap()));
    emitter.wantPressAndTap = true;
    EXPECT_TRUE(emitter.WantGesture(Gesture::PressAndTap()));
    EXPECT_EQ(0, emitter.WantGesture(Gesture::Pan()));
}

// No want flag is set here, yet each gesture is emitted: the flags only shape the answers of
// WantGesture, and it is up to the caller to heed them.
TEST(GestureEmitterTest, EmitsEveryGestureWhateverItWants)
{
    Gesture::Emitter emitter(nullptr);
    std::string received;
    const Gesture::Pan* panSeen = nullptr;
    ASSERT_TRUE(QObject::connect(&emitter, &Gesture::Emitter::pan, [&](const Gesture::Pan& pan) {
        received += "pan ";
        // Only the address is kept, to show below that the receiver sees the caller's own object
        // and not a copy.
        panSeen = &pan;
    }));
    double angle = 0;
    ASSERT_TRUE(QObject::connect(&emitter, &Gesture::Emitter::rotate, [&](const Gesture::Rotate& rotate) {
        received += "rotate ";
        angle = rotate.angle;
    }));
    ASSERT_TRUE(QObject::connect(&emitter, &Gesture::Emitter::zoom, [&](const Gesture::Zoom&) { received += "zoom "; }));
    ASSERT_TRUE(QObject::connect(&emitter, &Gesture::Emitter::tap, [&](const Gesture::Tap&) { received += "tap "; }));
    ASSERT_TRUE(QObject::connect(&emitter, &Gesture::Emitter::pressAndTap,
                                 [&](const Gesture::PressAndTap&) { received += "pressAndTap"; }));

    const Gesture::Pan pan = MakePan(3, 4);
    Gesture::Rotate rotate;
    rotate.angle = 0.5;
    // Called through the interface, the way a caller that knows only a Consumer would do it.
    Gesture::Consumer& consumer = emitter;
    consumer.OnGesture(pan);
    consumer.OnGesture(rotate);
    consumer.OnGesture(Gesture::Zoom());
    consumer.OnGesture(Gesture::Tap());
    consumer.OnGesture(Gesture::PressAndTap());

    // The lambdas run inside the emitting call, so the text holds the gestures in the order of the
    // calls above.
    EXPECT_EQ("pan rotate zoom tap pressAndTap", received);
    EXPECT_EQ(&pan, panSeen);
    EXPECT_DOUBLE_EQ(0.5, angle);
}

// qobject_cast finds an interface only when the class declares it to Qt's meta-object system;
// inheriting from it is not enough. The static_cast supplies the expected address, as the
// interface part of an object may lie elsewhere than its QObject part.
TEST(GestureEmitterTest, IsFoundByItsInterface)
{
    Gesture::Emitter emitter(nullptr);
    QObject* object = &emitter;
    EXPECT_EQ(static_cast<Gesture::Consumer*>(&emitter), qobject_cast<Gesture::Consumer*>(object));
    Gesture::Router router;
    object = &router;
    EXPECT_EQ(static_cast<Gesture::Producer*>(&router), qobject_cast<Gesture::Producer*>(object));
    EXPECT_EQ(nullptr, qobject_cast<Gesture::Consumer*>(object));
}

TEST(GestureRouterTest, RoutesNothing)
{
    Gesture::Router router;
    Gesture::Producer& producer = router;
    EXPECT_FALSE(producer.Route(MakePan(1, 1)));
    EXPECT_FALSE(producer.Route(Gesture::Rotate()));
    EXPECT_FALSE(producer.Route(Gesture::Tap()));
    // The qualified name calls the implementation in Producer itself, past any override.
    EXPECT_FALSE(router.Gesture::Producer::Route(Gesture::Zoom()));
}

// A list view with more rows and wider rows than it can show, scrolled per item.
class ScrollerOnListViewTest : public ::testing::Test {
protected:
    // 200 long rows in a view of 200 by 200 pixels give both scroll bars a range. The view is
    // shown and the events are processed first, so that the layout is done before a test reads the
    // bars.
    ScrollerOnListViewTest()
    {
        QStringList rows;
        for (int i = 0; i < 200; ++i)
            rows.append(QStringLiteral("row %1 ").arg(i).repeated(20));
        model.setStringList(rows);
        view.setModel(&model);
        view.setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        view.resize(200, 200);
        view.show();
        QCoreApplication::processEvents();
        // The view finds the scroller among its children and, as its parent, deletes it; the
        // fixture must not.
        scroller = new Gesture::Scroller(&view);
    }

    QScrollBar* Horizontal() { return view.horizontalScrollBar(); }
    QScrollBar* Vertical() { return view.verticalScrollBar(); }

    // Declared before the view, so that it is destroyed after the view that uses it.
    QStringListModel model;
    QListView view;
    Gesture::Scroller* scroller = nullptr;
};

// 30 is the mask with all four pan flags set.
TEST_F(ScrollerOnListViewTest, WantsEveryPanAndNothingElse)
{
    EXPECT_EQ(view.findChild<Gesture::Scroller*>(), scroller);
    EXPECT_EQ(30, scroller->WantGesture(Gesture::Pan()));
    EXPECT_FALSE(scroller->WantGesture(Gesture::Rotate()));
    EXPECT_FALSE(scroller->WantGesture(Gesture::Zoom()));
}

// Per-item scrolling could not follow a finger by pixels, so the modes change for the length of
// the pan and come back at its end. From (100, 100) to (90, 80) the bars move by 100 - 90 = 10 and
// 100 - 80 = 20.
TEST_F(ScrollerOnListViewTest, ScrollsPerPixelDuringAPan)
{
    scroller->OnGesture(MakePan(100, 100, true, false));
    EXPECT_EQ(QAbstractItemView::ScrollPerPixel, view.horizontalScrollMode());
    EXPECT_EQ(QAbstractItemView::ScrollPerPixel, view.verticalScrollMode());
    ASSERT_EQ(0, Horizontal()->value());
    ASSERT_EQ(0, Vertical()->value());
    // The ranges must exceed the values expected below, or the bars would stop short at their
    // maximum.
    ASSERT_GT(Horizontal()->maximum(), 10);
    ASSERT_GT(Vertical()->maximum(), 20);

    scroller->OnGesture(MakePan(90, 80));
    EXPECT_EQ(10, Horizontal()->value());
    EXPECT_EQ(20, Vertical()->value());

    scroller->OnGesture(MakePan(0, 0, false, true));
    EXPECT_EQ(QAbstractItemView::ScrollPerItem, view.horizontalScrollMode());
    EXPECT_EQ(QAbstractItemView::ScrollPerItem, view.verticalScrollMode());
}

// The pan goes far beyond the content, so the bar stops at its maximum. Going back to per-item
// mode changes the unit of the bar from pixels to rows, so its maximum is a different number
// afterwards and is read again.
TEST_F(ScrollerOnListViewTest, BarAtItsEndStaysAtTheEndWhenPerItemComesBack)
{
    scroller->OnGesture(MakePan(0, 0, true, false));
    scroller->OnGesture(MakePan(0, -1000000));
    ASSERT_EQ(Vertical()->maximum(), Vertical()->value());

    scroller->OnGesture(MakePan(0, -1000000, false, true));
    EXPECT_EQ(QAbstractItemView::ScrollPerItem, view.verticalScrollMode());
    EXPECT_EQ(Vertical()->maximum(), Vertical()->value());
}

// The two modes differ on purpose: an end report with no begin before it has no remembered modes
// to restore and must leave both as they are.
TEST_F(ScrollerOnListViewTest, EndWithoutBeginKeepsTheViewsModes)
{
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    Gesture::Scroller fresh(&view);
    fresh.OnGesture(MakePan(0, 0, false, true));
    EXPECT_EQ(QAbstractItemView::ScrollPerItem, view.horizontalScrollMode());
    EXPECT_EQ(QAbstractItemView::ScrollPerPixel, view.verticalScrollMode());
}

// Were the report taken as a movement from (0, 0), both bars would stand at 50.
TEST_F(ScrollerOnListViewTest, ReportWithBothFlagsSwitchesBackAtOnceAndScrollsNothing)
{
    scroller->OnGesture(MakePan(-50, -50, true, true));
    EXPECT_EQ(QAbstractItemView::ScrollPerItem, view.horizontalScrollMode());
    EXPECT_EQ(QAbstractItemView::ScrollPerItem, view.verticalScrollMode());
    EXPECT_EQ(0, Horizontal()->value());
    EXPECT_EQ(0, Vertical()->value());
}

TEST(ScrollerOnScrollAreaTest, ScrollsByThePanDeltaFromTheStart)
{
    QScrollArea area;
    // The scroll area takes ownership of the content in setWidget.
    auto* content = new QWidget;
    content->resize(2000, 2000);
    area.setWidget(content);
    area.resize(200, 200);
    area.show();
    QCoreApplication::processEvents();
    Gesture::Scroller scroller(&area);

    // No begin report: the first update moves by its distance from (0, 0).
    scroller.OnGesture(MakePan(-30, -40));
    EXPECT_EQ(30, area.horizontalScrollBar()->value());
    EXPECT_EQ(40, area.verticalScrollBar()->value());

    // The begin report sets a new reference point without scrolling. The update then moves the
    // bars by -30 - (-35) = 5 and -40 - (-30) = -10, from 30 to 35 and from 40 to 30.
    scroller.OnGesture(MakePan(-30, -40, true, false));
    scroller.OnGesture(MakePan(-35, -30));
    EXPECT_EQ(35, area.horizontalScrollBar()->value());
    EXPECT_EQ(30, area.verticalScrollBar()->value());

    // Neither the begin nor the end report moves the content by itself.
    scroller.OnGesture(MakePan(-500, -500, false, true));
    scroller.OnGesture(MakePan(0, 0, true, false));
    EXPECT_EQ(35, area.horizontalScrollBar()->value());
    EXPECT_EQ(30, area.verticalScrollBar()->value());
}

} // namespace
