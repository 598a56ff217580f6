/*
 * Runs the preview player by joining the engine to a sound device, a video device and a drawing
 * surface, and by passing commands and reports between these, the settings and the control panels.
 * The constructor makes the engine and the sound; the stacked widget and the panels must be set
 * before Initialize, which builds the video side, then applies the volume, then connects the
 * panel. Commands set the state under m_mutex and then call the engine, whose reports come back
 * through HandleStatusChange and HandlePosChange, update the same state and reach the panel
 * through the switcher. The view mode decides the selector's input, the resize mode and the
 * visible page.
 */
#include "Applications/Reelforge/Player/PlayerController.h"

#include <algorithm>
#include <stdexcept>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QGuiApplication>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

#include "Applications/Reelforge/Player/ITranscoderItemInfoSource.h"
#include "Applications/Reelforge/Player/MouseEventFilter.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Application.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Proc/Screenbox/T2S.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Paneline/ISettingsManager.h"
#include "Sdk/Rewindo/PlaybackControlPanelSwitcher.h"
#include "Sdk/Rewindo/VideoPlaybackOpenglWidget.h"
#include "Sdk/Rewindo/VideoPlaybackWidget.h"

using Ordane::Gui::ConnectChecked;
using Ordane::Gui::PlaybackControlPanelLogic;
using Ordane::Proc::IPlayerControl;

namespace {

Ordane::Gui::ISettingsManager* AppSettings()
{
    // The application object must already exist and be an Ordane::Gui::Application, because the
    // cast's result is used unchecked. The returned pointer is borrowed, so the application has to
    // outlive the controller.
    return qobject_cast<Ordane::Gui::Application*>(QCoreApplication::instance())->GetSettingsManager().get();
}

// The window device draws into a native X11 window: elsewhere only the OpenGL device can show the picture.
bool WindowDeviceAvailable()
{
    // "xcb" is the name of Qt's X11 platform plugin; under "wayland" or "offscreen", for example,
    // this is false and the OpenGL device is used.
    return QGuiApplication::platformName() == "xcb";
}

// Shared by both ways back to OpenGL: the platform test in ChooseDeviceType and a window surface
// that turns out to have no native window in InitializeVideoRenderer.
void WarnRendererUnavailable()
{
    LOG(WARNING) << "Renderer type [" << Settings::videoRendererSDL << "] is not available here.  Defaulting to ["
                 << Settings::videoRendererOpenGL << "].";
}

} // namespace

PlayerController::PlayerController(const ITranscoderItemInfoSource& source)
    : PlayerController(source, PlayerEngineFactory::Real())
{
}

PlayerController::PlayerController(const ITranscoderItemInfoSource& source, const PlayerEngineFactory& factory)
    : m_source(source)
    , m_factory(factory)
    , m_settings(AppSettings())
    , m_panelSwitcher(new Ordane::Gui::PlaybackControlPanelSwitcher(this))
    , m_mouseEventFilter(nullptr)
{
    m_playerSystem = m_factory.createPlayerSystem();
    // The engine gets a plain pointer to this object, so the destructor has to unregister it
    // before anything else is taken down.
    m_playerSystem->GetEventSender().RegisterEventHandler(this);
    m_core = m_playerSystem->GetCore();
    m_control = m_playerSystem->GetControl();

    // Only a sound device error is tolerated. If making the device throws it, m_audioControl stays
    // null, ApplyDeviceVolume does nothing and the picture still plays; any other exception leaves
    // the constructor.
    try {
        const boost::intrusive_ptr<Ordane::Proc::IAudioOutputDevice> audio = m_factory.createAudioDevice();
        m_audioControl = audio->GetControl();
        m_core->SetRenderer(audio->GetRenderer());
    } catch (const Ordane::Proc::DeviceAudioError& error) {
        LOG(ERROR) << "The preview plays without sound: " << boost::diagnostic_information(error);
    }

    ChooseDeviceType();
    m_panelSwitcher->SetShowHideDuration(m_settings->GetInt(Settings::CONTROL_PANEL_SHOWHIDE_DURATION,
                                                            Settings::CONTROL_PANEL_SHOWHIDE_DURATION_DEFAULT));
    m_inactivityTimer.setSingleShot(true);
    ConnectChecked(&m_inactivityTimer, SIGNAL(timeout()), this, SLOT(OnFullscreenInactivityTimerElapsed()));
    // Must exist before SetPlayerStackedWidget is called, which installs it on page 0.
    m_mouseEventFilter = new MouseEventFilter(this);
}

