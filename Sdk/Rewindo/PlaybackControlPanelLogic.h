#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include "Sdk/Keystone/AvTime.h"

class QAbstractButton;

namespace Ordane {
namespace Gui {

class IPlaybackControlPanelEventObserver;
class StateWidget;
class TimeEdit;
class TimelineSlider;
class VolumeButton;

// What makes a control panel play, pause, seek and show the time: it drives the children of one panel, found by
// object name ("Progress", "ProgressEdit", "TotalEdit", "PlayPause" with its property "isPlay", "PrevFrame",
// "NextFrame", "Fullscreen", and where a panel has them "Stop" and "Repeat", and its VolumeButton), and reports
// what the user does there to one observer. A subclass says which panel that is and whether the panels are in
// full screen.
//
// Threads: the four operations ending in Signal may be called from any thread; they only leave their values for
// the GUI thread, where one queued call shows the latest of each. Everything else, the observer's calls among it,
// runs on the GUI thread, which owns the widgets and the shown state.
class PlaybackControlPanelLogic : public QObject
{
    Q_OBJECT

public:
    static constexpr unsigned CtrlPlayPause = 1;
    static constexpr unsigned CtrlStop = 2;
    static constexpr unsigned CtrlPrevFrame = 3;
    static constexpr unsigned CtrlNextFrame = 4;
    static constexpr unsigned CtrlFullscreen = 5;
    static constexpr unsigned CtrlRepeat = 6;

    ~PlaybackControlPanelLogic() override;

    // One observer; null detaches. GUI thread.
    void SetEventObserver(IPlaybackControlPanelEventObserver* observer);

    // Any thread. A negative duration counts as 0; ("", 0) is no source. A new source drops a position still
    // waiting for the old one.
    void SetSourceSignal(const std::string& utf8Path, Ordane::avTime duration);
    // Any thread. Shown within 0 and the duration; not while the user holds the timeline.
    void SetPositionSignal(Ordane::avTime position);
    // Any thread. Shown by the volume button, which reports nothing back for them.
    void SetAudioVolumeSignal(int volume);
    void MuteAudioSignal(bool muted);

    // The frame and full-screen buttons are enabled only with video, play/pause and the timeline with a source.
    void OnFile(bool hasVideo);
    // A double click on the picture: the same report as a click on "Fullscreen".
    void OnFullscreenSwitched();

public slots:
    void OnPlay();
    void OnPause();
    void OnStop();

private slots:
    // The values left for the GUI thread shown, on the GUI thread.
    void ApplyPending();

protected:
    // The children of one panel that the logic uses; null where the panel has none.
    struct PanelControls {
        QPointer<StateWidget> panel;
        QPointer<TimelineSlider> progress;
        QPointer<TimeEdit> progressEdit;
        QPointer<TimeEdit> totalEdit;
        QPointer<QAbstractButton> playPause;
        QPointer<QAbstractButton> prevFrame;
        QPointer<QAbstractButton> nextFrame;
        QPointer<QAbstractButton> fullscreen;
        QPointer<QAbstractButton> stop;
        QPointer<QAbstractButton> repeat;
        QPointer<VolumeButton> volume;
    };

    explicit PlaybackControlPanelLogic(QObject* parent);

    // Null gives no controls. Logs one WARNING for each of the four driven children the panel lacks.
    static PanelControls FindPanelControls(StateWidget* panel);
    // The panel driven and listened to from now on; it is shown the logic's whole state at once.
    void DrivePanel(const PanelControls& controls);
    // Whether the panels are in full screen now: the full-screen switch asks for the other mode.
    virtual bool IsFullscreenMode() const = 0;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Values left by the Signal operations for the GUI thread; guarded by m_pendingMutex.
    struct Pending {
        std::optional<std::string> path;
        Ordane::avTime duration = 0;
        std::optional<Ordane::avTime> position;
        std::optional<int> volume;
        std::optional<bool> muted;
        // A call to ApplyPending is on its way.
        bool posted = false;
    };

    // Leaves a change for the GUI thread under the lock and posts one call to show it, unless the logic is
    // going away.
    void Leave(const std::function<void(Pending&)>& change);

    void ShowSource();
    void ShowPosition();
    void ShowPlayState();
    void ShowEnabled();
    void ShowVolume();
    void SetPlaying(bool playing);

    // The user's actions on the driven panel, each reported.
    void ListenToPanel();
    void OnButtonClicked(unsigned id);
    void OnRepeatClicked(bool on);
    void OnVolumeChanged(int volume);
    void OnMuteToggled(bool muted);
    void OnProgressPressed();
    void OnProgressMoved(int ticks);
    void OnProgressReleased();
    void Report(const char* what, const std::function<void(IPlaybackControlPanelEventObserver&)>& call);

    // GUI thread.
    IPlaybackControlPanelEventObserver* m_observer = nullptr;
    PanelControls m_controls;
    // The panel the event filter is on, only compared with what the filter sees: also while the panel is being
    // destroyed, when it is no StateWidget any more and its QPointer may not be read as one.
    const QObject* m_filteredPanel = nullptr;
    std::vector<QMetaObject::Connection> m_connections;
    std::string m_path;
    Ordane::avTime m_duration = 0;
    Ordane::avTime m_position = 0;
    bool m_playing = false;
    bool m_hasVideo = false;
    int m_volume;
    bool m_muted = false;
    // The last position reported during the user's press of the timeline; none before the first.
    std::optional<Ordane::avTime> m_reportedPosition;

    // Any thread, under m_pendingMutex. The destructor stops the posting under the lock, so that no call made
    // while the logic goes reaches the widgets or a freed logic.
    std::mutex m_pendingMutex;
    Pending m_pending;
    bool m_accepting = true;
};

} // namespace Gui
} // namespace Ordane
