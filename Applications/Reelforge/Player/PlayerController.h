#pragma once

// The preview player: one player engine, its audio device and a video device of the type the settings choose, the
// video surface inside the player's stacked widget, and the preview graph of the current item (as it is, or as it
// will be converted with its pending effects). It answers the control panels, the Mediator and the engine's
// callbacks, and keeps a small state that the Mediator reads. Full screen, the activity reports and the hidden
// pointer are defined in PlayerControllerFullScreen.cpp.
//
// Threads: everything runs on the GUI thread but HandlePosChange and HandleStatusChange, which the engine calls on
// its threads (and through them PausePlayback). Those read and write only the atomic members below and, under
// m_mutex, the state's read-then-set and the last engine status; no lock is held while a signal is emitted or the
// engine is called.

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/thread/mutex.hpp>

#include <QObject>
#include <QPointer>
#include <QTimer>

#include "Applications/Reelforge/Player/FullScreenPointer.h"
#include "Applications/Reelforge/Player/PlayerEngineFactory.h"
#include "Gui/Frontkit/Desktop/Gesture.h"
#include "Proc/Filters/FilterSelector.h"
#include "Proc/Pictorium/DeviceTypes.h"
#include "Proc/Pictorium/IVideoRendererControl.h"
#include "Proc/Screenbox/IPlayerControl.h"
#include "Proc/Screenbox/IPlayerCore.h"
#include "Proc/Screenbox/IPlayerEventObserver.h"
#include "Proc/Screenbox/IPlayerSystem.h"
#include "Proc/Sonorium/IAudioRendererControl.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/AvTime.h"
#include "Sdk/Pipeworks/Effects/IFilterApplyEffectsVideo.h"
#include "Sdk/Pipeworks/Effects/IFilterResize.h"
#include "Sdk/Rewindo/IPlaybackControlPanelEventObserver.h"
#include "Sdk/Rewindo/IVideoPlaybackWidgetEventObserver.h"
#include "Sdk/Rewindo/IVideoSurfaceWidget.h"
#include "Sdk/Rewindo/VideoRendererProxy.h"

class ITranscoderItemInfoSource;
class MouseEventFilter;
class QStackedWidget;
class QWidget;
class TranscoderDataItemInfo;

namespace Ordane {
namespace Frontdoor {
class MediaSourceInfo;
} // namespace Frontdoor
namespace Gui {
class ISettingsManager;
class PlaybackControlPanelSwitcher;
class StateWidget;
} // namespace Gui
} // namespace Ordane

