/*
 * Keeps the playback state (source, duration, position, play state, volume, mute) and mirrors it
 * onto the widgets of one panel at a time, while the user's actions there go to the observer.
 * Values from other threads are merged in m_pending, and ApplyPending moves them into the GUI
 * thread's own members before showing them. Those members outlive a change of panel, so DrivePanel
 * can show them on the next one. A seek runs from press through moves to release, and while the
 * timeline is held, incoming positions are stored without being shown.
 */
#include "Sdk/Rewindo/PlaybackControlPanelLogic.h"

#include <algorithm>

#include <glog/logging.h>

#include <QAbstractButton>
#include <QEvent>
#include <QStyle>
#include <QVariant>

#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Sdk/Rewindo/IPlaybackControlPanelEventObserver.h"
#include "Sdk/Rewindo/StateWidget.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "Sdk/Rewindo/VolumeButton.h"

namespace Ordane {
namespace Gui {

namespace {

constexpr Ordane::avTime kMicrosecondsPerSecond = 1000000;
const char kIsPlay[] = "isPlay";
const char kOwner[] = "The playback control panel";

// Returns null for a child that is not there, whether or not it logs, so users of the result test
// it first. The flag driven chooses if the absence is worth a warning.
template <typename Child>
QPointer<Child> FindChild(StateWidget* panel, const char* name, const char* kind, bool driven)
{
    Child* child = panel->findChild<Child*>(QString::fromLatin1(name));
    if (!child && driven)
        LOG(WARNING) << "The playback control panel \"" << panel->objectName().toStdString() << "\" has no " << kind
                     << " \"" << name << "\"; it is driven without it.";
    return child;
}

// Accepts null because a panel may lack the control, or the control may have been destroyed since
// it was found.
void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled);
}

} // namespace

PlaybackControlPanelLogic::PlaybackControlPanelLogic(QObject* parent)
    : QObject(parent)
    , m_volume(VolumeButton::kVolumeDefault)
{
}

PlaybackControlPanelLogic::~PlaybackControlPanelLogic()
{
    // A Signal call made from now on leaves nothing; the calls already posted go with the QObject.
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    m_accepting = false;
}

void PlaybackControlPanelLogic::SetEventObserver(IPlaybackControlPanelEventObserver* observer)
{
    m_observer = observer;
}

void PlaybackControlPanelLogic::SetSourceSignal(const std::string& utf8Path, Ordane::avTime duration)
{
    // A position signalled after this call stays pending beside the source, and ApplyPending then
    // limits it by the new duration.
    Leave([&](Pending& pending) {
        pending.path = utf8Path;
        pending.duration = std::max<Ordane::avTime>(duration, 0);
        pending.position.reset();
    });
}

void PlaybackControlPanelLogic::SetPositionSignal(Ordane::avTime position)
{
    Leave([&](Pending& pending) { pending.position = position; });
}

void PlaybackControlPanelLogic::SetAudioVolumeSignal(int volume)
{
    Leave([&](Pending& pending) { pending.volume = volume; });
}

void PlaybackControlPanelLogic::MuteAudioSignal(bool muted)
{
    Leave([&](Pending& pending) { pending.muted = muted; });
}

void PlaybackControlPanelLogic::Leave(const std::function<void(Pending&)>& change)
{
    // Held across the post as well, so the destructor, which takes the same lock, waits for a post
    // in progress. The mutex is not recursive: the change must not call a Signal operation itself.
    std::lock_guard<std::mutex> lock(m_pendingMutex);
    if (!m_accepting)
        return;
    change(m_pending);
    // The call already on its way will pick this change up. Positions of 1, 2 and 3 seconds left
    // before it runs cost one call, which shows 3 seconds.
    if (m_pending.posted)
        return;
    // By name: Qt itself builds the queued call, so nothing made on this thread is read on the GUI thread but
    // the pending values, under the lock.
    m_pending.posted = QMetaObject::invokeMethod(this, "ApplyPending", Qt::QueuedConnection);
    // The flag stays false after a failed post, so the values are kept and the next Signal call
    // tries to post again.
    if (!m_pending.posted)
        LOG(ERROR) << "The playback control panel could not post its values to the GUI thread.";
}

