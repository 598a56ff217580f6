#pragma once

// Placeholder: the effect controller (pending, applied and reset edits, the effects menu) replaces this class with
// the same name, header and operations. Until then the Mediator holds none, and the operations it calls do
// nothing. GUI thread only.

#include <list>
#include <string>

class EffectController {
public:
    EffectController() = default;
    virtual ~EffectController();
    EffectController(const EffectController&) = delete;
    EffectController& operator=(const EffectController&) = delete;

    // The item in the preview player; empty when none.
    virtual void ChangePlayingItem(const std::string& itemUid);
    virtual void UpdateAvailableEffectsForItem(const std::string& itemUid);
    virtual void ChangeSelectedItems(const std::list<std::string>& itemUids);
};
