/*
 * Checks the bubble's placement, the highlight frame, a single bubble and the whole controller,
 * from the pure function up to the state machine. TestHint stands in for a program's subclass: it
 * builds its pages from Page entries, counts its starts and finishes and enters itself in the list
 * through which the controller tests find the clones. Frames, bubbles and states change on later
 * turns of the event loop, so the tests wait for a condition with WaitFor() and call
 * FlushDeferredDeletes() where a deleteLater() must have been carried out. The fixtures build real
 * windows and therefore need a QApplication.
 */
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QVariant>
#include <gtest/gtest.h>

#include "Gui/Frontkit/Chrome/HighlightFrame.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughController.h"
#include "Gui/Frontkit/Walkthrough/WalkthroughHint.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Gui;

namespace {

using Clock = std::chrono::steady_clock;

void FlushDeferredDeletes()
{
    // The null receiver takes in pending deletions of any object, not of one alone. Ordinary event
    // processing in a test may leave them pending, so a test that expects an object to be gone
    // calls this first.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool WaitFor(const std::function<bool()>& condition)
{
    // Runs the event loop while it polls, so timers, queued slots and state transitions go on
    // meanwhile. Gives false when the condition still fails at the end of the patience.
    return QTest::qWaitFor(condition, Ordane::Testing::kQtPatienceMs);
}

// The outline that the frame adds its margin to: the widget plus one pixel at the right and at the bottom, in the
// coordinates of its window.
QRect Outline(const QWidget& widget)
{
    // QRect takes its second point as the last pixel inside, so mapping (width, height) gives one
    // pixel more than the widget has: a 50 x 20 button at (10, 10) becomes (10, 10) to (60, 30),
    // which is 51 x 21 large.
    const QWidget* window = widget.window();
    return QRect(widget.mapTo(window, QPoint(0, 0)), widget.mapTo(window, QPoint(widget.width(), widget.height())));
}

QRect WithMargin(const QRect& outline)
{
    // Together with the extra pixel of Outline() this is three pixels on every side: a button from
    // column 10 to column 59 gets a frame from 7 to 62.
    return outline.adjusted(-3, -3, 2, 2);
}

// -------------------------------------------------------------------------------------------------------------
// Placement of the bubble, in the coordinates of an 800 x 600 parent whose allowed area is (5, 5) to (795, 595).

struct PlacementCase
{
    const char* title;
    QPoint frameTopLeft;
    QPoint frameBottomRight;
    QSize bubble;
    const char* alignment;
    QRect avoided;
    QRect expected;
};

std::ostream& operator<<(std::ostream& out, const PlacementCase& c)
{
    // GoogleTest prints a failing parameter with this operator; without it the report would show
    // the bytes of the structure.
    return out << c.title;
}

class WalkthroughBubblePlacementTest : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(WalkthroughBubblePlacementTest, PlacesBesideTheFrame)
{
    const PlacementCase& c = GetParam();
    EXPECT_EQ(PlaceWalkthroughBubble(c.frameTopLeft, c.frameBottomRight, c.bubble, QString::fromLatin1(c.alignment),
                                     QSize(800, 600), c.avoided),
              c.expected);
}

// The expected values follow from the centre, the 5 pixel gap and the two corrections. In the tie,
// the bubble at 75 to 175 needs 75 either way to clear 100 to 150, so it goes below, by 80 to 155.
// The oversized bubble on the right spans -275 to 525 and sticks out by 280 at the top; neither
// shifted copy fits, so it takes the shift by 65, to -210 up to 590, and is cut to 5 up to 590,
// which is 585 high.
const PlacementCase kPlacementCases[] = {
    {"bottom: 5 pixels below, centred", {100, 100}, {200, 150}, {200, 100}, "bottom", {}, {50, 155, 200, 100}},
    {"top: 5 pixels above, centred", {300, 300}, {400, 350}, {200, 100}, "top", {}, {250, 195, 200, 100}},
    {"right: 5 pixels to the right, centred", {100, 100}, {200, 150}, {200, 100}, "right", {}, {205, 75, 200, 100}},
    {"left: 5 pixels to the left, centred", {400, 100}, {500, 150}, {200, 100}, "left", {}, {195, 75, 200, 100}},
    {"unknown alignment: centred on the frame", {100, 100}, {200, 150}, {50, 20}, "middle", {}, {125, 115, 50, 20}},
    {"right, 20 over the bottom: up by 25", {100, 540}, {200, 590}, {200, 100}, "right", {}, {205, 490, 200, 100}},
    {"right, 12 over the top: down by 17", {100, 20}, {200, 66}, {200, 100}, "right", {}, {205, 10, 200, 100}},
    {"bottom, 35 over the right: left by 40", {700, 100}, {760, 150}, {200, 100}, "bottom", {}, {590, 155, 200, 100}},
    {"top, 85 over the left: right by 90", {0, 300}, {40, 340}, {200, 100}, "top", {}, {10, 195, 200, 100}},
    {"right, avoided below: moves above it", {100, 100}, {200, 150}, {200, 100}, "right", {150, 150, 400, 200},
     {205, 45, 200, 100}},
    {"right, above leaves the area: moves below", {100, 50}, {200, 90}, {200, 100}, "right", {150, 60, 400, 100},
     {205, 165, 200, 100}},
    {"right, as near above as below: moves below", {100, 100}, {200, 150}, {200, 100}, "right", {150, 100, 400, 50},
     {205, 155, 200, 100}},
    {"bottom, left leaves the area: moves right", {100, 100}, {200, 150}, {200, 100}, "bottom", {200, 100, 300, 200},
     {505, 155, 200, 100}},
    {"larger than the area, centred: cut to the area", {350, 250}, {450, 350}, {1000, 800}, "middle", {},
     {5, 5, 790, 590}},
    {"larger than the area, right: cut to what fits", {100, 100}, {200, 150}, {1000, 800}, "right", {},
     {205, 5, 590, 585}},
    {"still over the avoided rectangle: that part is cut", {100, 100}, {300, 200}, {200, 100}, "middle",
     {250, 0, 100, 600}, {100, 100, 150, 100}},
};

INSTANTIATE_TEST_SUITE_P(Table, WalkthroughBubblePlacementTest, ::testing::ValuesIn(kPlacementCases));

// -------------------------------------------------------------------------------------------------------------
// Highlight frame.

class HighlightFrameTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 200);
        first = new QPushButton(&window);
        first->setGeometry(10, 10, 50, 20);
        second = new QPushButton(&window);
        second->setGeometry(100, 50, 60, 30);
        // Shown last, so that the two buttons appear with it; a child added to a visible window
        // needs a show() of its own.
        window.show();
    }

    // Waits for the first placement.
    HighlightFrame* Frame(const QSet<QWidget*>& widgets)
    {
        auto* frame = new HighlightFrame(widgets);
        // EXPECT, as the fatal ASSERT cannot be used in a function that returns a value. The
        // window becomes the frame's parent and destroys it, so no test deletes one.
        EXPECT_TRUE(WaitFor([frame] { return frame->isVisible(); }));
        return frame;
    }

    QWidget window;
    QPushButton* first = nullptr;
    QPushButton* second = nullptr;
};