PlayerController::~PlayerController()
{
    // The event sender's unregister waits for a callback that runs; none comes afterwards.
    m_playerSystem->GetEventSender().UnregisterEventHandler(this);
    m_videoSelector.reset();
    m_control.reset();
    m_core.reset();
    m_playerSystem.reset();
    // The surface belongs to the window, which outlives the controller: it is only detached, and the renderer
    // lets go of it before the renderer goes.
    DetachSurface();
    // These two go only after DetachSurface, which still needs m_videoControl to make an OpenGL
    // renderer drop its widget.
    m_rendererProxy.reset();
    m_videoControl.reset();
    // The switcher is a Qt child and is deleted only by the QObject base destructor, after this
    // body; without this it could report to a controller whose members are already gone.
    m_panelSwitcher->SetEventObserver(nullptr);
}

// m_deviceType starts as dtOpenGL, so only the window device needs an assignment and every other
// path just leaves the default in place.
void PlayerController::ChooseDeviceType()
{
    const std::string renderer = m_settings->GetString(Settings::videoRenderer, Settings::videoRendererDefault);
    if (renderer == Settings::videoRendererOpenGL)
        return;
    if (renderer == Settings::videoRendererSDL) {
        // The user's choice stays stored for a desktop where it can run.
        if (WindowDeviceAvailable())
            m_deviceType = Ordane::Proc::dtSDL;
        else
            WarnRendererUnavailable();
        return;
    }
    LOG(WARNING) << "Renderer type [" << renderer << "] is unknown.  Defaulting to [" << Settings::videoRendererOpenGL
                 << "].";
    // Unlike an unavailable window device, an unknown name is overwritten in the settings, so
    // later reads find a valid one.
    m_settings->SetString(Settings::videoRenderer, Settings::videoRendererOpenGL);
}

void PlayerController::SetPlayerStackedWidget(QStackedWidget* widget)
{
    m_stackedWidget = widget;
    InstallFilterToAudioWidget();
}

void PlayerController::InstallFilterToAudioWidget()
{
    // Page 0 is what VideoPage picks when there is no picture to show. Without a widget or that
    // page nothing is installed.
    if (m_stackedWidget && m_stackedWidget->widget(0))
        m_stackedWidget->widget(0)->installEventFilter(m_mouseEventFilter);
}

void PlayerController::SetPlaybackControlPanel(Ordane::Gui::StateWidget* windowed,
                                               Ordane::Gui::StateWidget* fullscreen)
{
    m_panelSwitcher->InitializeWithWidgets(windowed, fullscreen);
    m_panelSwitcher->SetSourceSignal("", 0);
}

void PlayerController::Initialize()
{
    // Comes first because it creates m_surface, used on the next line. The observer is set only
    // after it returns, since a fallback to OpenGL may have replaced the first surface by then.
    InitializeVideoRenderer(m_deviceType);
    m_surface->SetEventObserver(this);
    // Has to run before InitializeControlPanel, which shows the m_muted value that is read here.
    InitializeAudioRenderer();
    InitializeControlPanel();
}

void PlayerController::InitializeAudioRenderer()
{
    // The saved mute is applied, not only shown.
    m_muted = m_settings->GetBool(Settings::audioIsMuted, Settings::audioIsMutedDefault);
    ApplyDeviceVolume();
}