void PlaybackControlPanelLogic::ApplyPending()
{
    Pending pending;
    {
        std::lock_guard<std::mutex> lock(m_pendingMutex);
        // The swap takes the values and clears the posted flag in one step, so a change left after
        // it posts a new call. The lock is released before any widget is touched, and other
        // threads do not wait for the drawing.
        std::swap(pending, m_pending);
    }
    // The source goes first because the position further down is limited by the duration set here.
    if (pending.path) {
        m_path = *pending.path;
        m_duration = pending.duration;
        // A position kept from before is cut to the new length: 90 seconds with a source of 60
        // seconds becomes 60.
        m_position = std::min(m_position, m_duration);
        ShowSource();
        ShowEnabled();
    }
    if (pending.volume) {
        // Values outside 0 to 100 are brought to the nearer end, so 130 is kept and shown as 100.
        m_volume = std::clamp(*pending.volume, 0, 100);
        ShowVolume();
    }
    if (pending.muted) {
        m_muted = *pending.muted;
        ShowVolume();
    }
    if (pending.position) {
        // The duration is at least 0, as SetSourceSignal ensures, so the bounds are in order. With
        // a duration of 0, whatever position arrives becomes 0.
        m_position = std::clamp<Ordane::avTime>(*pending.position, 0, m_duration);
        ShowPosition();
    }
}

void PlaybackControlPanelLogic::OnFile(bool hasVideo)
{
    m_hasVideo = hasVideo;
    ShowEnabled();
}

void PlaybackControlPanelLogic::OnFullscreenSwitched()
{
    // Asks for the opposite of the present mode and changes nothing here; IsFullscreenMode keeps
    // its answer until the subclass switches.
    const bool on = !IsFullscreenMode();
    Report("report the full-screen switch",
           [on](IPlaybackControlPanelEventObserver& observer) { observer.OnCheckboxSwitched(CtrlFullscreen, on); });
}

void PlaybackControlPanelLogic::OnPlay()
{
    SetPlaying(true);
}

void PlaybackControlPanelLogic::OnPause()
{
    SetPlaying(false);
}

void PlaybackControlPanelLogic::OnStop()
{
    SetPlaying(false);
    // Reset even while the user holds the timeline; ShowPosition then leaves the widgets as they
    // are.
    m_position = 0;
    ShowPosition();
}

void PlaybackControlPanelLogic::SetPlaying(bool playing)
{
    m_playing = playing;
    ShowPlayState();
}

PlaybackControlPanelLogic::PanelControls PlaybackControlPanelLogic::FindPanelControls(StateWidget* panel)
{
    PanelControls controls;
    // The empty result is usable: the methods that show state or listen test each control for
    // null, so driving it does nothing visible.
    if (!panel)
        return controls;
    controls.panel = panel;
    controls.progress = FindChild<TimelineSlider>(panel, "Progress", "timeline slider", true);
    controls.progressEdit = FindChild<TimeEdit>(panel, "ProgressEdit", "time edit", true);
    controls.totalEdit = FindChild<TimeEdit>(panel, "TotalEdit", "time edit", true);
    controls.playPause = FindChild<QAbstractButton>(panel, "PlayPause", "button", true);
    controls.prevFrame = FindChild<QAbstractButton>(panel, "PrevFrame", "button", false);
    controls.nextFrame = FindChild<QAbstractButton>(panel, "NextFrame", "button", false);
    controls.fullscreen = FindChild<QAbstractButton>(panel, "Fullscreen", "button", false);
    controls.stop = FindChild<QAbstractButton>(panel, "Stop", "button", false);
    controls.repeat = FindChild<QAbstractButton>(panel, "Repeat", "check box", false);
    // Found by type alone, so the volume button may have any object name.
    controls.volume = panel->findChild<VolumeButton*>();
    return controls;
}

void PlaybackControlPanelLogic::DrivePanel(const PanelControls& controls)
{
    // The old panel is let go first, or its buttons would go on reporting beside those of the new
    // one.
    for (const auto& connection : m_connections)
        disconnect(connection);
    m_connections.clear();
    if (m_controls.panel)
        m_controls.panel->removeEventFilter(this);
    m_filteredPanel = nullptr;
    m_controls = controls;
    // A seek begun on the previous panel must not count as already reported on this one.
    m_reportedPosition.reset();
    ShowSource();
    ShowPosition();
    ShowPlayState();
    ShowEnabled();
    ShowVolume();
    // Listening starts after the state has been shown, so the values set above do not come back as
    // actions of the user.
    ListenToPanel();
}

void PlaybackControlPanelLogic::ShowSource()
{
    // Whole seconds, rounded down: 61999999 microseconds show as 61.
    const qint64 seconds = m_duration / kMicrosecondsPerSecond;
    // The times first: a panel lays itself out on the range's change, by the times' formats.
    if (m_controls.progressEdit)
        m_controls.progressEdit->setMaximumSeconds(seconds);
    if (m_controls.totalEdit) {
        m_controls.totalEdit->setMaximumSeconds(seconds);
        m_controls.totalEdit->setSeconds(seconds);
    }
    if (m_controls.progress)
        m_controls.progress->setRange(Ordane::avTime(0), m_duration);
}