// The two outlines span (10, 10) to (160, 80), so the frame covers (7, 7) to (162, 82). After the
// move the second button reaches past the 300 x 200 window, and the frame ends at the window's
// last pixel, (299, 199).
TEST_F(HighlightFrameTest, CoversTheVisibleWidgetsWithAMarginClippedToTheWindow)
{
    HighlightFrame* frame = Frame({first, second});
    EXPECT_EQ(frame->parentWidget(), &window);
    EXPECT_EQ(frame->geometry(), WithMargin(Outline(*first) | Outline(*second)));
    EXPECT_TRUE(frame->testAttribute(Qt::WA_TransparentForMouseEvents));

    QSignalSpy geometry(frame, &HighlightFrame::geometryChanged);
    second->move(260, 180);
    // Checked without running the event loop: the frame must follow the move within the move
    // itself.
    ASSERT_EQ(geometry.count(), 1);
    const QRect clipped = WithMargin(Outline(*first) | Outline(*second)) & window.rect();
    EXPECT_EQ(frame->geometry(), clipped);
    EXPECT_EQ(geometry.at(0).at(0).toRect(),
              QRect(window.mapToGlobal(clipped.topLeft()), window.mapToGlobal(clipped.bottomRight())));
}

TEST_F(HighlightFrameTest, MovesThatLeaveTheClippedRectangleAloneEmitNothing)
{
    auto* large = new QPushButton(&window);
    large->setGeometry(-50, -50, 400, 300);
    large->show();
    HighlightFrame* frame = Frame({large});
    EXPECT_EQ(frame->geometry(), window.rect());

    QSignalSpy geometry(frame, &HighlightFrame::geometryChanged);
    // The button covers x -50 to 350 before and -40 to 360 after, so the part inside the window is
    // the whole window both times.
    large->move(-40, -40);
    EXPECT_EQ(geometry.count(), 0);

    // Wholly outside the window: the frame stays where it was.
    large->setGeometry(400, 400, 20, 20);
    EXPECT_EQ(geometry.count(), 0);
    EXPECT_EQ(frame->geometry(), window.rect());
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(HighlightFrameTest, HidesWithTheLastWidgetAndComesBackRaised)
{
    HighlightFrame* frame = Frame({first, second});
    QSignalSpy visibility(frame, &HighlightFrame::visibilityChanged);
    first->hide();
    EXPECT_EQ(frame->geometry(), WithMargin(Outline(*second)));
    EXPECT_EQ(visibility.count(), 0);
    second->hide();
    EXPECT_FALSE(frame->isVisible());
    ASSERT_EQ(visibility.count(), 1);
    EXPECT_FALSE(visibility.at(0).at(0).toBool());

    // A younger sibling lies above the hidden frame; without raising itself on its return the
    // frame would come back underneath.
    auto* later = new QPushButton(&window);
    later->show();
    first->show();
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->geometry(), WithMargin(Outline(*first)));
    ASSERT_EQ(visibility.count(), 2);
    EXPECT_TRUE(visibility.at(1).at(0).toBool());
    // Qt keeps the widget on top last in its parent's list of children.
    EXPECT_EQ(window.children().last(), frame);
}