void PlayerController::InitializeControlPanel()
{
    m_panelSwitcher->SetEventObserver(this);
    ConnectChecked(this, SIGNAL(PlayPlbck()), m_panelSwitcher, SLOT(OnPlay()));
    ConnectChecked(this, SIGNAL(PausePlbck()), m_panelSwitcher, SLOT(OnPause()));
    ConnectChecked(this, SIGNAL(StopPlbck()), m_panelSwitcher, SLOT(OnStop()));
    // The panel gets the volume and the mute separately: with 70 stored and mute on, it shows 70
    // and muted while the device was given 0.
    m_panelSwitcher->SetAudioVolumeSignal(StoredVolume());
    m_panelSwitcher->MuteAudioSignal(m_muted);
}

int PlayerController::StoredVolume() const
{
    // A value of another program version must not reach the device outside its range.
    return std::clamp(m_settings->GetInt(Settings::audioVolume, Settings::audioVolumeDefault), 0, 100);
}

int PlayerController::DeviceVolume() const
{
    return m_muted ? 0 : StoredVolume();
}

void PlayerController::ApplyDeviceVolume()
{
    // Without a sound device the volume and mute are still stored and shown; they just reach no
    // device.
    if (m_audioControl)
        m_audioControl->SetVolume(DeviceVolume());
}

// Builds the device, the proxy and the surface in that order, replacing earlier ones. It may call
// itself once, when the window device has no native window to draw into.
void PlayerController::InitializeVideoRenderer(Ordane::Proc::DeviceTypes type)
{
    const boost::intrusive_ptr<Ordane::Proc::IVideoOutputDevice> device = m_factory.createVideoDevice(type);
    m_videoControl = device->GetControl();
    // The engine draws through this proxy and not straight into the device's renderer, which lets
    // OnPanGesture shift the picture.
    m_rendererProxy.reset(new Ordane::Gui::VideoRendererProxy);
    m_rendererProxy->SetRenderer(device->GetRenderer());
    m_rendererProxy->SetPlayerControl(m_control);
    m_core->SetRenderer(boost::intrusive_ptr<Ordane::Proc::IVideoRenderer>(m_rendererProxy));
    // A starting value; SetScreenboxModeInternal chooses again for each view once an item is
    // loaded.
    m_videoControl->SetResizeMode(Ordane::Proc::IVideoRendererControl::rmFit);

    if (!m_stackedWidget || !m_stackedWidget->widget(1))
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Parent frame has not been created")));
    // The renderer of the old surface went with the old device above.
    DetachSurface();
    // m_surfaceWidget is a QPointer, so on the first call, or after the page has destroyed the
    // surface, this deletes null and does nothing.
    delete m_surfaceWidget.data();
    m_surface = CreateVideoSurfaceWidget(type, m_stackedWidget->widget(1));
    m_surfaceWidget = m_surface->AsWidget();
    m_stackedWidget->hide();
    // An id of 0 means no native window. The device is then rebuilt from the start, because it was
    // configured with that empty handle, and the nested call deletes the failed surface. It passes
    // dtOpenGL, so this branch cannot be taken again; the nested call also does the steps below,
    // hence the return.
    if (type == Ordane::Proc::dtSDL && m_surface->GetNativeViewId() == 0) {
        WarnRendererUnavailable();
        m_deviceType = Ordane::Proc::dtOpenGL;
        InitializeVideoRenderer(m_deviceType);
        return;
    }

    // The lowest byte is the first component: 0x112233 gives 0x33, 0x22 and 0x11 in the order of
    // the arguments.
    const int colour = m_settings->GetInt(Settings::backgroundColor, Settings::backgroundColorDefault);
    m_videoControl->SetBackgroundColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    m_surface->SetRendererControl(m_videoControl);
}

