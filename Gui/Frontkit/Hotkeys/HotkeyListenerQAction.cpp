/*
 * Writes the hotkey's key list to the action as shortcuts and runs the action when the hotkey
 * fires. Setting shortcuts makes the action emit changed(), which comes straight back to
 * ActionTextChanged, so HotkeyChanged and that slot share m_updating to break the loop.
 */
#include "Gui/Frontkit/Hotkeys/HotkeyListenerQAction.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QAction>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Hotkeys/HotkeyTexts.h"

namespace Ordane {
namespace Gui {

HotkeyListenerQAction::HotkeyListenerQAction(QAction* action)
    : m_action(action)
{
    if (!connect(action, &QAction::changed, this, &HotkeyListenerQAction::ActionTextChanged))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Failed to connect signal and slot")));
}

HotkeyListenerQAction::~HotkeyListenerQAction() = default;

bool HotkeyListenerQAction::Triggered()
{
    if (!m_action || !m_action->isEnabled())
        return false;
    // Code connected directly to triggered() runs inside this call, before the manager gets its
    // answer.
    m_action->activate(QAction::Trigger);
    return true;
}

bool HotkeyListenerQAction::Pressed()
{
    return false;
}

bool HotkeyListenerQAction::Released()
{
    return false;
}

void HotkeyListenerQAction::HotkeyChanged(const std::string&, const std::string& newList)
{
    m_updating = true;
    m_sequences = ParseKeyList(newList);
    if (m_action && !m_sequences.isEmpty())
        m_action->setShortcuts(m_sequences);
    m_updating = false;
}

void HotkeyListenerQAction::UpdateTooltip()
{
    const std::string list = FormatKeyList(m_sequences);
    HotkeyChanged(list, list);
}

void HotkeyListenerQAction::ActionTextChanged()
{
    // Only the living action emits changed(), so it is there.
    if (m_updating || m_sequences.isEmpty() || m_action->shortcuts() == m_sequences)
        return;
    // The sequences go out as text and are parsed back, since HotkeyChanged takes only text; it
    // ignores the old list, so an empty one will do.
    HotkeyChanged(std::string(), FormatKeyList(m_sequences));
}

} // namespace Gui
} // namespace Ordane