void PlaybackControlPanelLogic::ShowPosition()
{
    // The user's seek in progress keeps the timeline and its time.
    if (m_controls.progress && m_controls.progress->isSliderDown())
        return;
    // A valueChanged caused by this comes back to OnProgressMoved, which drops it because the
    // slider is not held down.
    if (m_controls.progress)
        m_controls.progress->setValue(m_position);
    if (m_controls.progressEdit)
        m_controls.progressEdit->setSeconds(m_position / kMicrosecondsPerSecond);
}

void PlaybackControlPanelLogic::ShowPlayState()
{
    QAbstractButton* button = m_controls.playPause;
    if (!button)
        return;
    // The property is the reverse of the state: true while paused or stopped, false while playing.
    button->setProperty(kIsPlay, !m_playing);
    // Style-sheet rules on the property apply only when the button is polished again.
    button->style()->unpolish(button);
    button->style()->polish(button);
    button->update();
}

void PlaybackControlPanelLogic::ShowEnabled()
{
    const bool source = !m_path.empty();
    // The flag from OnFile may outlast its source, so it counts only together with a path. With an
    // empty path and m_hasVideo still true, the frame and full-screen buttons stay disabled.
    const bool video = source && m_hasVideo;
    SetEnabled(m_controls.playPause, source);
    SetEnabled(m_controls.stop, source);
    SetEnabled(m_controls.progress, source);
    SetEnabled(m_controls.prevFrame, video);
    SetEnabled(m_controls.nextFrame, video);
    SetEnabled(m_controls.fullscreen, video);
}

void PlaybackControlPanelLogic::ShowVolume()
{
    if (!m_controls.volume)
        return;
    m_controls.volume->setVolume(m_volume);
    m_controls.volume->setMuted(m_muted);
}

void PlaybackControlPanelLogic::ListenToPanel()
{
    const PanelControls& c = m_controls;
    if (!c.panel)
        return;
    c.panel->installEventFilter(this);
    m_filteredPanel = c.panel;
    // Every connection made here passes through this helper, which stores it for DrivePanel to
    // cut. One made around it would outlive the switch to another panel.
    const auto listen = [this](const QMetaObject::Connection& connection, const char* what) {
        CheckConnection(connection, what);
        m_connections.push_back(connection);
    };
    // The id is captured by value, because the inner lambda runs long after this function has
    // returned.
    const auto button = [&](QAbstractButton* sender, unsigned id, const char* what) {
        if (sender)
            listen(connect(sender, &QAbstractButton::clicked, this, [this, id] { OnButtonClicked(id); }), what);
    };
    button(c.playPause, CtrlPlayPause, "the play/pause button to the panel logic");
    button(c.stop, CtrlStop, "the stop button to the panel logic");
    button(c.prevFrame, CtrlPrevFrame, "the previous-frame button to the panel logic");
    button(c.nextFrame, CtrlNextFrame, "the next-frame button to the panel logic");
    // Wired apart from the plain buttons because it is reported as a switch with a target mode.
    // The checked state that clicked carries is dropped, and the mode is asked for instead.
    if (c.fullscreen)
        listen(connect(c.fullscreen, &QAbstractButton::clicked, this,
                       &PlaybackControlPanelLogic::OnFullscreenSwitched),
               "the full-screen button to the panel logic");
    // Here the checked state of clicked is used: it arrives as the new repeat setting.
    if (c.repeat)
        listen(connect(c.repeat, &QAbstractButton::clicked, this, &PlaybackControlPanelLogic::OnRepeatClicked),
               "the repeat check box to the panel logic");
    if (c.progress) {
        listen(connect(c.progress, &QAbstractSlider::sliderPressed, this,
                       &PlaybackControlPanelLogic::OnProgressPressed),
               "the timeline's press to the panel logic");
        listen(connect(c.progress, &QAbstractSlider::valueChanged, this, &PlaybackControlPanelLogic::OnProgressMoved),
               "the timeline's value to the panel logic");
        listen(connect(c.progress, &QAbstractSlider::sliderReleased, this,
                       &PlaybackControlPanelLogic::OnProgressReleased),
               "the timeline's release to the panel logic");
    }
    if (c.volume) {
        listen(connect(c.volume, &VolumeButton::volumeChanged, this, &PlaybackControlPanelLogic::OnVolumeChanged),
               "the volume button's volume to the panel logic");
        listen(connect(c.volume, &VolumeButton::muteToggled, this, &PlaybackControlPanelLogic::OnMuteToggled),
               "the volume button's mute switch to the panel logic");
    }
}