// m_videoControl must already belong to a device of the same type, because the new surface is
// handed to it here. The parent page owns the widget.
Ordane::Gui::IVideoSurfaceWidget* PlayerController::CreateVideoSurfaceWidget(Ordane::Proc::DeviceTypes type,
                                                                             QWidget* parent)
{
    QLayout* layout = parent->layout();
    // A second call, as in the fallback to OpenGL, finds the layout of the first and reuses it.
    // Zero margins and spacing let the surface fill the page.
    if (!layout) {
        layout = new QVBoxLayout(parent);
        layout->setSpacing(0);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    Ordane::Gui::VideoSurfaceBase* widget = nullptr;
    if (type == Ordane::Proc::dtSDL) {
        auto* const window = new Ordane::Gui::VideoPlaybackWidget(parent);
        widget = window;
        // The surface's own window: the renderer draws into it, not into the top-level.
        m_videoControl->SetParams(Ordane::Proc::CreateWindowHandleConfigurator(
            reinterpret_cast<void*>(static_cast<quintptr>(window->GetNativeViewId()))));
    } else if (type == Ordane::Proc::dtOpenGL) {
        auto* const gl = new Ordane::Gui::VideoPlaybackOpenglWidget(parent);
        widget = gl;
        m_videoControl->SetParams(Ordane::Proc::CreateOpenGLConfigurator(gl));
    } else {
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error("Unsupported render type")));
    }
    ConnectChecked(widget, SIGNAL(OnMouseWheel(int)), this, SLOT(OnMouseWheel(int)));
    layout->addWidget(widget);
    return widget;
}

void PlayerController::DetachSurface()
{
    // Once the page has destroyed the surface, m_surface is a dangling pointer; the QPointer is
    // what tells, so it is tested before m_surface is touched.
    if (!m_surfaceWidget)
        return;
    m_surface->SetEventObserver(nullptr);
    m_surface->SetRendererControl(nullptr);
    // An OpenGL renderer was given the widget itself, so it is told to forget it by a configurator
    // with null.
    if (qobject_cast<Ordane::Gui::VideoPlaybackOpenglWidget*>(m_surfaceWidget.data()) && m_videoControl)
        m_videoControl->SetParams(Ordane::Proc::CreateOpenGLConfigurator(nullptr));
}

Ordane::Gui::IVideoSurfaceWidget* PlayerController::GetPlayerFrame()
{
    // Null before Initialize and after the page has destroyed the surface, when m_surface itself
    // must not be handed out.
    return m_surfaceWidget ? m_surface : nullptr;
}

// Commands

void PlayerController::StartPlayback()
{
    {
        // Test and set are one step, so of two callers only one starts the engine. The lock ends
        // before Start and the signal: m_mutex is not recursive, and a status callback or a slot
        // calling GetStatus on this thread would wait for itself.
        const boost::lock_guard<boost::mutex> lock(m_mutex);
        if (!playerShown || m_state == csError || m_state == csPlaying)
            return;
        m_state = csPlaying;
    }
    m_control->Start();
    emit PlayPlbck();
}

void PlayerController::PausePlayback()
{
    {
        // The GUI and an engine thread at the trim marker may both arrive here; the one that finds
        // csPaused already set returns without a second Stop or signal.
        const boost::lock_guard<boost::mutex> lock(m_mutex);
        if (!playerShown || m_state == csPaused)
            return;
        m_state = csPaused;
    }
    m_control->Stop();
    emit PausePlbck();
}

PlayerController::ControllerState PlayerController::GetStatus() const
{
    // The state is atomic already; the lock makes a reader wait until a read-then-set on another
    // thread is complete.
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_state;
}

void PlayerController::SetState(ControllerState state)
{
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    m_state = state;
}

void PlayerController::OnButtonClicked(unsigned id)
{
    LOG(INFO) << "Handling the click for button " << id << ".";
    if (id == PlaybackControlPanelLogic::CtrlStop)
        HandleStopClick();
    if (id == PlaybackControlPanelLogic::CtrlPlayPause)
        HandlePlayPauseClick();
    if (id == PlaybackControlPanelLogic::CtrlNextFrame)
        HandleNextFrameClicked();
    if (id == PlaybackControlPanelLogic::CtrlPrevFrame)
        HandlePrevFrameClicked();
}

