// The window on a desktop: each case runs under openbox, an EWMH window manager that stacks, maps and places
// windows by its own rules, and again on the bare X server, where windows go where the program asks.

#include <cstdio>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDockWidget>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "Applications/Reelforge/List/DragDropListView.h"
#include "Applications/Reelforge/tests/ScreenshotChecks.h"
#include "Applications/Reelforge/tests/x11/DesktopWindowManager.h"
#include "Applications/Reelforge/tests/x11/PreviewWindow.h"
#include "Sdk/Rewindo/AdvancedSliderThumb.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "tests/support/NamedChild.h"
#include "tests/support/QtWaits.h"

using namespace Ordane::Testing;

namespace {

struct Desktop {
    const char* label;
    bool windowManager;
};

const Desktop kDesktops[] = {{"Openbox", true}, {"NoWindowManager", false}};

void PrintTo(const Desktop& desktop, std::ostream* out)
{
    *out << desktop.label;
}

std::string DesktopName(const ::testing::TestParamInfo<Desktop>& info)
{
    return info.param.label;
}

// Starts the desktop's window manager before the window shows, and ends it after the window has gone.
class DesktopSession {
protected:
    explicit DesktopSession(bool windowManager)
    {
        if (windowManager)
            m_windowManager.emplace();
    }

    DesktopConnection desktop;

private:
    std::optional<OpenboxSession> m_windowManager;
};

class DesktopWindowManagerTest : public ::testing::WithParamInterface<Desktop>,
                                 public DesktopSession,
                                 public PreviewWindowTest {
protected:
    DesktopWindowManagerTest() : DesktopSession(GetParam().windowManager) {}
    ~DesktopWindowManagerTest() override
    {
        ForgetSetting(Settings::FULLSCREEN_INACTIVITY_TIMEOUT);
        for (const std::string* key : {&Settings::playerWindowX, &Settings::playerWindowY, &Settings::playerWindowWidth,
                                       &Settings::playerWindowHeight})
            ForgetSetting(*key);
    }

    QWidget* Picture() { return Player().GetPlayerFrame()->AsWidget(); }
    QScreen& Screen() { return *window.screen(); }
    QString ShotName(const char* what) { return QString("DesktopWindowManager-%1-%2").arg(what, GetParam().label); }
};

using DesktopWindowManagerFullScreenTest = DesktopWindowManagerTest;

// The user double-clicks the playing picture: the panel shows above it and takes the keyboard as the picture does,
// goes after the timeout and comes back on a movement; Esc leaves full screen.
TEST_P(DesktopWindowManagerFullScreenTest, ThePanelStaysAboveThePictureGoesAfterTheTimeoutAndComesBackOnAMovement)
{
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    ASSERT_EQ(desktop.WindowManagerRunning(), GetParam().windowManager);
    UserSettings().SetInt(Settings::FULLSCREEN_INACTIVITY_TIMEOUT, 1500);
    Show(MediaFixture("h264_aac_10s.mp4"));
    Player().StartPlayback();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Player().GetStatus() == PlayerController::csPlaying; }, kPatienceMs));
    QWidget* contents = window.GetFullScreenWidget();
    PlayerControlPanel* panel = window.GetPlayerFullscreenPlaybackControlPanel();

    QTest::mouseDClick(Picture(), Qt::LeftButton);
    const QRect area = Screen().geometry();
    ASSERT_TRUE(QTest::qWaitFor([&] { return contents->isWindow() && contents->geometry() == area; }, kPatienceMs));
    // Resting on the panel keeps it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible() && panel->geometry().bottom() == area.bottom(); },
                                kPatienceMs));
    const QRect shownPanel = panel->geometry();
    QCursor::setPos(shownPanel.center());
    ASSERT_TRUE(WaitForWindowExposed(panel));
    const xcb_window_t panelWindow = static_cast<xcb_window_t>(panel->winId());
    const xcb_window_t pictureWindow = static_cast<xcb_window_t>(contents->winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.StackedAbove(panelWindow, pictureWindow); }, kPatienceMs));
    // The window lists name both after the player.
    EXPECT_EQ(contents->windowTitle(), window.findChild<QDockWidget*>("playerContainer")->windowTitle());
    EXPECT_EQ(panel->windowTitle(), contents->windowTitle());
    QImage shown;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown = ShootScreen(Screen());
            return Likeness(shown, *panel) > 0.9;
        },
        kPatienceMs));
    // It stays on the screen while the picture goes on being drawn beneath it.
    FramesFrom(*capture, capture->Frames().size(), 10);
    shown = ShootScreen(Screen());
    SaveScreenshot(shown, ShotName("FullScreen"));
    EXPECT_GT(Likeness(shown, *panel), 0.9);
    EXPECT_GT(Colours(shown, QRect(area.center() - QPoint(40, 40), QSize(80, 80))), 2) << "no picture on the screen";

    // The keyboard stays with the picture's window: Space pauses, as on the picture.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == contents->windowHandle(); },
                                kPatienceMs));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : contents, Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Player().GetStatus() == PlayerController::csPaused; }, kPatienceMs));
    Player().StartPlayback();

    QCursor::setPos(area.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Likeness(ShootScreen(Screen()), *panel) < 0.2; }, kPatienceMs));
    // A movement onto the picture where the panel lies when shown: it comes back under the pointer, which keeps it.
    QCursor::setPos(shownPanel.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.StackedAbove(panelWindow, pictureWindow); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Likeness(ShootScreen(Screen()), *panel) > 0.9; }, kPatienceMs));

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : contents, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !contents->isWindow() && window.isVisible(); }, kPatienceMs));
    EXPECT_TRUE(WaitForWindowExposed(&window));
    EXPECT_FALSE(panel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWindowManagerFullScreenTest, ::testing::ValuesIn(kDesktops), DesktopName);