TEST_F(HighlightFrameTest, AClickRaisesTheFrameAndReachesTheWidget)
{
    HighlightFrame* frame = Frame({first});
    auto* sibling = new QPushButton(&window);
    sibling->setGeometry(200, 150, 50, 20);
    sibling->show();
    sibling->raise();
    // Makes sure the frame really was covered, or the last check would hold without the click.
    ASSERT_NE(window.children().last(), frame);

    QSignalSpy clicked(first, &QPushButton::clicked);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(window.children().last(), frame);
}

TEST_F(HighlightFrameTest, ADestroyedWidgetStopsCounting)
{
    HighlightFrame* frame = Frame({first, second});
    const QRect secondAlone = WithMargin(Outline(*second));
    delete first;
    EXPECT_TRUE(WaitFor([&] { return frame->geometry() == secondAlone; }));

    QSignalSpy visibility(frame, &HighlightFrame::visibilityChanged);
    delete second;
    ASSERT_TRUE(WaitFor([&] { return visibility.count() == 1; }));
    EXPECT_FALSE(frame->isVisible());
    // Events of the window still reach the frame, which must not look at the dead widgets.
    window.resize(320, 220);
    EXPECT_FALSE(frame->isVisible());
}

// -------------------------------------------------------------------------------------------------------------
// A hint bubble with one page per entry, as a program's subclass would build it from its form.

struct Page
{
    QString name;
    QString target;
    QStringList conditions;
    QString alignment;
};

class TestHint : public WalkthroughHint
{
public:
    explicit TestHint(std::vector<Page> pages, std::vector<QPointer<TestHint>>* clones = nullptr)
        : m_pages(std::move(pages)), m_clones(clones), m_stack(new QStackedWidget(this))
    {
        // The template enters itself first and each clone follows; the pointers turn null when the
        // hints are deleted.
        if (m_clones)
            m_clones->push_back(this);
        resize(120, 60);
        m_stack->setGeometry(0, 0, 120, 60);
        for (const Page& entry : m_pages) {
            auto* page = new QWidget;
            page->setProperty("walkthroughName", entry.name);
            page->setProperty("walkthroughWidget", entry.target);
            page->setProperty("walkthroughConditionList", entry.conditions);
            page->setProperty("walkthroughAlignment", entry.alignment);
            // Carries a target name, as a label inside a real bubble might.
            auto* inside = new QPushButton(page);
            inside->setObjectName("inside");
            inside->setProperty("walkthroughWidget", entry.target);
            m_stack->addWidget(page);
        }
        for (QWidget*& padding : m_padding)
            padding = new QWidget(this);
    }

    // The copy is built from the entries, so it has every page again and no parent; picking the
    // page is left to the caller.
    WalkthroughHint* clone() override { return new TestHint(m_pages, m_clones); }
    QStackedWidget* contentStackedWidget() override { return m_stack; }
    QWidget* bottomPaddingWidget() override { return m_padding[0]; }
    QWidget* topPaddingWidget() override { return m_padding[1]; }
    QWidget* leftPaddingWidget() override { return m_padding[2]; }
    QWidget* rightPaddingWidget() override { return m_padding[3]; }

    void start(QSet<QWidget*> widgets) override
    {
        ++starts;
        startedAt = Clock::now();
        lastTargets = widgets;
        WalkthroughHint::start(widgets);
    }

    void finish() override
    {
        // Counts calls, also those made from inside a running finish(), which the base class then
        // ignores.
        ++finishes;
        WalkthroughHint::finish();
    }

    // Names the hint by its current page, so it needs at least one page in the stack.
    QString name() { return contentWidget()->property("walkthroughName").toString(); }
    HighlightFrame* frame() const { return findChild<HighlightFrame*>(); }
    // Stands for the user's choice. start() sets both flags to true, so they are to be changed
    // after it.
    void setForeverFlag(bool enabled) { hintsEnabledForever = enabled; }
    void setSessionFlag(bool enabled) { hintsEnabledForSession = enabled; }

    int starts = 0;
    int finishes = 0;
    Clock::time_point startedAt;
    QSet<QWidget*> lastTargets;

private:
    std::vector<Page> m_pages;
    std::vector<QPointer<TestHint>>* m_clones;
    QStackedWidget* m_stack;
    QWidget* m_padding[4] = {};
};

// The frame a started hint made: a child of the targets' window.
HighlightFrame* FrameIn(const QWidget& window)
{
    return window.findChild<HighlightFrame*>(QString(), Qt::FindDirectChildrenOnly);
}

class WalkthroughHintTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(400, 300);
        target = new QPushButton(&window);
        target->setGeometry(50, 50, 100, 30);
        window.show();
    }

    void TearDown() override
    {
        // A placed bubble is a child of the window, so it must go while the window still stands,
        // or both would delete it. Its destructor only schedules the frame's deletion, which the
        // flush carries out.
        hint.reset();
        FlushDeferredDeletes();
    }

    QWidget window;
    QPushButton* target = nullptr;
    std::unique_ptr<TestHint> hint = std::make_unique<TestHint>(std::vector<Page>{
        {"first", "firstWidget", {}, "bottom"}, {"second", "secondWidget", {}, "bottom"},
        {"third", "thirdWidget", {}, "bottom"}});
};