IPlayerControl::Statuses PlayerController::LastStatus() const
{
    // This is what the engine last reported, which can lag behind m_state. Right after
    // StartPlayback the state is csPlaying while this may still say stopped; a second click then
    // calls StartPlayback again, which returns because of the state.
    const boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_lastStatus;
}

void PlayerController::HandleStopClick()
{
    m_control->Stop();
    m_control->SetPosition(0);
    emit StopPlbck();
    // Set last: a psPlaybackStopped reported while Stop runs makes the state csPaused, and this
    // overwrites it.
    SetState(csStopped);
}

void PlayerController::HandlePlayPauseClick()
{
    if (LastStatus() == IPlayerControl::psPlaybackStarted)
        PausePlayback();
    else
        StartPlayback();
}

void PlayerController::HandleNextFrameClicked()
{
    // A frame step needs a picture at rest, so it is ignored during playback, in both transitional
    // statuses and after the end of the stream. The previous-frame button follows the same rule.
    if (LastStatus() == IPlayerControl::psPlaybackStopped)
        m_control->GoToNextFrame();
}

void PlayerController::HandlePrevFrameClicked()
{
    if (LastStatus() == IPlayerControl::psPlaybackStopped)
        m_control->GoToPrevFrame();
}

void PlayerController::OnPositionChanged(Ordane::avTime position)
{
    LOG(INFO) << "Setting the playback position to " << Ordane::Proc::T2S(position);
    // Stored before the seek, so that jumping over the trim marker does not count as reaching it.
    // With the marker at 10 s and a seek from 5 s to 12 s, the next report is compared with 12,
    // not 5, and playback goes on.
    m_lastPosition = position;
    m_control->SetPosition(position);
}

void PlayerController::OnCheckboxSwitched(unsigned id, bool on)
{
    LOG(INFO) << "Checkbox " << id << " is now " << (on ? "ON." : "OFF.");
    if (id == PlaybackControlPanelLogic::CtrlFullscreen)
        emit FullscreenStateChanged(on);
}

void PlayerController::OnAudioVolumeChanged(int volume)
{
    AudioVolumeSet(volume);
}

void PlayerController::OnAudioMuted(bool muted)
{
    AudioMute(muted);
}

// Also with no item prepared: the panel shows the change already, so the device and the store take it too.
void PlayerController::AudioVolumeSet(int volume)
{
    volume = std::clamp(volume, 0, 100);
    // Compared with the raw stored value, so a stored 150 is corrected when 100 is set. A report
    // of the value already stored ends here, which also stops an echo from the panel update below.
    if (volume == m_settings->GetInt(Settings::audioVolume, Settings::audioVolumeDefault))
        return;
    m_settings->SetInt(Settings::audioVolume, volume);
    // While muted this sends 0 again: moving from 40 to 60 only changes the store, and 60 is heard
    // after unmuting.
    ApplyDeviceVolume();
    m_panelSwitcher->SetAudioVolumeSignal(volume);
}

void PlayerController::AudioMute(bool muted)
{
    if (muted == m_muted)
        return;
    // Must change before ApplyDeviceVolume, which reads it through DeviceVolume. The stored volume
    // is left alone, so unmuting brings it back.
    m_muted = muted;
    m_settings->SetBool(Settings::audioIsMuted, muted);
    ApplyDeviceVolume();
    m_panelSwitcher->MuteAudioSignal(muted);
}

void PlayerController::OnMouseLeftPanel() {}

// Nothing is done when a drag of the position begins or ends; the seek itself comes through
// OnPositionChanged.
void PlayerController::OnStartPositionChange() {}

void PlayerController::OnStopPositionChange() {}

void PlayerController::OnVideoPlaybackWidgetFileDropped(const std::vector<std::string>&) {}

// CreateVideoSurfaceWidget connects to this slot by its text, which is matched only at run time,
// so name and parameter must stay in step with that call.
void PlayerController::OnMouseWheel(int) {}

void PlayerController::OnRepeatSwitched(bool state)
{
    SetRepeat(state);
}

void PlayerController::SetRepeat(bool) {}

void PlayerController::LockScreenSaver(bool) {}