using DesktopWindowManagerFloatingPlayerTest = DesktopWindowManagerTest;

// The rectangle of the window on the screen, its frame included.
QRect OnScreen(const QWidget& widget)
{
    return widget.frameGeometry();
}

// The player floated: its window is mapped and shown, both player toggles say so, and it lies on the screen beside
// the window, neither covering the other.
void ExpectFloatingBesideTheWindow(DesktopConnection& desktop, MainForm& window, QDockWidget& dock)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock.isFloating() && dock.isVisible(); }, kPatienceMs))
        << "floating " << dock.isFloating() << ", shown " << dock.isVisible() << ", with the player's own bar "
        << (dock.titleBarWidget() != nullptr);
    ASSERT_TRUE(WaitForWindowExposed(&dock));
    const xcb_window_t floating = static_cast<xcb_window_t>(dock.winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.Viewable(floating); }, kPatienceMs));
    EXPECT_TRUE(window.findChild<QAbstractButton*>("showPlayer")->isChecked());
    EXPECT_TRUE(window.findChild<QAction*>("actionShow_Player")->isChecked());
    QWidget* list = window.findChild<QWidget*>("files");
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const QRect listArea(list->mapToGlobal(QPoint(0, 0)), list->size());
            return !OnScreen(dock).intersects(listArea) && !OnScreen(dock).intersects(OnScreen(window));
        },
        kPatienceMs))
        << "the player at " << OnScreen(dock).x() << "," << OnScreen(dock).y() << " " << OnScreen(dock).width()
        << "x" << OnScreen(dock).height() << " covers the window at " << OnScreen(window).x() << ","
        << OnScreen(window).y() << " " << OnScreen(window).width() << "x" << OnScreen(window).height();
    EXPECT_TRUE(window.screen()->availableGeometry().contains(dock.geometry()));
}

// Docked again by the floating title bar's button: the window has the width it had before the player floated, and
// the floating window is gone from the screen, where it could still take a click meant for the window below.
void DockBack(DesktopConnection& desktop, MainForm& window, QDockWidget& dock, int windowWidth)
{
    auto* dockBack = dock.findChild<QAbstractButton*>("qt_dockwidget_floatbutton");
    ASSERT_TRUE(dockBack);
    ASSERT_TRUE(dockBack->isVisible());
    const xcb_window_t floating = static_cast<xcb_window_t>(dock.winId());
    dockBack->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dock.isFloating() && dock.isVisible(); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !desktop.Viewable(floating); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.width() == windowWidth; }, kPatienceMs))
        << window.width() << " for " << windowWidth;
}