TEST_F(WalkthroughHintTest, StartKeepsOnlyTheCurrentPage)
{
    QStackedWidget* pages = hint->contentStackedWidget();
    QWidget* second = pages->widget(1);
    // start() keeps the page that is current at that moment, so the choice comes first.
    pages->setCurrentIndex(1);
    hint->start({target});
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(hint->contentWidget(), second);
    // QStackedWidget::removeWidget() leaves the page a child of the stack, so all three buttons
    // are still found.
    EXPECT_EQ(pages->findChildren<QPushButton*>("inside").size(), 3) << "removed pages are kept";
    EXPECT_EQ(hint->minimumSizeHint(), QSize(0, 0));
}

TEST_F(WalkthroughHintTest, SitsBesideItsFrameInTheTargetsWindow)
{
    hint->start({target});
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    EXPECT_EQ(hint->parentWidget(), &window);
    HighlightFrame* frame = FrameIn(window);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->geometry(), WithMargin(Outline(*target)));
    // bottom() is the last pixel of the frame: this frame ends at 82, so the bubble starts at 87.
    EXPECT_EQ(hint->geometry().top(), frame->geometry().bottom() + 5);
    // A frame 106 pixels wide has its centre between two pixels, and rounding may move the bubble
    // by one.
    EXPECT_LE(std::abs(hint->geometry().center().x() - frame->geometry().center().x()), 1);

    // The bubble follows the frame one turn behind.
    target->move(60, 100);
    ASSERT_TRUE(WaitFor([&] { return hint->geometry().top() == frame->geometry().bottom() + 5; }));
    target->hide();
    EXPECT_TRUE(WaitFor([&] { return !hint->isVisible(); }));
    target->show();
    EXPECT_TRUE(WaitFor([&] { return hint->isVisible(); }));
}

TEST_F(WalkthroughHintTest, KeepsOffTheAvoidWidget)
{
    // Right below the frame, where the bubble would sit; the nearer side, left of it, leaves the window.
    auto* player = new QWidget(&window);
    player->setGeometry(120, 85, 100, 100);
    player->show();
    hint->setAvoidWidget(player);
    hint->start({target});
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    EXPECT_FALSE(hint->geometry().intersects(player->geometry()));
    // The bubble starts at x 39.5 to 159.5 and the avoided widget covers 120 to 220. Clearing it
    // to the left takes 39 + 5 and ends at -4.5, outside the window, so the bubble moves right by
    // 180 + 5 to 224.5, rounded to 225.
    EXPECT_EQ(hint->geometry().left(), player->geometry().right() + 1 + 5);
    EXPECT_EQ(hint->geometry().top(), FrameIn(window)->geometry().bottom() + 5);
}

TEST_F(WalkthroughHintTest, UpdateHintPositionPlacesOnlyAVisibleBubble)
{
    hint->start({target});
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    const QRect placed = hint->geometry();
    hint->resize(60, 20);
    hint->updateHintPosition();
    EXPECT_EQ(hint->geometry().top(), placed.top());
    EXPECT_EQ(hint->size(), QSize(60, 20));
    EXPECT_NE(hint->geometry(), placed);

    hint->hide();
    hint->resize(90, 40);
    const QRect hidden = hint->geometry();
    hint->updateHintPosition();
    EXPECT_EQ(hint->geometry(), hidden);
}

TEST_F(WalkthroughHintTest, FinishReportsTheUsersChoice)
{
    // The flags and the signals expected of one finish(): the forever choice outranks the session
    // choice, so both together give one signal.
    const struct
    {
        bool foreverFlag;
        bool sessionFlag;
        int foreverSignals;
        int sessionSignals;
    } cases[] = {{true, true, 0, 0}, {true, false, 0, 1}, {false, true, 1, 0}, {false, false, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "forever " << c.foreverFlag << ", session " << c.sessionFlag);
        hint->start({target});
        ASSERT_NE(FrameIn(window), nullptr);
        hint->setForeverFlag(c.foreverFlag);
        hint->setSessionFlag(c.sessionFlag);
        QSignalSpy foreverReports(hint.get(), &WalkthroughHint::hintsDisabledForever);
        QSignalSpy sessionReports(hint.get(), &WalkthroughHint::hintsDisabledForSession);
        hint->finish();
        EXPECT_EQ(foreverReports.count(), c.foreverSignals);
        EXPECT_EQ(sessionReports.count(), c.sessionSignals);
        FlushDeferredDeletes();
        EXPECT_EQ(FrameIn(window), nullptr) << "the frame is released";
    }
}

