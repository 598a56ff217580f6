#pragma once

namespace Ordane {
namespace Frontdoor {

// An observer of a preset storage's user presets (PresetStorage's event-handler list). Called on the thread that
// changed them, which is the GUI thread, after the change and with no storage lock held.
class IPresetStorageEvent {
public:
    // A user preset was added.
    virtual void OnNewPreset() = 0;
    // A user preset was deleted.
    virtual void OnDeleteUserPreset() = 0;

    virtual ~IPresetStorageEvent() = default;
};

} // namespace Frontdoor
} // namespace Ordane