// Engine callbacks

void PlayerController::HandlePosChange(long long position)
{
    // Only the panel gets the shifted position; the marker test below and m_lastPosition use the
    // one the engine reported.
    m_panelSwitcher->SetPositionSignal(position + 50000);
    // Read once, because the GUI thread may move the marker between the comparisons below.
    const long long marker = m_rightTrimMarker;
    // A marker at the media's end is the end itself: there the end of the stream stops the playback, which a pause
    // would otherwise race and, on a loaded machine, win.
    const long long end = m_mediaDuration;
    // Pauses only on the report that crosses the marker. With the marker at 5000000, going from
    // 4960000 to 5000000 pauses; the next start compares from 5000000 and plays on. The initial
    // marker of -1 is never crossed by positions from 0 up, and a duration of 0 counts as unknown,
    // so the marker then applies.
    if (m_lastPosition < marker && marker <= position && m_outputChosen && (end <= 0 || marker < end))
        PausePlayback();
    m_lastPosition = position;
}

void PlayerController::HandleStatusChange(IPlayerControl::Statuses status)
{
    LOG(INFO) << "The player status is now [" << StatusToString(status) << "].";
    {
        // One step with the read: a PrepareFile on the GUI thread may set the state meanwhile.
        const boost::lock_guard<boost::mutex> lock(m_mutex);
        // A stop reported while preparing to play is part of the preparation and leads to
        // csPlaying; any other stop means paused. The two transitional statuses leave the state
        // alone and are only remembered in m_lastStatus.
        if (status == IPlayerControl::psPlaybackStopped)
            m_state = m_state == csPreparingToPlay ? csPlaying : csPaused;
        else if (status == IPlayerControl::psPlaybackStarted)
            m_state = csPlaying;
        else if (status == IPlayerControl::psPlaybackStoppedOnEOS)
            m_state = csStopped;
        m_lastStatus = status;
    }
    // A plain stop emits nothing here, because PausePlayback and HandleStopClick send their own
    // signals.
    if (status == IPlayerControl::psPlaybackStarted)
        emit PlayPlbck();
    if (status == IPlayerControl::psPlaybackStoppedOnEOS) {
        emit StopPlbck();
        // Rewinds so that the next start plays from the beginning; csStopped, set above, lets
        // StartPlayback through.
        m_control->SetPosition(0);
    }
}

const char* PlayerController::StatusToString(IPlayerControl::Statuses status)
{
    // There is no default, so a compiler can warn about a status added to the enum; a value
    // outside it falls through to "unknown".
    switch (status) {
    case IPlayerControl::psPlaybackStopped:
        return "psPlaybackStopped";
    case IPlayerControl::psPlaybackBeingStopped:
        return "psPlaybackBeingStopped";
    case IPlayerControl::psPlaybackStarted:
        return "psPlaybackStarted";
    case IPlayerControl::psPlaybackBeingStarted:
        return "psPlaybackBeingStarted";
    case IPlayerControl::psPlaybackStoppedOnEOS:
        return "psPlaybackStoppedOnEOS";
    }
    return "unknown";
}

// View mode

bool PlayerController::CanShowVideo(ScreenboxMode mode) const
{
    // The output needs picture in the source as well. A source with video whose output has none
    // shows page 1 in input mode and page 0 in output mode.
    return m_sourceHasVideo && (mode == InputMode || m_outputHasVideo);
}

bool PlayerController::CheckVideoIsSupported() const
{
    return CanShowVideo(m_viewMode);
}

int PlayerController::VideoPage() const
{
    return CheckVideoIsSupported() ? 1 : 0;
}

void PlayerController::SetScreenboxMode(ScreenboxMode mode)
{
    SetScreenboxModeInternal(mode, true);
    // The atomic copy of the choice, which HandlePosChange reads on engine threads. It starts
    // false although m_viewMode starts as OutputMode, so the trim marker pauses nothing until the
    // output is chosen.
    m_outputChosen = mode == OutputMode;
    if (mode == OutputMode && !m_currentUid.empty())
        PrepareGuarded("show the output of the item [" + m_currentUid + "]", [this] {
            // Tested inside the guarded step, since reading the item may throw too. The rebuild is
            // forced but keeps the position.
            if (PresetChangedSinceBuild())
                PrepareFile(m_currentUid, false, true);
        });
}