class PlayerController : public QObject,
                         public Ordane::Proc::IPlayerEventObserver,
                         public Ordane::Gui::IPlaybackControlPanelEventObserver,
                         public Ordane::Gui::IVideoPlaybackWidgetEventObserver {
    Q_OBJECT

public:
    enum ControllerState {
        csNoFile = 1,
        csPreparing = 2,
        csPreparingToPlay = 3,
        csPlaying = 4,
        csPaused = 5,
        csStopped = 6,
        csError = 7
    };
    // The view mode, the preview mode and the Screenbox mode are this one value, 0 input and 1 output
    // (Settings::screenboxModeInput and Output); also the index of the view's input in the video selector.
    enum ScreenboxMode { InputMode = 0, OutputMode = 1 };

    // Over the real engine and devices.
    explicit PlayerController(const ITranscoderItemInfoSource& source);
    PlayerController(const ITranscoderItemInfoSource& source, const PlayerEngineFactory& factory);
    // Unregisters from the engine first, so that no callback reaches a controller being destroyed.
    ~PlayerController() override;
    PlayerController(const PlayerController&) = delete;
    PlayerController& operator=(const PlayerController&) = delete;

    // Page 0 of the widget gets the mouse event filter.
    void SetPlayerStackedWidget(QStackedWidget* widget);
    void SetPlaybackControlPanel(Ordane::Gui::StateWidget* windowed, Ordane::Gui::StateWidget* fullscreen);
    // After the two setters. Throws std::logic_error "Parent frame has not been created" without a stacked widget.
    void Initialize();

    // The operations the Mediator calls. The three that prepare an item throw std::logic_error "Preset is not
    // specified" for an item without a preset, and what reading the item throws.
    virtual void SetFileForPlayback(const std::string& uid);
    virtual void UpdateFileForPlayback(const std::string& uid);
    virtual void Clear();
    virtual void StartPlayback();
    // Also on engine threads, when playback reaches the right trim marker.
    virtual void PausePlayback();
    virtual ControllerState GetStatus() const;
    virtual void SetScreenboxMode(ScreenboxMode mode);
    virtual void ToggleFullScreen(bool on);

    // Steps of the set-up that nothing outside the class calls; the screen saver is left alone.
    void InitializeAudioRenderer();
    void InitializeControlPanel();
    void InstallFilterToAudioWidget();
    void LockScreenSaver(bool lock);

    // Engine threads.
    void HandlePosChange(long long position) override;
    void HandleStatusChange(Ordane::Proc::IPlayerControl::Statuses status) override;

    // The panel logic's reports, GUI thread.
    void OnMouseEnteredPanel() override;
    void OnMouseLeftPanel() override;
    void OnButtonClicked(unsigned id) override;
    void OnPositionChanged(Ordane::avTime position) override;
    void OnStartPositionChange() override;
    void OnStopPositionChange() override;
    void OnCheckboxSwitched(unsigned id, bool on) override;
    void OnAudioVolumeChanged(int volume) override;
    void OnAudioMuted(bool muted) override;

    // The surface's reports, GUI thread.
    void OnUserActivity() override;
    void LockUserActivity(bool lock) override;
    void OnVideoPlaybackWidgetDoubleClick() override;
    void OnVideoPlaybackWidgetClick() override;
    void OnVideoPlaybackWidgetFileDropped(const std::vector<std::string>& paths) override;

    // For a look at whether the full-screen inactivity timer runs.
    const QTimer& GetInactivityTimer() const { return m_inactivityTimer; }

    static const char* StatusToString(Ordane::Proc::IPlayerControl::Statuses status);

    // Written by the Mediator: true while the player is visible. Read on engine threads.
    std::atomic<bool> playerShown{false};

signals:
    void PlayPlbck();
    void PausePlbck();
    void StopPlbck();
    void PlayingFileChanged(std::string title);
    void PlayingModeChanged(PlayerController::ScreenboxMode mode);
    void FullscreenStateChanged(bool on);
    void InputFileIOError();
    void PlaybackError();

public slots:
    void OnVisibleEffectChange(std::string itemUid);
    void OnAllEffectsApplied();
    void OnPresetChangedForItem(std::string itemUid);
    void changeTranscodingRange(Ordane::avTime left, Ordane::avTime right);
    void OnUpdateVideo();
    void OnPanGesture(Ordane::Gui::Gesture::Pan pan);
    Ordane::Gui::IVideoSurfaceWidget* GetPlayerFrame();
    void OnMouseWheel(int delta);
    void OnFullscreenInactivityTimerElapsed();
    void HandleStopClick();
    void HandlePlayPauseClick();
    void HandleNextFrameClicked();
    void HandlePrevFrameClicked();
    void OnRepeatSwitched(bool state);
    void OnGoWindowed();

protected:
    // Makes the video device of the type, its renderer proxy and the surface on page 1 of the stacked widget.
    void InitializeVideoRenderer(Ordane::Proc::DeviceTypes type);
    // Throws std::logic_error "Unsupported render type" for a type it cannot draw with.
    Ordane::Gui::IVideoSurfaceWidget* CreateVideoSurfaceWidget(Ordane::Proc::DeviceTypes type, QWidget* parent);

private:
    typedef Ordane::Proc::FilterSelector<Ordane::Proc::IStreamVideo> VideoSelector;

    void ChooseDeviceType();
    // The surface reports to nobody and the renderer lets go of it.
    void DetachSurface();
    // The video page rule: the picture shows for the mode.
    bool CheckVideoIsSupported() const;
    bool CanShowVideo(ScreenboxMode mode) const;
    int VideoPage() const;
    void SetScreenboxModeInternal(ScreenboxMode mode, bool seekOnRecovery);
    void SetState(ControllerState state);
    Ordane::Proc::IPlayerControl::Statuses LastStatus() const;
    void SetRepeat(bool repeat);
    void AudioVolumeSet(int volume);
    void AudioMute(bool muted);
    // The stored volume within 0..100.
    int StoredVolume() const;
    // The stored volume, or 0 while muted.
    int DeviceVolume() const;
    void ApplyDeviceVolume();

    // The preview graph (PlayerControllerPreviewGraph.cpp).
    void PrepareFile(const std::string& uid, bool resetPosition, bool forceRebuild);
    // PrepareFile for a caller that no exception may leave: a failure is logged and shows the error page.
    void PrepareFileGuarded(const std::string& uid, bool resetPosition, bool forceRebuild);
    void PrepareGuarded(const std::string& what, const std::function<void()>& step);
    bool PresetChangedSinceBuild() const;
    bool NeedToRebuildPlaybackNet(const TranscoderDataItemInfo& item) const;
    void InitializePlaybackNet(const TranscoderDataItemInfo& item);
    // Step 6b: the preset's frame rate and size, then the item's pending effects; sets whether the output has video.
    void AddOutputVideoFilters(Ordane::Frontdoor::StreamInfoBase& video, const TranscoderDataItemInfo& item);
    // The builder, the graph and the streams handed to the engine; errors are the caller's to log.
    void BuildPlaybackNet(const TranscoderDataItemInfo& item, const Ordane::Frontdoor::MediaSourceInfo& metadata,
                          const std::vector<boost::intrusive_ptr<Ordane::Frontdoor::StreamInfoBase>>& streams);
    // Way b of PrepareFile: the item's pictures reach the running graph in place.
    void UpdateRunningEffects(const TranscoderDataItemInfo& item, ControllerState stateBefore);
    // Under the mutex the state becomes csError; then, unlocked, the signal and Clear.
    void FailPreparation(void (PlayerController::*signal)());

    const ITranscoderItemInfoSource& m_source;
    const PlayerEngineFactory m_factory;
    // Guards the state's read-then-set and the last engine status.
    mutable boost::mutex m_mutex;
    Ordane::Proc::IPlayerControl::Statuses m_lastStatus = Ordane::Proc::IPlayerControl::psPlaybackStopped;
    std::atomic<long long> m_lastPosition{0};
    bool m_muted = false;
    std::atomic<ControllerState> m_state{csNoFile};
    Ordane::Proc::DeviceTypes m_deviceType = Ordane::Proc::dtOpenGL;
    std::string m_currentUid;
    boost::intrusive_ptr<Ordane::Frontdoor::StreamInfoBase> m_audioStreamInfo;
    boost::intrusive_ptr<Ordane::Frontdoor::StreamInfoBase> m_videoStreamInfo;
    boost::intrusive_ptr<Ordane::Frontdoor::StreamInfoBase> m_subtitleStreamInfo;
    boost::intrusive_ptr<Ordane::Proc::IPlayerSystem> m_playerSystem;
    boost::intrusive_ptr<Ordane::Proc::IPlayerCore> m_core;
    boost::intrusive_ptr<Ordane::Proc::IPlayerControl> m_control;
    // Null when the machine gave no sound library.
    boost::intrusive_ptr<Ordane::Proc::IAudioRendererControl> m_audioControl;
    boost::intrusive_ptr<Ordane::Proc::IVideoRendererControl> m_videoControl;
    // Owned by its Qt parent, page 1 of the stacked widget; m_surfaceWidget tells whether it is still there.
    Ordane::Gui::IVideoSurfaceWidget* m_surface = nullptr;
    QPointer<QWidget> m_surfaceWidget;
    Ordane::Gui::ISettingsManager* m_settings;
    QPointer<QStackedWidget> m_stackedWidget;
    // A Qt child; also the panel logic.
    Ordane::Gui::PlaybackControlPanelSwitcher* m_panelSwitcher;
    // A Qt child.
    MouseEventFilter* m_mouseEventFilter;
    QTimer m_inactivityTimer;
    // Hidden by the inactivity timer in full screen; a dialog that opens meanwhile shows the panel again.
    FullScreenPointer m_pointer{[this] { OnUserActivity(); }};
    boost::intrusive_ptr<VideoSelector> m_videoSelector;
    ScreenboxMode m_viewMode = OutputMode;
    boost::intrusive_ptr<Ordane::Proc::IFilterResize> m_resizePin;
    boost::intrusive_ptr<Ordane::Proc::IFilterApplyEffectsVideo> m_applyEffectsPin;
    boost::intrusive_ptr<Ordane::Gui::VideoRendererProxy> m_rendererProxy;
    bool m_sourceHasVideo = false;
    bool m_outputHasVideo = false;
    bool m_effectsChanged = false;
    bool m_fullScreen = false;
    std::atomic<long long> m_rightTrimMarker{-1};
    std::atomic<long long> m_mediaDuration{0};  // of the prepared source; 0 when none or untold
    std::atomic<bool> m_outputChosen{false};
    // The id of the preset the graph was built with: a preset changed while the input view showed rebuilds at the
    // switch to the output view.
    std::string m_graphPresetId;
};
