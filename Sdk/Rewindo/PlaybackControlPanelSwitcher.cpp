/*
 * Chooses which of two panels the base logic drives, the windowed one or the full-screen one, and
 * slides the latter in and out at the bottom edge of the screen. GoFullscreen computes the shown
 * rectangle that Slide later moves to and from, so sliding does nothing in windowed mode. On each
 * change of mode the control states are copied from the panel being left when both exist, and
 * DrivePanel then moves the listening. The flag m_slidingOut tells the end of a slide whether to
 * hide the panel.
 */
#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"

#include <algorithm>

#include <QCursor>
#include <QGuiApplication>
#include <QPropertyAnimation>
#include <QScreen>
#include <QWindow>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Sdk/Rewindo/StateWidget.h"

namespace Ordane {
namespace Gui {

namespace {

// With two screens, 0 and 1 pick one of them, while -1 or 2 gives the primary screen.
QScreen* ScreenAt(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (index >= 0 && index < screens.size())
        return screens.at(index);
    return QGuiApplication::primaryScreen();
}

int PanelHeight(const QWidget& panel)
{
    const QSize hint = panel.sizeHint();
    const int height = hint.isValid() ? hint.height() : panel.height();
    // Limited as the widget itself would limit it, so the computed rectangle matches the real one:
    // a hint of 60 under a maximum of 40 gives 40.
    return std::clamp(height, panel.minimumHeight(), panel.maximumHeight());
}

} // namespace

PlaybackControlPanelSwitcher::PlaybackControlPanelSwitcher(QObject* parent)
    : PlaybackControlPanelLogic(parent)
    , m_slide(new QPropertyAnimation(this))
{
    // The target is left open here, because Slide sets the panel just before each start.
    m_slide->setPropertyName("pos");
    m_slide->setEasingCurve(QEasingCurve::OutCubic);
    CheckConnection(
        connect(m_slide, &QAbstractAnimation::finished, this, &PlaybackControlPanelSwitcher::OnSlideFinished),
        "the full-screen panel's slide to the switcher");
}

PlaybackControlPanelSwitcher::PlaybackControlPanelSwitcher(QObject* parent, StateWidget* windowed,
                                                           StateWidget* fullscreen)
    : PlaybackControlPanelSwitcher(parent)
{
    InitializeWithWidgets(windowed, fullscreen);
}

PlaybackControlPanelSwitcher::~PlaybackControlPanelSwitcher() = default;

void PlaybackControlPanelSwitcher::InitializeWithWidgets(StateWidget* windowed, StateWidget* fullscreen)
{
    m_windowed = FindPanelControls(windowed);
    m_fullscreen = FindPanelControls(fullscreen);
    // Follows the present mode, so the widgets can also be replaced while in full screen.
    DrivePanel(m_fullscreenMode ? m_fullscreen : m_windowed);
}

StateWidget* PlaybackControlPanelSwitcher::GetPlaybackControlPanel() const
{
    return m_fullscreenMode ? m_fullscreen.panel : m_windowed.panel;
}

void PlaybackControlPanelSwitcher::GoFullscreen(int screen, QWidget* over)
{
    if (m_fullscreenMode)
        return;
    m_fullscreenMode = true;
    if (StateWidget* panel = m_fullscreen.panel) {
        QScreen* target = ScreenAt(screen);
        const QRect area = target->geometry();
        // Above the full-screen player, without taking the keyboard from it (Esc leaves full screen there).
        panel->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                              Qt::WindowDoesNotAcceptFocus);
        panel->setScreen(target);
        QWidget* const fullscreenWindow = over ? over->window() : nullptr;
        // Forces the native window to exist; without it windowHandle() may be null in the next
        // line.
        panel->winId();
        panel->windowHandle()->setTransientParent(fullscreenWindow ? fullscreenWindow->windowHandle() : nullptr);
        panel->setWindowTitle(fullscreenWindow ? fullscreenWindow->windowTitle() : QString());
        const int height = PanelHeight(*panel);
        // QRect::bottom() is the last row inside, hence the 1. On a screen with rows 0 to 1079, a
        // panel 60 high starts at 1020.
        m_shownGeometry = QRect(area.left(), area.bottom() + 1 - height, area.width(), height);
        m_slide->stop();
        m_slidingOut = false;
        panel->setGeometry(m_shownGeometry);
        panel->setEnabled(true);
        if (m_windowed.panel)
            panel->SetControlStates(m_windowed.panel->GetControlStates());
        // Changing the window flags hides a widget, so it is shown again, once its place and
        // states are set.
        panel->show();
        panel->raise();
    }
    // Also runs without a full-screen panel: the windowed one is then no longer driven.
    DrivePanel(m_fullscreen);
}

void PlaybackControlPanelSwitcher::GoWindowed()
{
    if (!m_fullscreenMode)
        return;
    m_fullscreenMode = false;
    // Stopped before hiding, so that no animation step moves the panel afterwards.
    m_slide->stop();
    if (StateWidget* panel = m_fullscreen.panel) {
        if (m_windowed.panel)
            m_windowed.panel->SetControlStates(panel->GetControlStates());
        panel->hide();
        panel->setEnabled(false);
    }
    DrivePanel(m_windowed);
}

void PlaybackControlPanelSwitcher::SetShowHideDuration(int ms)
{
    m_showHideDuration = std::max(0, ms);
}

void PlaybackControlPanelSwitcher::Show()
{
    Slide(true);
}

void PlaybackControlPanelSwitcher::Hide()
{
    Slide(false);
}

void PlaybackControlPanelSwitcher::Slide(bool in)
{
    StateWidget* panel = m_fullscreen.panel;
    if (!m_fullscreenMode || !panel)
        return;
    const QPoint shown = m_shownGeometry.topLeft();
    // Directly below the shown rectangle and so just past the screen's last row: y is 1080 where
    // the panel ends at row 1079.
    const QPoint out(shown.x(), m_shownGeometry.bottom() + 1);
    const bool sliding = m_slide->state() == QAbstractAnimation::Running;
    // Already there, or on the way.
    if (in && panel->isVisible() && (sliding ? !m_slidingOut : panel->pos() == shown))
        return;
    if (!in && (!panel->isVisible() || (sliding && m_slidingOut)))
        return;
    // Stopping does not emit finished, so a slide out that is turned round does not hide the
    // panel.
    m_slide->stop();
    m_slidingOut = !in;
    if (in && !panel->isVisible()) {
        // Placed below the edge before it is shown, or it would flash at its old place.
        panel->move(out);
        panel->show();
        panel->raise();
    }
    // No animation runs here, so its end is handled by a direct call, which hides the panel after
    // moving out.
    if (m_showHideDuration == 0) {
        panel->move(in ? shown : out);
        OnSlideFinished();
        return;
    }
    m_slide->setTargetObject(panel);
    m_slide->setDuration(m_showHideDuration);
    // Starts where the panel is now, so a slide turned round halfway goes on without a jump.
    m_slide->setStartValue(panel->pos());
    m_slide->setEndValue(in ? shown : out);
    m_slide->start();
}

void PlaybackControlPanelSwitcher::OnSlideFinished()
{
    if (m_slidingOut && m_fullscreen.panel)
        m_fullscreen.panel->hide();
}

bool PlaybackControlPanelSwitcher::IsCursorOverPanel() const
{
    const StateWidget* panel = GetPlaybackControlPanel();
    if (!panel || !panel->isVisible())
        return false;
    // Both the rectangle and the cursor are in global coordinates, so the test works for a panel
    // inside a window and for one that is a window.
    return QRect(panel->mapToGlobal(QPoint(0, 0)), panel->size()).contains(QCursor::pos());
}

bool PlaybackControlPanelSwitcher::IsFullscreenMode() const
{
    return m_fullscreenMode;
}

} // namespace Gui
} // namespace Ordane
