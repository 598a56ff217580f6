/*
 * Checks that an event filter on a floating dock turns a minimize into docking, while other window
 * states and other kinds of widget pass through it untouched. The fixture shows a main window,
 * floats its dock and only then installs the filter. Counters in a widget subclass tell the tests
 * which state changes got past the filter.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

#include "Applications/Reelforge/Window/MinimizeToDock.h"
#include "tests/support/QtWaits.h"

namespace {

// Records the state of every window-state change that reaches the widget itself.
template <class Base>
class StateCounting : public Base {
public:
    using Base::Base;
    int stateChanges = 0;
    int minimizedChanges = 0;

protected:
    void changeEvent(QEvent* event) override
    {
        // An event filter sees an event before the widget does, so a change it swallows is not
        // counted here.
        if (event->type() == QEvent::WindowStateChange) {
            ++stateChanges;
            if (this->isMinimized())
                ++minimizedChanges;
        }
        Base::changeEvent(event);
    }
};

class MinimizeToDockTest : public ::testing::Test {
protected:
    MinimizeToDockTest()
    {
        window.setCentralWidget(new QLabel(QStringLiteral("list")));
        window.resize(900, 600);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->setWidget(new QLabel(QStringLiteral("player")));
        window.show();
        EXPECT_TRUE(Ordane::Testing::WaitForWindowExposed(&window));
        dock->setFloating(true);
        dock->installEventFilter(&filter);
    }

    QMainWindow window;
    // The window is the dock's parent and deletes it, so the fixture holds a plain pointer.
    StateCounting<QDockWidget>* dock = new StateCounting<QDockWidget>(QStringLiteral("Player"), &window);
    MinimizeToDock filter;
};

TEST_F(MinimizeToDockTest, MinimizingTheFloatingDockDocksItInstead)
{
    ASSERT_TRUE(dock->isFloating());
    dock->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(dock->isFloating());
    EXPECT_FALSE(dock->isMinimized());
    EXPECT_EQ(dock->windowState(), Qt::WindowNoState);
    // Only the way back reaches the dock.
    EXPECT_EQ(dock->minimizedChanges, 0);
    // Docking may leave posted events behind, so the result is checked again once they have run.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dock->isFloating());
    EXPECT_EQ(dock->minimizedChanges, 0);
}

TEST_F(MinimizeToDockTest, OtherStateChangesPassThrough)
{
    for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowNoState, Qt::WindowFullScreen}) {
        SCOPED_TRACE(state);
        // Each state differs from the one before it, so each call causes a real change, and the
        // count is compared with its value just before.
        const int before = dock->stateChanges;
        dock->setWindowState(state);
        EXPECT_TRUE(dock->isFloating());
        EXPECT_EQ(dock->windowState(), state);
        EXPECT_GT(dock->stateChanges, before);
    }
    dock->setWindowState(Qt::WindowNoState);
}

TEST(MinimizeToDockOtherObjectsTest, AnythingButADockKeepsItsEvents)
{
    StateCounting<QWidget> widget;
    widget.show();
    ASSERT_TRUE(Ordane::Testing::WaitForWindowExposed(&widget));
    MinimizeToDock filter;
    widget.installEventFilter(&filter);
    widget.setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(widget.isMinimized());
    EXPECT_EQ(widget.minimizedChanges, 1);
    EXPECT_TRUE(widget.isVisible());
}

} // namespace
