#pragma once

// A hotkey listener for code that wants a hotkey without a widget: each call becomes a signal and is handled, so
// listeners added to the same action before it are never asked. GUI thread only.

#include <string>

#include <QObject>

#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Gui {

class HotkeyListener : public QObject, public IHotkeyListener, public Ordane::RefCounted
{
    Q_OBJECT
    Q_INTERFACES(Ordane::Gui::IHotkeyListener)

public:
    HotkeyListener();

    // Emit triggered(), pressed() or released(); true.
    bool Triggered() override;
    bool Pressed() override;
    bool Released() override;
    void HotkeyChanged(const std::string& oldList, const std::string& newList) override;
    void UpdateTooltip() override;

signals:
    // With every press of the key, auto-repeats included.
    void triggered();
    void pressed();
    void released();

protected:
    // Only the last Release deletes a listener.
    ~HotkeyListener() override;
};

} // namespace Gui
} // namespace Ordane