TEST_F(WalkthroughHintTest, StartResetsTheUsersChoice)
{
    hint->disableHintsForever();
    hint->disableHintsForSession();
    hint->start({target});
    QSignalSpy foreverReports(hint.get(), &WalkthroughHint::hintsDisabledForever);
    QSignalSpy sessionReports(hint.get(), &WalkthroughHint::hintsDisabledForSession);
    hint->finish();
    EXPECT_EQ(foreverReports.count() + sessionReports.count(), 0);
}

TEST_F(WalkthroughHintTest, AStartedAgainHintReplacesItsFrame)
{
    hint->start({target});
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    QPointer<HighlightFrame> first = FrameIn(window);
    hint->start({target});
    // The second start only scheduled the old frame for deletion. Its late destroyed signal must
    // not make the bubble forget the new frame, or the bubble would not show again.
    FlushDeferredDeletes();
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    EXPECT_EQ(window.findChildren<HighlightFrame*>().size(), 1);
}

TEST_F(WalkthroughHintTest, ADestroyedHintTakesItsFrameAlong)
{
    hint->start({target});
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    QPointer<HighlightFrame> frame = FrameIn(window);
    ASSERT_FALSE(frame.isNull());
    // The window stays, so the frame can only go because the bubble's destructor asks for it.
    hint.reset();
    FlushDeferredDeletes();
    EXPECT_TRUE(frame.isNull());
}

// -------------------------------------------------------------------------------------------------------------
// Walkthrough controller.

class WalkthroughControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(600, 400);
        window.show();
        // The machine waits for the event loop before it runs, which lets a test queue requests
        // first.
        controller = std::make_unique<WalkthroughController>();
    }

    void TearDown() override
    {
        // The controller deletes its hints later; flushing here does it while the window that
        // holds the placed bubbles still exists.
        controller.reset();
        FlushDeferredDeletes();
    }

    // A template over the pages, handed to the controller and deleted; the machine then runs.
    void AddHints(std::vector<Page> pages)
    {
        controller->addHints(new TestHint(std::move(pages), &clones));
        FlushDeferredDeletes();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(WaitFor([&] { return controller->isRunning(); }));
    }

    TestHint* Hint(const QString& name)
    {
        // The template would answer to the name of its first page too, which is why AddHints()
        // flushes its deletion before anyone looks here.
        for (const QPointer<TestHint>& clone : clones) {
            if (clone && clone->name() == name)
                return clone;
        }
        return nullptr;
    }

    bool Active(const QString& path)
    {
        // Looking up a state creates it when missing, so a misspelt name gives false here, and in
        // the end a timed-out wait, rather than an error.
        return controller->configuration().contains(controller->findOrCreateState(path));
    }

    bool WaitUntilActive(const QString& path)
    {
        return WaitFor([&] { return Active(path); });
    }

    QPushButton* Target(const QString& name)
    {
        auto* widget = new QPushButton(&window);
        // The name is set before show(), because the controller learns of targets from the events
        // of their being shown.
        widget->setProperty("walkthroughWidget", name);
        // The list of children already holds the new button, so the first one in an empty window
        // stands at x 80. Eight places 60 apart, from 20 to 440, keep the 40 pixel wide buttons
        // clear of their neighbours and inside the window.
        widget->setGeometry(20 + 60 * static_cast<int>(window.children().size() % 8), 200, 40, 20);
        widget->show();
        return widget;
    }

    QWidget window;
    std::vector<QPointer<TestHint>> clones;
    std::unique_ptr<WalkthroughController> controller;
};

const Page kLocatePresets{"locatePresetsHint", "locatePresetsWidget",
                          {"locatePresetsHint/ready", "locatePresetsWidget/active"}, "right"};
// A second hint over the same target name.
const Page kWitness{"witnessHint", "locatePresetsWidget", {"witnessHint/ready", "locatePresetsWidget/active"}, "left"};
// A hint with a target of its own.
const Page kAddMedia{"addMediaHint", "addMediaWidget", {"addMediaHint/ready"}, "bottom"};

TEST_F(WalkthroughControllerTest, ClonesOneHintPerPageAndDeletesTheTemplate)
{
    AddHints({{"addMediaHint", "addMediaWidget", {"addMediaHint/ready", "model/noGoodMedia"}, "bottom"},
              {"changePresetHint", "changePresetWidget", {"changePresetHint/ready", "model/hasGoodMedia"}, "right"},
              kLocatePresets,
              {"startConversionHint", "startConversionWidget", {"startConversionHint/ready"}, "left"}});
    ASSERT_EQ(clones.size(), 5u);
    EXPECT_TRUE(clones.front().isNull()) << "the template is deleted";
    for (const char* name : {"addMediaHint", "changePresetHint", "locatePresetsHint", "startConversionHint"}) {
        SCOPED_TRACE(name);
        TestHint* hint = Hint(name);
        ASSERT_NE(hint, nullptr);
        EXPECT_EQ(hint->parent(), nullptr);
        EXPECT_TRUE(Active(QString(name) + "/ready"));
        EXPECT_FALSE(Active(QString(name) + "/finished"));
    }
    EXPECT_TRUE(Active("addMediaWidget/inactive"));
    EXPECT_TRUE(Active("locatePresetsWidget/inactive"));
    // The two states share a group, and an exclusive group has exactly one active state.
    EXPECT_NE(Active("model/noGoodMedia"), Active("model/hasGoodMedia"));
}

