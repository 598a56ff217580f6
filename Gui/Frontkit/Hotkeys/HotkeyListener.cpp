/*
 * Emits before returning, so directly connected slots have run when the caller sees true; hotkey
 * changes and tooltip updates are accepted and ignored.
 */
#include "Gui/Frontkit/Hotkeys/HotkeyListener.h"

namespace Ordane {
namespace Gui {

HotkeyListener::HotkeyListener() = default;

HotkeyListener::~HotkeyListener() = default;

bool HotkeyListener::Triggered()
{
    emit triggered();
    return true;
}

bool HotkeyListener::Pressed()
{
    emit pressed();
    return true;
}

bool HotkeyListener::Released()
{
    emit released();
    return true;
}

void HotkeyListener::HotkeyChanged(const std::string&, const std::string&)
{
}

void HotkeyListener::UpdateTooltip()
{
}

} // namespace Gui
} // namespace Ordane