// The user unpins the player: it floats at once, beside the window rather than over the list, or where it last
// floated; its title bar's button docks it again.
TEST_P(DesktopWindowManagerFloatingPlayerTest, UnpinShowsThePlayerBesideTheListOrWhereItLastFloated)
{
    ASSERT_EQ(desktop.WindowManagerRunning(), GetParam().windowManager);
    std::printf("screen: %dx%d\n", Screen().geometry().width(), Screen().geometry().height());
    auto* dock = window.findChild<QDockWidget*>("playerContainer");
    auto* unpin = dock->findChild<QToolButton*>("unpinButton");
    ASSERT_TRUE(unpin);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unpin->isVisible(); }, kPatienceMs));
    const int windowWidth = window.width();

    unpin->click();
    ExpectFloatingBesideTheWindow(desktop, window, *dock);
    QImage shown;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            shown = ShootScreen(Screen());
            return Likeness(shown, *dock) > 0.8;
        },
        kPatienceMs));
    SaveScreenshot(shown, ShotName(QString("FloatingPlayer-%1").arg(Screen().geometry().width()).toUtf8()));

    DockBack(desktop, window, *dock, windowWidth);
    ASSERT_TRUE(QTest::qWaitFor([&] { return unpin->isVisible(); }, kPatienceMs));

    // Where it last floated.
    const QRect last(Screen().availableGeometry().topLeft() + QPoint(60, 80), dock->minimumSize() + QSize(20, 10));
    UserSettings().SetInt(Settings::playerWindowX, last.x());
    UserSettings().SetInt(Settings::playerWindowY, last.y());
    UserSettings().SetInt(Settings::playerWindowWidth, last.width());
    UserSettings().SetInt(Settings::playerWindowHeight, last.height());
    unpin->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isFloating() && dock->isVisible(); }, kPatienceMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.Viewable(static_cast<xcb_window_t>(dock->winId())); },
                                kPatienceMs));
    // A window manager's frame may move the window by its border.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (dock->geometry().topLeft() - last.topLeft()).manhattanLength() <= 60 &&
                     dock->size() == last.size(); },
        kPatienceMs))
        << dock->geometry().x() << "," << dock->geometry().y() << " " << dock->width() << "x" << dock->height();
}

// Counts the double clicks that reach the widget.
class DoubleClicks : public QObject {
public:
    explicit DoubleClicks(QWidget& widget) : m_widget(widget) { m_widget.installEventFilter(this); }
    ~DoubleClicks() override { m_widget.removeEventFilter(this); }

    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            ++count;
        return false;
    }

private:
    QWidget& m_widget;
};

// The user double-clicks the docked player's title bar, again and again: each time the player floats beside the
// window, shown, and docks again.
TEST_P(DesktopWindowManagerFloatingPlayerTest, ADoubleClickOnTheTitleBarFloatsThePlayerBesideTheListEachTime)
{
    ASSERT_EQ(desktop.WindowManagerRunning(), GetParam().windowManager);
    std::printf("screen: %dx%d\n", Screen().geometry().width(), Screen().geometry().height());
    auto* dock = window.findChild<QDockWidget*>("playerContainer");
    auto* bar = dock->findChild<QWidget*>("PlayerTitleBar");
    ASSERT_TRUE(bar);
    const int windowWidth = window.width();
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && dock->titleBarWidget() == bar; }, kPatienceMs));
        // Where the X server shows the bar: the window manager may not yet have given the window the place and
        // size the program asked for when it docked, and the program may not yet have heard of a size it passed
        // through on the way.
        const xcb_window_t shown = static_cast<xcb_window_t>(window.winId());
        QPoint onTitle;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                onTitle = bar->mapToGlobal(QPoint(bar->width() / 3, bar->height() / 2));
                QWidget* at = QApplication::widgetAt(onTitle);
                return window.width() == windowWidth &&
                       desktop.Placed(shown) == QRect(window.mapToGlobal(QPoint(0, 0)), window.size()) && at &&
                       (at == bar || bar->isAncestorOf(at));
            },
            kPatienceMs));
        // A loaded window manager can swallow the second press of a double click: one the bar did not get whole
        // is given again, as a user would; one it got must float the player.
        const DoubleClicks reached(*bar);
        for (int attempt = 0; attempt < 2; ++attempt) {
            desktop.DoubleClickAt(onTitle.x(), onTitle.y());
            if (QTest::qWaitFor([&] { return reached.count > 0; }, kPatienceMs))
                break;
        }
        EXPECT_EQ(reached.count, 1);
        ExpectFloatingBesideTheWindow(desktop, window, *dock);
        if (HasFatalFailure())
            return;
        DockBack(desktop, window, *dock, windowWidth);
        if (HasFatalFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWindowManagerFloatingPlayerTest, ::testing::ValuesIn(kDesktops),
                         DesktopName);

