#pragma once

#include "Sdk/Keystone/AvTime.h"

namespace Ordane {
namespace Gui {

// What the user does on a playback control panel, reported by the panel logic on the GUI thread. The ids are the
// logic's control ids; positions are microseconds.
class IPlaybackControlPanelEventObserver
{
public:
    virtual void OnMouseEnteredPanel() = 0;
    virtual void OnMouseLeftPanel() = 0;
    virtual void OnButtonClicked(unsigned id) = 0;
    // The user's seek, during a press of the timeline and once more at its release when the value moved since.
    virtual void OnPositionChanged(Ordane::avTime position) = 0;
    virtual void OnStartPositionChange() = 0;
    virtual void OnStopPositionChange() = 0;
    virtual void OnCheckboxSwitched(unsigned id, bool on) = 0;
    virtual void OnAudioVolumeChanged(int volume) = 0;
    virtual void OnAudioMuted(bool muted) = 0;
    virtual ~IPlaybackControlPanelEventObserver() = default;
};

} // namespace Gui
} // namespace Ordane
