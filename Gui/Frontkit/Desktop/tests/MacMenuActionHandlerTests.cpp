/*
 * Runs MacMenuActionHandler over menu bars built with the object names it looks for, and checks
 * the shortcuts it assigns and what its actions do to real windows. The fixture fills the menu bar
 * first and then creates the handler over it; a test fetches an action by name, triggers it and
 * reads the window states. Minimize and Zoom work on the active window, so tests set it by hand
 * with QApplication::setActiveWindow before triggering them. Hide and Bring All to Front work on
 * the visible windows of the whole program.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "Gui/Frontkit/Base/ObjectNameComparator.h"
#include "Gui/Frontkit/Desktop/MacMenuActionHandler.h"
#include "tests/support/NamedChild.h"

using namespace Ordane::Gui;
using Ordane::Testing::NamedChild;

namespace {

// The order of the actions matters: in the application menu the last one becomes the quit action.
struct MenuLayout {
    const char* name;
    std::vector<const char*> actions;
};

const MenuLayout kApplicationMenu{"menuMacOSMenu",
                                {"action_About", "action_Preferences", "action_Hide", "action_Hide_Others",
                                 "actionQuit_Reelforge"}};
const MenuLayout kWindowMenu{"menuWindow", {"actionMinimize", "actionZoom", "actionBring_all_to_Front"}};

// A shown main window whose menu bar holds the menus, as the designer builds them, and the handler over that bar.
struct Fixture {
    // An empty filter, the default, lets any active window be changed.
    explicit Fixture(const std::vector<MenuLayout>& menus, boost::function<bool(QWidget*)> filter = {})
    {
        for (const MenuLayout& layout : menus) {
            auto* menu = new QMenu(window.menuBar());
            menu->setObjectName(layout.name);
            for (const char* name : layout.actions)
                menu->addAction(name)->setObjectName(name);
            window.menuBar()->addMenu(menu);
        }
        handler = std::make_unique<MacMenuActionHandler>(window.menuBar(), filter);
        window.show();
    }

    // The actions belong to their menus and the menus to the bar, so a search below the bar
    // reaches them all.
    QAction* Action(const char* name)
    {
        return NamedChild<QAction>(window.menuBar(), name);
    }

    QMainWindow window;
    // Declared after the window, so that it is destroyed while the menu bar it was given still
    // exists.
    std::unique_ptr<MacMenuActionHandler> handler;
};

} // namespace

// Case and a trailing space count. A null object matches nothing, not even an empty name.
TEST(MacMenuActionHandlerTest, ObjectNameComparatorMatchesTheExactName)
{
    QObject object;
    object.setObjectName("actionZoom");
    EXPECT_TRUE(ObjectNameComparator("actionZoom")(&object));
    EXPECT_FALSE(ObjectNameComparator("actionzoom")(&object));
    EXPECT_FALSE(ObjectNameComparator("actionZoom ")(&object));
    EXPECT_FALSE(ObjectNameComparator("")(nullptr));
}

// An empty key sequence in the table means that the action gets no shortcut. Quit has Ctrl+Q from
// its place at the end of the application menu, not from its name.
TEST(MacMenuActionHandlerTest, GivesShortcutsToTheActionsNamedExactly)
{
    Fixture fixture({kApplicationMenu, kWindowMenu});
    const struct {
        const char* action;
        QKeySequence expected;
    } cases[] = {
        {"action_Hide", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"action_Hide_Others", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_H)},
        {"action_Preferences", QKeySequence(QKeySequence::Preferences)},
        {"action_About", QKeySequence()},
        {"actionQuit_Reelforge", QKeySequence(Qt::CTRL | Qt::Key_Q)},
        {"actionMinimize", QKeySequence()},
        {"actionZoom", QKeySequence()},
        {"actionBring_all_to_Front", QKeySequence()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(fixture.Action(c.action)->shortcut(), c.expected);
    }
}

TEST(MacMenuActionHandlerTest, NamesInAnotherCaseAreNotFound)
{
    Fixture fixture({{"menuMacOSMenu", {"action_hide", "Action_Hide_Others", "anything"}},
                     {"menuWindow", {"actionzoom"}}});
    EXPECT_TRUE(fixture.Action("action_hide")->shortcut().isEmpty());
    EXPECT_TRUE(fixture.Action("Action_Hide_Others")->shortcut().isEmpty());
    // The last action quits whatever its name.
    EXPECT_EQ(fixture.Action("anything")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    // With an active window in place, an action matched in spite of its case would visibly change
    // that window, so the checks below are not passed merely for want of a target.
    QApplication::setActiveWindow(&fixture.window);
    fixture.Action("actionzoom")->trigger();
    fixture.Action("action_hide")->trigger();
    EXPECT_FALSE(fixture.window.isMaximized());
    EXPECT_FALSE(fixture.window.isMinimized());
}

// A menu bar without a parent would be a window of its own. The handler must leave the bar as the
// child and menu widget of the main window.
TEST(MacMenuActionHandlerTest, LeavesTheMenuBarInItsWindow)
{
    Fixture fixture({kApplicationMenu, kWindowMenu});
    QMenuBar* bar = fixture.window.menuBar();
    EXPECT_EQ(bar->parentWidget(), &fixture.window);
    EXPECT_FALSE(bar->isWindow());
    EXPECT_EQ(fixture.window.menuWidget(), bar);
}

// Either menu may be missing from the bar, and the other must still work. Each block has its own
// fixture, so the first window is gone before the second one is built.
TEST(MacMenuActionHandlerTest, EachMenuIsHandledWithoutTheOther)
{
    {
        SCOPED_TRACE("only the Window menu");
        Fixture fixture({kWindowMenu});
        QApplication::setActiveWindow(&fixture.window);
        fixture.Action("actionZoom")->trigger();
        EXPECT_TRUE(fixture.window.isMaximized());
    }
    {
        SCOPED_TRACE("only the application menu");
        Fixture fixture({kApplicationMenu});
        EXPECT_EQ(fixture.Action("action_Hide")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));
        fixture.Action("action_Hide")->trigger();
        EXPECT_TRUE(fixture.window.isMinimized());
    }
}

// Zoom works as a toggle: the first trigger maximises and the second restores. Minimize comes
// last, on the restored window.
TEST(MacMenuActionHandlerTest, ZoomTogglesMaximisedAndMinimizeMinimisesTheActiveWindow)
{
    Fixture fixture({kWindowMenu});
    QApplication::setActiveWindow(&fixture.window);
    fixture.Action("actionZoom")->trigger();
    EXPECT_TRUE(fixture.window.isMaximized());
    fixture.Action("actionZoom")->trigger();
    EXPECT_FALSE(fixture.window.isMaximized());
    fixture.Action("actionMinimize")->trigger();
    EXPECT_TRUE(fixture.window.isMinimized());
}

// The dialog is the active window in both cases. When the filter refuses it nothing happens at
// all: the main window, which the filter would accept, is not changed in its place.
TEST(MacMenuActionHandlerTest, TheFilterDecidesWhichActiveWindowChanges)
{
    const struct {
        const char* label;
        bool onlyMainWindow;
        bool dialogChanges;
    } cases[] = {
        {"no filter", false, true},
        {"a filter that accepts only the main window", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The filter has to be passed to the fixture before the fixture's window exists, so it
        // captures this pointer by reference. The pointer is filled in before any action is
        // triggered.
        QMainWindow* mainWindow = nullptr;
        boost::function<bool(QWidget*)> filter;
        if (c.onlyMainWindow)
            filter = [&mainWindow](QWidget* widget) { return widget == mainWindow; };
        Fixture fixture({kWindowMenu}, filter);
        mainWindow = &fixture.window;
        QDialog dialog(&fixture.window);
        dialog.show();
        QApplication::setActiveWindow(&dialog);

        fixture.Action("actionZoom")->trigger();
        EXPECT_EQ(dialog.isMaximized(), c.dialogChanges);
        fixture.Action("actionMinimize")->trigger();
        EXPECT_EQ(dialog.isMinimized(), c.dialogChanges);
        EXPECT_FALSE(fixture.window.isMaximized());
        EXPECT_FALSE(fixture.window.isMinimized());
    }
}

// The main window is visible but not active, and the actions must not fall back on it.
TEST(MacMenuActionHandlerTest, WithoutAnActiveWindowMinimizeAndZoomDoNothing)
{
    Fixture fixture({kWindowMenu});
    QApplication::setActiveWindow(nullptr);
    fixture.Action("actionZoom")->trigger();
    fixture.Action("actionMinimize")->trigger();
    EXPECT_FALSE(fixture.window.isMaximized());
    EXPECT_FALSE(fixture.window.isMinimized());
}

// Both actions reach the visible windows of the program, with or without a menu bar, and not just
// the active one. A widget that was never shown must stay hidden through both steps, as restoring
// is not meant to show it.
TEST(MacMenuActionHandlerTest, HideMinimisesTheProgramsWindowsAndBringAllToFrontRestoresThem)
{
    Fixture fixture({kApplicationMenu, kWindowMenu});
    QWidget other;
    other.show();
    QWidget hidden;

    fixture.Action("action_Hide")->trigger();
    EXPECT_TRUE(fixture.window.isMinimized());
    EXPECT_TRUE(other.isMinimized());
    EXPECT_FALSE(hidden.isVisible());

    fixture.Action("actionBring_all_to_Front")->trigger();
    EXPECT_FALSE(fixture.window.isMinimized());
    EXPECT_FALSE(other.isMinimized());
    EXPECT_FALSE(hidden.isVisible());
}