TEST_F(WalkthroughControllerTest, ShowsAHintAbout50MsAfterItsConditionsHold)
{
    AddHints({kLocatePresets});
    TestHint* hint = Hint("locatePresetsHint");
    ASSERT_NE(hint, nullptr);

    // Read before the target appears, so the measured time cannot come out shorter than the delay.
    // There is no upper bound, which a slow machine could miss.
    const Clock::time_point shown = Clock::now();
    QPushButton* target = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    EXPECT_EQ(hint->starts, 1);
    EXPECT_EQ(hint->lastTargets, QSet<QWidget*>{target});
    // Qt's coarse timers may fire up to 5% early.
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(hint->startedAt - shown).count(), 45);
    EXPECT_EQ(hint->parentWidget(), &window);
    EXPECT_TRUE(Active("locatePresetsWidget/active"));
}

TEST_F(WalkthroughControllerTest, ShowsNoHintWhoseGroupIsNotReady)
{
    AddHints({kLocatePresets});
    controller->gotoState("locatePresetsHint/finished");
    ASSERT_TRUE(WaitUntilActive("locatePresetsHint/finished"));
    Target("locatePresetsWidget");
    ASSERT_TRUE(WaitUntilActive("locatePresetsWidget/active"));
    // Called directly instead of waiting for the timer, so that a count of zero does not just mean
    // that it has not fired yet.
    controller->showOrHideHints();
    EXPECT_EQ(Hint("locatePresetsHint")->starts, 0);
}

TEST_F(WalkthroughControllerTest, FollowsTheTargetsOfAName)
{
    AddHints({kLocatePresets});
    TestHint* hint = Hint("locatePresetsHint");
    QState* active = qobject_cast<QState*>(controller->findOrCreateState("locatePresetsWidget/active"));
    // Counts entries, so leaving and re-entering "active" between the checks would show too.
    QSignalSpy entered(active, &QState::entered);

    QPushButton* first = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    QPushButton* second = Target("locatePresetsWidget");
    first->hide();
    // Gives a transition requested by mistake the chance to run before the checks.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Active("locatePresetsWidget/active"));
    EXPECT_EQ(entered.count(), 1);
    EXPECT_EQ(hint->finishes, 0);

    second->hide();
    ASSERT_TRUE(WaitUntilActive("locatePresetsWidget/inactive"));
    EXPECT_TRUE(WaitFor([&] { return hint->finishes > 0 && !hint->isVisible(); }));
    EXPECT_TRUE(WaitUntilActive("locatePresetsHint/finished"));
}

TEST_F(WalkthroughControllerTest, FinishesAHintWhoseLastTargetHidesWithoutATargetCondition)
{
    // This hint does not list its target's state, so no condition fails when the target hides; the
    // missing target alone must end it.
    AddHints({kAddMedia});
    TestHint* hint = Hint("addMediaHint");
    QPushButton* target = Target("addMediaWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    target->hide();
    EXPECT_TRUE(WaitUntilActive("addMediaHint/finished"));
    EXPECT_FALSE(hint->isVisible());
}

TEST_F(WalkthroughControllerTest, AWidgetVisibleBeforeTheControllerCountsOnlyOnceShownAgain)
{
    // The controller from SetUp() would have seen the target appear; a new one sees only the
    // events that follow its construction.
    controller.reset();
    QPushButton* early = Target("locatePresetsWidget");
    controller = std::make_unique<WalkthroughController>();
    AddHints({kLocatePresets});
    QCoreApplication::processEvents();
    EXPECT_TRUE(Active("locatePresetsWidget/inactive"));

    early->hide();
    early->show();
    EXPECT_TRUE(WaitFor([&] { return Hint("locatePresetsHint")->isVisible(); }));
}

TEST_F(WalkthroughControllerTest, WidgetsAndClicksInsideABubbleDoNotCount)
{
    // Two hints over one target, so that two bubbles each bring a button with the target's name
    // onto the screen.
    AddHints({kLocatePresets, kWitness});
    TestHint* hint = Hint("locatePresetsHint");
    QPushButton* target = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible() && Hint("witnessHint")->isVisible(); }));

    // The bubble's own widgets carry the target name but are no targets: hiding the real one leaves none.
    auto* inside = hint->contentWidget()->findChild<QPushButton*>("inside");
    ASSERT_NE(inside, nullptr);
    ASSERT_TRUE(inside->isVisible());
    QTest::mouseClick(inside, Qt::LeftButton);
    EXPECT_EQ(hint->finishes, 0);
    EXPECT_TRUE(hint->isVisible());

    target->hide();
    EXPECT_TRUE(WaitUntilActive("locatePresetsWidget/inactive"));
}

