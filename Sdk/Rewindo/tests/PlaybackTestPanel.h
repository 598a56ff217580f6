#pragma once

// A small control panel built from Rewindo's widgets under the object names the panel logic drives, whose driven
// widgets fail the test when anything touches them off the GUI thread, and an observer that records the logic's
// reports in their order.

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QStringList>

#include "Sdk/Rewindo/IPlaybackControlPanelEventObserver.h"
#include "Sdk/Rewindo/StateWidget.h"
#include "Sdk/Rewindo/TimeEdit.h"
#include "Sdk/Rewindo/TimelineSlider.h"
#include "Sdk/Rewindo/VolumeButton.h"

namespace Ordane {
namespace Testing {

constexpr Ordane::avTime kSecond = 1000000;
using PanelReports = std::vector<std::string>;

// Shows what the logic's Signal operations left for the GUI thread.
void DeliverSignals();

class PlaybackTestPanel : public Gui::StateWidget
{
public:
    // The three states a control panel hands over, as the real panel names them.
    static const QStringList kStateKeys;

    // Leaves out the children named in without.
    explicit PlaybackTestPanel(const QStringList& without = {});

    Gui::TimelineSlider* progress() const;
    Gui::TimeEdit* progressEdit() const;
    Gui::TimeEdit* totalEdit() const;
    Gui::VolumeButton* volume() const;
    QAbstractButton* button(const char* name) const;

    // The three states, each as the int given.
    void SetStates(int left, int right, int current);
    QMap<QString, QVariant> GetControlStates() const override;
    void SetControlStates(const QMap<QString, QVariant>& states) override;

private:
    QMap<QString, QVariant> m_states;
};

// One entry per report: "ButtonClicked(1)", "CheckboxSwitched(5,true)", "PositionChanged(2000000)", ...
class RecordingPanelObserver : public Gui::IPlaybackControlPanelEventObserver
{
public:
    void OnMouseEnteredPanel() override;
    void OnMouseLeftPanel() override;
    void OnButtonClicked(unsigned id) override;
    void OnPositionChanged(Ordane::avTime position) override;
    void OnStartPositionChange() override;
    void OnStopPositionChange() override;
    void OnCheckboxSwitched(unsigned id, bool on) override;
    void OnAudioVolumeChanged(int volume) override;
    void OnAudioMuted(bool muted) override;

    std::vector<std::string> entries;
};

} // namespace Testing
} // namespace Ordane
