#include "Applications/Reelforge/Player/PlayerController.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>
#include <QStackedWidget>

#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"

using Ordane::Gui::GuardSlot;

namespace {

const char kOwner[] = "The player";

// The index in QGuiApplication::screens() of the screen the widget is on; -1, which stands for the primary screen,
// without one.
int ScreenIndexOf(const QWidget* widget)
{
    return widget != nullptr ? QGuiApplication::screens().indexOf(widget->screen()) : -1;
}

} // namespace

// The window holding the player is already full screen (or windowed again) when this runs: the surface stays in
// its layout.
void PlayerController::ToggleFullScreen(bool on)
{
    if (on) {
        const int screen = ScreenIndexOf(m_stackedWidget);
        if (m_surfaceWidget)
            m_surface->GoFullscreen(screen);
        m_panelSwitcher->GoFullscreen(screen, m_stackedWidget);
        m_fullScreen = true;
        OnUserActivity();
    } else {
        // While the flag is still set: the pointer comes back and the panel shows.
        OnUserActivity();
        m_fullScreen = false;
        if (m_surfaceWidget)
            m_surface->GoWindowed();
        m_panelSwitcher->GoWindowed();
    }
    if (auto* const panel = qobject_cast<PlayerControlPanel*>(m_panelSwitcher->GetPlaybackControlPanel()))
        panel->SetScreenboxMode(m_viewMode);
}

void PlayerController::OnUserActivity()
{
    GuardSlot(kOwner, "show the panel and the pointer", [this] {
        // Hidden in full screen only; given back on every path, so that none leaves it blank.
        m_pointer.Restore();
        if (!m_fullScreen)
            return;
        m_panelSwitcher->Show();
        m_inactivityTimer.start(std::max(0, m_settings->GetInt(Settings::FULLSCREEN_INACTIVITY_TIMEOUT,
                                                               Settings::FULLSCREEN_INACTIVITY_TIMEOUT_DEFAULT)));
    });
}

void PlayerController::LockUserActivity(bool lock)
{
    if (lock)
        m_inactivityTimer.stop();
    else if (m_stackedWidget && m_stackedWidget->isVisible())
        m_inactivityTimer.start();
}

void PlayerController::OnMouseEnteredPanel()
{
    // The panel stays while the pointer is on it.
    if (m_fullScreen)
        m_inactivityTimer.stop();
}

void PlayerController::OnFullscreenInactivityTimerElapsed()
{
    GuardSlot(kOwner, "hide the full-screen panel", [this] {
        if (!m_fullScreen)
            return;
        const bool pictureShown =
            m_stackedWidget && m_stackedWidget->isVisible() && m_stackedWidget->currentIndex() == 1;
        // A dialog over the player keeps the pointer: the blank cursor is the whole application's.
        if (!Ordane::Gui::GlobalMenuBarVisible() && pictureShown && !m_panelSwitcher->IsCursorOverPanel() &&
            QGuiApplication::modalWindow() == nullptr) {
            m_panelSwitcher->Hide();
            m_pointer.Hide();
        } else {
            OnUserActivity();
        }
    });
}

void PlayerController::OnGoWindowed()
{
    GuardSlot(kOwner, "leave full screen", [this] { emit FullscreenStateChanged(false); });
}