TEST_F(WalkthroughControllerTest, AClickOnTheTargetFinishesTheHintForGood)
{
    AddHints({kLocatePresets});
    TestHint* hint = Hint("locatePresetsHint");
    QPushButton* target = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));

    QSignalSpy clicked(target, &QPushButton::clicked);
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    // The hint closes during the click; the state follows on a later turn, hence the wait below.
    EXPECT_FALSE(hint->isVisible());
    ASSERT_TRUE(WaitUntilActive("locatePresetsHint/finished"));

    target->hide();
    target->show();
    // The target condition holds again, so only the hint's own "finished" state keeps it from
    // starting.
    ASSERT_TRUE(WaitUntilActive("locatePresetsWidget/active"));
    controller->showOrHideHints();
    EXPECT_EQ(hint->starts, 1);

    // Disabling and enabling again brings it back.
    controller->setEnabled(false);
    // Without this wait the walkthrough would still count as enabled, and enabling an enabled one
    // changes nothing.
    ASSERT_TRUE(WaitFor([&] { return !controller->isEnabled(); }));
    controller->setEnabled(true);
    ASSERT_TRUE(WaitUntilActive("locatePresetsHint/ready"));
    EXPECT_TRUE(WaitFor([&] { return hint->starts == 2 && hint->isVisible(); }));
}

TEST_F(WalkthroughControllerTest, AClosedBubbleEndsInFinished)
{
    AddHints({kLocatePresets});
    TestHint* hint = Hint("locatePresetsHint");
    Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    hint->close();
    // The controller answers the closing at once and calls finish(); since the close did not come
    // from finish(), there is no second call.
    EXPECT_EQ(hint->finishes, 1);
    EXPECT_TRUE(WaitUntilActive("locatePresetsHint/finished"));
    EXPECT_FALSE(hint->isVisible());
    FlushDeferredDeletes();
    EXPECT_EQ(FrameIn(window), nullptr);
}

TEST_F(WalkthroughControllerTest, QueuesStatesUntilTheMachineRuns)
{
    ASSERT_FALSE(controller->isRunning());
    // The first state named in a new group is its initial one, so ending in the second shows that
    // the queue was carried out, in order.
    controller->gotoState("model/hasGoodMedia");
    controller->gotoState("model", "noGoodMedia");
    controller->gotoState(nullptr);
    EXPECT_TRUE(WaitUntilActive("model/noGoodMedia"));
    EXPECT_FALSE(Active("model/hasGoodMedia"));
}

TEST_F(WalkthroughControllerTest, StateChangesTakeEffectAfterTheCall)
{
    AddHints({kLocatePresets});
    controller->gotoState("locatePresetsHint/finished");
    EXPECT_TRUE(Active("locatePresetsHint/ready"));
    EXPECT_TRUE(WaitUntilActive("locatePresetsHint/finished"));

    controller->setEnabled(false);
    EXPECT_TRUE(controller->isEnabled()) << "until the event loop has run";
    EXPECT_TRUE(WaitFor([&] { return !controller->isEnabled(); }));
    EXPECT_TRUE(Active("locatePresetsHint/disabled"));
}

TEST_F(WalkthroughControllerTest, EnablingAnEnabledWalkthroughChangesNothing)
{
    AddHints({kLocatePresets, kWitness});
    controller->gotoState("locatePresetsHint/finished");
    ASSERT_TRUE(WaitUntilActive("locatePresetsHint/finished"));
    controller->setEnabled(true);
    // Requested after setEnabled(), so once it has arrived, a wrong return of the first hint to
    // "ready" would have been carried out as well.
    controller->gotoState("witnessHint/finished");
    ASSERT_TRUE(WaitUntilActive("witnessHint/finished"));
    EXPECT_TRUE(Active("locatePresetsHint/finished"));
}

TEST_F(WalkthroughControllerTest, NamesStatesByGroupAndState)
{
    AddHints({kLocatePresets});
    // The third part of the path is ignored, so both spellings lead to the same object.
    QAbstractState* state = controller->findOrCreateState("model/hasGoodMedia/ignored");
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->objectName(), "hasGoodMedia");
    EXPECT_EQ(state->parent()->objectName(), "model");
    EXPECT_EQ(controller->findOrCreateState("model/hasGoodMedia"), state);
    EXPECT_EQ(WalkthroughController::statePath("model", "hasGoodMedia"), "model/hasGoodMedia");

    // The name of a state inside one group never stands for a group.
    QAbstractState* other = controller->findOrCreateState("ready/x");
    ASSERT_NE(other, nullptr);
    // Every hint group has a state called "ready", yet this group must be a new one beside "model"
    // under the same root.
    EXPECT_EQ(other->parent()->parent(), state->parent()->parent());

    for (const char* path : {"noSlash", "/state", "group/", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(controller->findOrCreateState(path), nullptr);
        controller->gotoState(path);
    }
}

