#pragma once

// What the hotkey manager calls for an action. Listeners are reference-counted and held through
// boost::intrusive_ptr<IHotkeyListener>; the first pointer takes the first reference. GUI thread only.

#include <string>

#include <QtPlugin>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Gui {

class IHotkeyListener : public virtual Ordane::IRefCountable
{
public:
    ~IHotkeyListener() override = default;

    // Each answers true when this listener handled the call: the manager then asks no further listener of the
    // action.
    virtual bool Triggered() = 0;
    virtual bool Pressed() = 0;
    virtual bool Released() = 0;
    // The action's key texts changed; each list joins portable key texts with ";" and may be empty.
    virtual void HotkeyChanged(const std::string& oldList, const std::string& newList) = 0;
    // Shows the key texts again where a retranslation may have reset them.
    virtual void UpdateTooltip() = 0;
};

} // namespace Gui
} // namespace Ordane

Q_DECLARE_INTERFACE(Ordane::Gui::IHotkeyListener, "IHotkeyListener")
