#pragma once

#include <QRect>

#include "Sdk/Rewindo/PlaybackControlPanelLogic.h"

class QPropertyAnimation;
class QWidget;

namespace Ordane {
namespace Gui {

// The panel logic of a pair of control panels: the windowed one, part of the main window, and the full-screen one,
// a top-level that the switcher lays across the bottom of the full-screen player's screen and slides in and out.
// The active panel is the windowed one until GoFullscreen and again after GoWindowed; the logic drives it and
// carries its control states to the other on each switch. Either panel may be null or deleted by its owner at any
// time: the switcher then drives and moves nothing there. GUI thread only, but for the logic's Signal operations.
class PlaybackControlPanelSwitcher : public PlaybackControlPanelLogic
{
    Q_OBJECT

public:
    static constexpr int kShowHideDurationDefault = 200; // milliseconds of the full-screen panel's slide

    explicit PlaybackControlPanelSwitcher(QObject* parent);
    PlaybackControlPanelSwitcher(QObject* parent, StateWidget* windowed, StateWidget* fullscreen);
    ~PlaybackControlPanelSwitcher() override;

    void InitializeWithWidgets(StateWidget* windowed, StateWidget* fullscreen);
    // The active panel; null when it has none.
    StateWidget* GetPlaybackControlPanel() const;

    // screen indexes QGuiApplication::screens(); an index it does not have stands for the primary screen. The
    // panel is a tool window transient for the window of over, the full-screen picture, and carries its title: a
    // window manager keeps it above that window, where it stacks a focused full-screen window above "stays on top"
    // ones. Does nothing in full screen already.
    void GoFullscreen(int screen, QWidget* over = nullptr);
    // Does nothing when windowed. The windowed panel's visibility is the main window's.
    void GoWindowed();

    // Negative counts as 0, which shows and hides at once.
    void SetShowHideDuration(int ms);
    // In full screen the panel slides in or out; windowed they do nothing.
    void Show();
    void Hide();
    bool IsCursorOverPanel() const;

protected:
    bool IsFullscreenMode() const override;

private:
    // Slides the full-screen panel to its shown place or below the screen's edge, where it is hidden at the end.
    void Slide(bool in);
    void OnSlideFinished();

    PanelControls m_windowed;
    PanelControls m_fullscreen;
    bool m_fullscreenMode = false;
    // Where the full-screen panel stands when shown, on the screen of the last GoFullscreen.
    QRect m_shownGeometry;
    int m_showHideDuration = kShowHideDurationDefault;
    QPropertyAnimation* m_slide;
    // The slide in progress or last made takes the panel out.
    bool m_slidingOut = false;
};

} // namespace Gui
} // namespace Ordane
