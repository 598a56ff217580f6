/*
 * Builds a panel of real child widgets that are looked up by object name, and turns observer calls
 * into text entries that a test can compare as one list. The slider and the time edits are
 * subclasses that check the calling thread in their virtual functions and then pass the call on to
 * the base class. The panel's states live in a map of their own and are not tied to what the child
 * widgets show.
 */
#include "Sdk/Rewindo/tests/PlaybackTestPanel.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QThread>
#include <QToolButton>

namespace Ordane {
namespace Testing {

namespace {

// Compares the calling thread with the one the application object lives in, so an application must
// exist. ADD_FAILURE marks the test as failed but does not stop it, and the caller still goes on
// to the base class.
void ExpectGuiThread(const QObject* widget)
{
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        ADD_FAILURE() << widget->objectName().toStdString() << " was touched off the GUI thread";
}

// The panel's timeline and time edits, which fail the test when a thread other than the GUI thread changes,
// draws or asks them anything.
class GuiThreadSlider : public Gui::TimelineSlider
{
public:
    using TimelineSlider::TimelineSlider;

protected:
    bool event(QEvent* event) override
    {
        ExpectGuiThread(this);
        return TimelineSlider::event(event);
    }
    // Setting a value or a range calls this directly, without an event, so event() alone would
    // miss such a change from another thread.
    void sliderChange(SliderChange change) override
    {
        ExpectGuiThread(this);
        TimelineSlider::sliderChange(change);
    }
};

class GuiThreadTimeEdit : public Gui::TimeEdit
{
public:
    using TimeEdit::TimeEdit;

protected:
    bool event(QEvent* event) override
    {
        ExpectGuiThread(this);
        return TimeEdit::event(event);
    }
    // Runs whenever the edit turns its value into text, which catches a change that sends no event
    // at that moment.
    QString textFromDateTime(const QDateTime& dateTime) const override
    {
        ExpectGuiThread(this);
        return TimeEdit::textFromDateTime(dateTime);
    }
};

// std::to_string would write a bool as 1 or 0.
std::string Flag(bool on)
{
    return on ? "true" : "false";
}

} // namespace

void DeliverSignals()
{
    // Sends what is queued for the calling thread, so it must be called on the GUI thread to reach
    // the widgets.
    QCoreApplication::sendPostedEvents();
}

// The order matters: SetStates picks the keys by index as left, right, current.
const QStringList PlaybackTestPanel::kStateKeys = {"LeftEdgeValue", "RightEdgeValue", "CurrentValue"};

PlaybackTestPanel::PlaybackTestPanel(const QStringList& without)
{
    setObjectName("testPanel");
    auto* layout = new QHBoxLayout(this);
    const auto add = [&](QWidget* child, const char* name) {
        if (without.contains(QLatin1String(name))) {
            // The child already has the panel as its parent; deleting it removes it from there, so
            // a later lookup by name finds nothing.
            delete child;
            return;
        }
        child->setObjectName(name);
        child->setMaximumWidth(60);
        layout->addWidget(child);
    };
    add(new QPushButton("Prev", this), "PrevFrame");
    add(new QPushButton("Play", this), "PlayPause");
    add(new QPushButton("Stop", this), "Stop");
    add(new QPushButton("Next", this), "NextFrame");
    auto* progress = new GuiThreadSlider(this);
    progress->setOrientation(Qt::Horizontal);
    add(progress, "Progress");
    progress->setMinimumWidth(150);
    progress->setMaximumWidth(QWIDGETSIZE_MAX);
    for (const char* name : {"ProgressEdit", "TotalEdit"}) {
        auto* edit = new GuiThreadTimeEdit(this);
        edit->setDisplayFormatList({"mm:ss", "h:mm:ss", "hh:mm:ss"});
        edit->setProperty("forceMaxtimeFormat", true);
        edit->setReadOnly(true);
        add(edit, name);
    }
    add(new QCheckBox("Repeat", this), "Repeat");
    add(new QToolButton(this), "Fullscreen");
    add(new Gui::VolumeButton(this), "volumeControl");
    // Puts all three keys into the map, so GetControlStates is complete even before a test sets
    // anything.
    SetStates(0, 0, 0);
}

Gui::TimelineSlider* PlaybackTestPanel::progress() const
{
    // Finds the derived slider through its base type; null when no child has that name.
    return findChild<Gui::TimelineSlider*>("Progress");
}

Gui::TimeEdit* PlaybackTestPanel::progressEdit() const
{
    return findChild<Gui::TimeEdit*>("ProgressEdit");
}

Gui::TimeEdit* PlaybackTestPanel::totalEdit() const
{
    return findChild<Gui::TimeEdit*>("TotalEdit");
}

Gui::VolumeButton* PlaybackTestPanel::volume() const
{
    // Looked up by type alone, as the panel has at most one volume button.
    return findChild<Gui::VolumeButton*>();
}

QAbstractButton* PlaybackTestPanel::button(const char* name) const
{
    // The common base class covers push buttons, the tool button and the check box, so "Repeat"
    // and "Fullscreen" work here too.
    return findChild<QAbstractButton*>(name);
}

void PlaybackTestPanel::SetStates(int left, int right, int current)
{
    // Replaces the whole map, which also drops keys that SetControlStates may have added.
    m_states = {{kStateKeys[0], left}, {kStateKeys[1], right}, {kStateKeys[2], current}};
}

QMap<QString, QVariant> PlaybackTestPanel::GetControlStates() const
{
    return m_states;
}

void PlaybackTestPanel::SetControlStates(const QMap<QString, QVariant>& states)
{
    // Merges instead of replacing: a map with only CurrentValue 900 changes that state and leaves
    // the two edges as they were.
    for (auto it = states.begin(); it != states.end(); ++it)
        m_states[it.key()] = it.value();
}

void RecordingPanelObserver::OnMouseEnteredPanel()
{
    entries.push_back("MouseEnteredPanel");
}

void RecordingPanelObserver::OnMouseLeftPanel()
{
    entries.push_back("MouseLeftPanel");
}

void RecordingPanelObserver::OnButtonClicked(unsigned id)
{
    entries.push_back("ButtonClicked(" + std::to_string(id) + ")");
}

void RecordingPanelObserver::OnPositionChanged(Ordane::avTime position)
{
    entries.push_back("PositionChanged(" + std::to_string(position) + ")");
}

void RecordingPanelObserver::OnStartPositionChange()
{
    entries.push_back("StartPositionChange");
}

void RecordingPanelObserver::OnStopPositionChange()
{
    entries.push_back("StopPositionChange");
}

void RecordingPanelObserver::OnCheckboxSwitched(unsigned id, bool on)
{
    entries.push_back("CheckboxSwitched(" + std::to_string(id) + "," + Flag(on) + ")");
}

void RecordingPanelObserver::OnAudioVolumeChanged(int volume)
{
    entries.push_back("AudioVolumeChanged(" + std::to_string(volume) + ")");
}

void RecordingPanelObserver::OnAudioMuted(bool muted)
{
    entries.push_back("AudioMuted(" + Flag(muted) + ")");
}

} // namespace Testing
} // namespace Ordane