bool PlayerController::PresetChangedSinceBuild() const
{
    const auto preset = m_source.GetItem(m_currentUid).GetPreset();
    // An item without a preset counts as unchanged, because preparing it would only throw.
    return preset && preset->GetId() != m_graphPresetId;
}

void PlayerController::SetScreenboxModeInternal(ScreenboxMode mode, bool seekOnRecovery)
{
    m_viewMode = mode;
    // Without a prepared item only the mode is remembered and announced; page, panel and selector
    // stay as they are.
    if (!m_currentUid.empty() && m_videoSelector) {
        if (CanShowVideo(mode)) {
            m_videoControl->SetResizeMode(mode == InputMode ? Ordane::Proc::IVideoRendererControl::rmFit
                                                            : Ordane::Proc::IVideoRendererControl::rmOriginalSize);
            bool wasSeekingAll = false;
            {
                // The selector's own mutex guards seekAll. The value is taken before SelectStream,
                // so it tells how the previous view left the selector, and the lock is released
                // before the calls that follow.
                const boost::lock_guard<boost::recursive_mutex> lock(m_videoSelector->GetMutex());
                wasSeekingAll = m_videoSelector->seekAll;
            }
            m_videoSelector->SelectStream(mode);
            // The view before this one could not be shown, so the position is sought again to
            // bring the picture to where playback is.
            if (wasSeekingAll && seekOnRecovery)
                m_control->SetPosition(m_lastPosition);
            // At rest no new frame would arrive, so the last one is read again for the newly
            // chosen view. While playing, or about to, the next frame brings the change by itself.
            const ControllerState state = GetStatus();
            if (state != csPreparingToPlay && state != csPlaying)
                m_control->RereadLastImageAndDisplay();
        } else {
            // The chosen view has no picture: the stream selection stays, and the flag tells the
            // next switch to a view with one that it has to seek.
            const boost::lock_guard<boost::recursive_mutex> lock(m_videoSelector->GetMutex());
            m_videoSelector->seekAll = true;
        }
        if (m_stackedWidget)
            m_stackedWidget->setCurrentIndex(VideoPage());
        m_panelSwitcher->OnFile(VideoPage() == 1);
    }
    emit PlayingModeChanged(mode);
}

// Slots

void PlayerController::changeTranscodingRange(Ordane::avTime, Ordane::avTime right)
{
    // Only stored: a marker moved to behind the current position does not pause, since
    // HandlePosChange waits for a crossing from before it.
    m_rightTrimMarker = right;
}

void PlayerController::OnUpdateVideo()
{
    if (m_videoControl)
        m_videoControl->RedrawLastImage();
}

// Pointer and gestures

void PlayerController::OnVideoPlaybackWidgetClick()
{
    // Goes through the button of the panel in use, so a click on the picture acts like a press of
    // play/pause. If that panel is of another type, the click is ignored.
    if (auto* const panel = qobject_cast<PlayerControlPanel*>(m_panelSwitcher->GetPlaybackControlPanel()))
        panel->clickPlayPause();
}

void PlayerController::OnVideoPlaybackWidgetDoubleClick()
{
    m_panelSwitcher->OnFullscreenSwitched();
}

void PlayerController::OnPanGesture(Ordane::Gui::Gesture::Pan pan)
{
    if (!m_rendererProxy)
        return;
    // The offset is the whole distance from where the gesture began, not the step since the last
    // report: a start at 100 and a pointer at 140 give 40, then 90 gives -10. The closing report
    // sets no offset of its own.
    if (pan.end)
        m_rendererProxy->FinishFrameOffset();
    else
        m_rendererProxy->SetFrameOffset(pan.x - pan.startX);
}