TEST_F(WalkthroughControllerTest, TheUsersChoiceOnABubbleDisablesEveryHint)
{
    AddHints({kLocatePresets, kWitness, kAddMedia});
    TestHint* hint = Hint("locatePresetsHint");
    QPushButton* target = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    QSignalSpy foreverReports(controller.get(), &WalkthroughController::hintsDisabledForever);

    // Set on one of the two bubbles only, and after its start. Hiding the target then ends both.
    hint->setForeverFlag(false);
    target->hide();
    ASSERT_TRUE(WaitFor([&] { return foreverReports.count() > 0; }));
    EXPECT_TRUE(WaitFor([&] { return !controller->isEnabled(); }));
    EXPECT_TRUE(Active("addMediaHint/disabled"));
    // Both bubbles over the hidden target closed, whatever they were told after.
    EXPECT_FALSE(Active("locatePresetsHint/ready") || Active("witnessHint/ready"));
    EXPECT_EQ(foreverReports.count(), 1) << "one choice, one report";

    Target("addMediaWidget");
    ASSERT_TRUE(WaitUntilActive("addMediaWidget/active"));
    controller->showOrHideHints();
    EXPECT_EQ(Hint("addMediaHint")->starts, 0);
}

TEST_F(WalkthroughControllerTest, SkippingForTheSessionDisablesWithoutReport)
{
    AddHints({kLocatePresets, kWitness});
    TestHint* hint = Hint("locatePresetsHint");
    Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    QSignalSpy foreverReports(controller.get(), &WalkthroughController::hintsDisabledForever);
    hint->setSessionFlag(false);
    // Closing makes the controller finish the hint, and with the forever flag still true that
    // sends the session signal, so no hintsDisabledForever() reaches the program.
    hint->close();
    EXPECT_TRUE(WaitFor([&] { return !controller->isEnabled(); }));
    EXPECT_EQ(foreverReports.count(), 0);
}

TEST_F(WalkthroughControllerTest, HandsTheAvoidWidgetToTheHint)
{
    // Right above the target, where the bubble would sit.
    auto* player = new QWidget(&window);
    player->setGeometry(150, 100, 150, 100);
    player->show();
    controller->avoidWidget = player;
    AddHints({{"addMediaHint", "addMediaWidget", {"addMediaHint/ready"}, "top"}});
    TestHint* hint = Hint("addMediaHint");
    QPushButton* target = Target("addMediaWidget");
    // The frame becomes (197, 247) to (242, 272), and the bubble would cover x 159.5 to 279.5 and
    // y 182 to 242, overlapping the avoided widget at x 150 to 300 and y 100 to 200. Left needs
    // 129 and right 140, so it moves left by 134, to 25.5.
    target->move(200, 250);
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    // 5 pixels above the frame, moved aside.
    EXPECT_TRUE(WaitFor([&] { return hint->y() + hint->height() + 5 == FrameIn(window)->y(); }));
    EXPECT_FALSE(hint->geometry().intersects(player->geometry()));
}

TEST_F(WalkthroughControllerTest, DeletingAVisibleTargetIsSafe)
{
    AddHints({kLocatePresets});
    TestHint* hint = Hint("locatePresetsHint");

    // Deleted while its hint shows: the hint finishes, its frame lets the widget go.
    QPushButton* target = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->isVisible(); }));
    delete target;
    ASSERT_TRUE(WaitUntilActive("locatePresetsWidget/inactive"));
    EXPECT_TRUE(WaitFor([&] { return !hint->isVisible() && Active("locatePresetsHint/finished"); }));
    window.resize(620, 420);
    QCoreApplication::processEvents();

    // Deleted before its hint is due: the hint never starts over it.
    controller->setEnabled(false);
    ASSERT_TRUE(WaitFor([&] { return !controller->isEnabled(); }));
    delete Target("locatePresetsWidget");
    controller->setEnabled(true);
    ASSERT_TRUE(WaitUntilActive("locatePresetsHint/ready"));
    EXPECT_TRUE(Active("locatePresetsWidget/inactive"));
    controller->showOrHideHints();
    EXPECT_EQ(hint->starts, 1);

    // A new widget of that name brings the hint back.
    QPushButton* replacement = Target("locatePresetsWidget");
    ASSERT_TRUE(WaitFor([&] { return hint->starts == 2 && hint->isVisible(); }));
    EXPECT_EQ(hint->lastTargets, QSet<QWidget*>{replacement});
}

TEST_F(WalkthroughControllerTest, AHintDestroyedWithItsWindowIsForgotten)
{
    auto other = std::make_unique<QWidget>();
    other->resize(300, 200);
    auto* target = new QPushButton(other.get());
    target->setProperty("walkthroughWidget", "locatePresetsWidget");
    other->show();
    AddHints({kLocatePresets});
    target->hide();
    target->show();
    QPointer<TestHint> hint = Hint("locatePresetsHint");
    ASSERT_TRUE(WaitFor([&] { return hint && hint->isVisible(); }));
    ASSERT_EQ(hint->parentWidget(), other.get());

    // The bubble is a child of this window and dies with it, without the controller deleting it.
    other.reset();
    EXPECT_TRUE(hint.isNull());
    ASSERT_TRUE(WaitUntilActive("locatePresetsWidget/inactive"));
    controller->setEnabled(false);
    ASSERT_TRUE(WaitFor([&] { return !controller->isEnabled(); }));
    controller->setEnabled(true);
    // The hint's states live on without its bubble, and changing them must not touch the dead one.
    EXPECT_TRUE(WaitUntilActive("locatePresetsHint/ready"));
}

} // namespace