void PlaybackControlPanelLogic::OnButtonClicked(unsigned id)
{
    Report("report a button click",
           [id](IPlaybackControlPanelEventObserver& observer) { observer.OnButtonClicked(id); });
}

void PlaybackControlPanelLogic::OnRepeatClicked(bool on)
{
    Report("report the repeat switch",
           [on](IPlaybackControlPanelEventObserver& observer) { observer.OnCheckboxSwitched(CtrlRepeat, on); });
}

void PlaybackControlPanelLogic::OnVolumeChanged(int volume)
{
    // Stored even without an observer, so that the next panel driven shows the volume the user
    // chose.
    m_volume = volume;
    Report("report the volume",
           [volume](IPlaybackControlPanelEventObserver& observer) { observer.OnAudioVolumeChanged(volume); });
}

void PlaybackControlPanelLogic::OnMuteToggled(bool muted)
{
    m_muted = muted;
    Report("report the mute switch",
           [muted](IPlaybackControlPanelEventObserver& observer) { observer.OnAudioMuted(muted); });
}

void PlaybackControlPanelLogic::OnProgressPressed()
{
    // Left empty until the first move, which is how the release recognises a press without one.
    m_reportedPosition.reset();
    Report("report the start of a seek",
           [](IPlaybackControlPanelEventObserver& observer) { observer.OnStartPositionChange(); });
}

void PlaybackControlPanelLogic::OnProgressMoved(int ticks)
{
    // The logic's own positions move the timeline while it is up; only the user's seek is reported.
    if (!m_controls.progress || !m_controls.progress->isSliderDown())
        return;
    // Kept as the logic's own position too, so a later ShowPosition starts from where the user
    // went.
    m_position = m_controls.progress->toMicroseconds(ticks);
    if (m_controls.progressEdit)
        m_controls.progressEdit->setSeconds(m_position / kMicrosecondsPerSecond);
    m_reportedPosition = m_position;
    const Ordane::avTime position = m_position;
    Report("report a seek",
           [position](IPlaybackControlPanelEventObserver& observer) { observer.OnPositionChanged(position); });
}

void PlaybackControlPanelLogic::OnProgressReleased()
{
    if (!m_controls.progress)
        return;
    // After a drag last reported at 12 seconds and released there, nothing more is sent. After a
    // press at 5 seconds without a move the optional is empty, which differs from every value, so
    // one seek to 5 seconds follows.
    const Ordane::avTime position = m_controls.progress->toMicroseconds(m_controls.progress->value());
    // A press released where it was last reported has sought there already; one without a move seeks once.
    if (m_reportedPosition != position) {
        m_position = position;
        Report("report a seek",
               [position](IPlaybackControlPanelEventObserver& observer) { observer.OnPositionChanged(position); });
    }
    // The end is reported after the last position, so the observer sees the start, the positions
    // and then the stop.
    m_reportedPosition.reset();
    Report("report the end of a seek",
           [](IPlaybackControlPanelEventObserver& observer) { observer.OnStopPositionChange(); });
}

bool PlaybackControlPanelLogic::eventFilter(QObject* watched, QEvent* event)
{
    // Compared by address, without a cast, so the test also holds for events that arrive while the
    // panel is being destroyed.
    if (watched == m_filteredPanel && event->type() == QEvent::Enter)
        Report("report the pointer entering", [](IPlaybackControlPanelEventObserver& observer) {
            observer.OnMouseEnteredPanel();
        });
    else if (watched == m_filteredPanel && event->type() == QEvent::Leave)
        Report("report the pointer leaving",
               [](IPlaybackControlPanelEventObserver& observer) { observer.OnMouseLeftPanel(); });
    // The base class returns false, so the panel still handles these events itself.
    return QObject::eventFilter(watched, event);
}

void PlaybackControlPanelLogic::Report(const char* what,
                                       const std::function<void(IPlaybackControlPanelEventObserver&)>& call)
{
    // The local copy keeps one observer for the whole call, even if that call sets another or
    // detaches it. Without an observer the action is dropped.
    IPlaybackControlPanelEventObserver* observer = m_observer;
    if (observer)
        GuardSlot(kOwner, what, [&] { call(*observer); });
}

} // namespace Gui
} // namespace Ordane