// A new user's start: no geometry of the window stored.
struct NoStoredGeometry {
    NoStoredGeometry()
    {
        for (const std::string* key : {&Settings::appWindowGeometry, &Settings::appWindowState})
            ForgetSetting(*key);
    }
};

class DesktopWindowManagerFirstWindowTest : private NoStoredGeometry, public DesktopWindowManagerTest {};

// Whether the widget, painted as the user sees it, shows its text elided: the elided boxes and labels keep the
// whole text as their tooltip only then.
bool ShowsElided(QWidget& widget)
{
    widget.grab();
    return !widget.toolTip().isEmpty();
}

// The rectangle of the child in the panel's coordinates.
QRect InPanel(const QWidget& panel, const QWidget& child, const QRect& rect)
{
    return QRect(child.mapTo(&panel, rect.topLeft()), rect.size());
}

// The first start on a full HD screen: the window fits the list's columns and the player's control bar unelided,
// within the share of the screen it keeps, and the control bar's times lie clear of the timeline's thumbs.
TEST_P(DesktopWindowManagerFirstWindowTest, TheFirstWindowShowsTheRowsAndTheControlBarWhole)
{
    ASSERT_EQ(desktop.WindowManagerRunning(), GetParam().windowManager);
    Show(MediaFixture("h264_aac_10s.mp4"));
    const QRect available = Screen().availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), available.width());
    EXPECT_LE(window.width(), available.width() * 9 / 10);
    EXPECT_LE(window.height(), available.height() * 9 / 10);

    auto* files = NamedChild<DragDropListView>(&window, "files");
    const auto shown = [files](const char* name) -> QWidget* {
        for (QWidget* child : files->viewport()->findChildren<QWidget*>(name))
            if (child->isVisible())
                return child;
        return nullptr;
    };
    for (const char* name : {"videoStreamComboBox", "audioStreamComboBox", "presetNameLabel"}) {
        SCOPED_TRACE(name);
        QWidget* text = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (text = shown(name)) != nullptr; }, kPatienceMs));
        EXPECT_FALSE(ShowsElided(*text)) << text->toolTip().toStdString() << " in " << text->width();
    }

    auto* panel = NamedChild<PlayerControlPanel>(&window, "playerPlaybackControlPanel");
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel->isVisible(); }, kPatienceMs));
    auto* timeline = NamedChild<Ordane::Gui::TimelineSlider>(panel, "VisibleProgress");
    // The clip's length has reached the bar.
    ASSERT_TRUE(QTest::qWaitFor([&] { return NamedChild<Ordane::Gui::TimeEdit>(panel, "TotalEdit")->seconds() > 0; },
                                kPatienceMs));
    for (const char* time : {"VisibleProgressEdit", "TotalEdit"}) {
        SCOPED_TRACE(time);
        auto* edit = NamedChild<QWidget>(panel, time);
        ASSERT_TRUE(edit->isVisible());
        const QRect drawn = edit->geometry();
        for (Ordane::Gui::AdvancedSliderThumb* thumb : timeline->findChildren<Ordane::Gui::AdvancedSliderThumb*>()) {
            if (!thumb->isVisible())
                continue;
            SCOPED_TRACE(thumb->objectName().toStdString());
            EXPECT_FALSE(drawn.intersects(InPanel(*panel, *timeline, timeline->thumbRect(thumb))));
        }
    }
    // Once the screen shows the bar as it now is.
    QImage screen;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            screen = ShootScreen(Screen());
            return Likeness(screen, *panel) > 0.9;
        },
        kPatienceMs));
    SaveScreenshot(screen, ShotName("FirstWindow"));
}

INSTANTIATE_TEST_SUITE_P(Desktops, DesktopWindowManagerFirstWindowTest, ::testing::ValuesIn(kDesktops), DesktopName);

} // namespace
