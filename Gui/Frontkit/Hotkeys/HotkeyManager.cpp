/*
 * Turns watched key events into listener calls by way of two tables: m_sequences leads from a key
 * text to an action id, m_listeners from the id to its listeners. A key event runs from
 * eventFilter through HandleKeyEvent, which uses m_current to tell a first press from a repeat, to
 * Dispatch. Calls that edit bindings read the old list, change m_sequences and then tell the
 * action's listeners both lists. An id needs a listener first, so AddAction comes before
 * AddSequence.
 */
#include "Gui/Frontkit/Hotkeys/HotkeyManager.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyCombination>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/StringConversions.h"
#include "Gui/Frontkit/Hotkeys/HotkeyListenerQAction.h"
#include "Gui/Frontkit/Hotkeys/HotkeyListenerQButton.h"
#include "Gui/Frontkit/Hotkeys/HotkeyTexts.h"

namespace Ordane {
namespace Gui {

namespace {

// Posted on a language change, so that the tooltips are refreshed after the widgets have retranslated.
const QEvent::Type UPDATE_TOOLTIPS_EVENT = static_cast<QEvent::Type>(1042);

QString PortableText(const QKeySequence& sequence)
{
    return sequence.toString(QKeySequence::PortableText);
}

// The key text of one part of a sequence list; empty for an empty or unreadable part.
QString KeyTextOfPart(const QString& part)
{
    // A standard key is matched by the whole part and gives the platform's first binding for it,
    // such as Ctrl+Z for "&Undo" on Windows.
    static const std::pair<const char*, QKeySequence::StandardKey> standardKeys[] = {
        {"&Undo", QKeySequence::Undo}, {"&Redo", QKeySequence::Redo}, {"&Delete", QKeySequence::Delete}};
    for (const auto& standard : standardKeys) {
        if (part == QLatin1String(standard.first))
            return PortableText(QKeySequence(standard.second));
    }
    // Parsing and writing again settles the spelling: "ctrl+p" becomes "Ctrl+P", the form
    // KeyTextOfEvent produces, so both find the same map entry.
    return PortableText(QKeySequence::fromString(part, QKeySequence::PortableText));
}

} // namespace

HotkeyManager::HotkeyManager(QWidget*)
{
}

HotkeyManager::~HotkeyManager() = default;

bool HotkeyManager::AddAction(const std::string& actionId, boost::intrusive_ptr<IHotkeyListener> listener,
                              const std::string& name)
{
    if (!listener)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Hotkey listener is NULL")));
    const QString id = Utf8ToQString(actionId);
    // Before the id's other listeners: the newest is asked first.
    m_listeners.emplace_hint(m_listeners.lower_bound(id), id, std::move(listener));
    m_names[id] = Utf8ToQString(name);
    return true;
}

bool HotkeyManager::ResetAction(const std::string& actionId)
{
    const QString id = Utf8ToQString(actionId);
    if (!HasAction(id))
        return false;
    const std::string oldList = GetSequencesAsString(actionId);
    for (auto binding = m_sequences.begin(); binding != m_sequences.end();)
        binding = binding->second == id ? m_sequences.erase(binding) : std::next(binding);
    NotifyHotkeyChanged(id, oldList, std::string());
    return true;
}

bool HotkeyManager::RemoveAction(const std::string& actionId)
{
    return m_listeners.erase(Utf8ToQString(actionId)) > 0;
}

bool HotkeyManager::AddSequence(const std::string& actionId, const std::string& sequences)
{
    const QString id = Utf8ToQString(actionId);
    if (!HasAction(id))
        return false;
    const std::string oldList = GetSequencesAsString(actionId);
    for (const QString& part : Utf8ToQString(sequences).split(';')) {
        const QString keyText = KeyTextOfPart(part);
        if (!keyText.isEmpty())
            m_sequences[keyText] = id;
    }
    // The new list is read back from the map, so it holds earlier bindings too and is sorted:
    // adding "Space;Ctrl+P;F5" to an unbound action reports "Ctrl+P;F5;Space".
    NotifyHotkeyChanged(id, oldList, GetSequencesAsString(actionId));
    return true;
}

bool HotkeyManager::RemoveSequence(const std::string& sequence)
{
    const QString keyText = PortableText(QKeySequence(Utf8ToQString(sequence)));
    if (keyText.isEmpty())
        return false;
    const auto binding = m_sequences.find(keyText);
    if (binding == m_sequences.end())
        return true;
    // Copied because the erase below destroys the entry that holds the id, and the notification
    // still needs it.
    const QString id = binding->second;
    const std::string actionId = QStringToUtf8(id);
    const std::string oldList = GetSequencesAsString(actionId);
    m_sequences.erase(binding);
    NotifyHotkeyChanged(id, oldList, GetSequencesAsString(actionId));
    return true;
}

std::list<std::string> HotkeyManager::GetSequences(const std::string& actionId) const
{
    std::list<std::string> keyTexts;
    const QString id = Utf8ToQString(actionId);
    // Key texts left behind by RemoveAction stay out of the answer until the id has a listener
    // again.
    if (!HasAction(id))
        return keyTexts;
    // The table is keyed by key text, so finding one action's keys takes a walk over all bindings;
    // the map's order makes the result ascending.
    for (const auto& binding : m_sequences) {
        if (binding.second == id)
            keyTexts.push_back(QStringToUtf8(binding.first));
    }
    return keyTexts;
}

std::string HotkeyManager::GetSequencesAsString(const std::string& actionId) const
{
    QStringList keyTexts;
    for (const std::string& keyText : GetSequences(actionId))
        keyTexts << Utf8ToQString(keyText);
    return QStringToUtf8(keyTexts.join(';'));
}

Core::Property HotkeyManager::GetHotkeys() const
{
    Core::Property table("Hotkeys");
    table.SetArrayType();
    // An action with several listeners is met once per listener and keeps one child.
    for (const auto& entry : m_listeners) {
        const std::string actionId = QStringToUtf8(entry.first);
        table.SetChildT<std::string>(actionId, GetSequencesAsString(actionId));
    }
    return table;
}

void HotkeyManager::SetHotkeys(const Core::Property& table, bool append)
{
    // The order of the children counts: if "Play" and then "Stop" both list F5, AddSequence moves
    // it and "Stop" ends up with it.
    for (std::size_t i = 0; i < table.Count(); ++i) {
        const Core::Property& child = table[i];
        const std::string sequences = child.GetString();
        if (sequences.empty())
            continue;
        // Without append, listeners hear two changes: from the old list to an empty one, then to
        // the new one.
        if (!append)
            ResetAction(child.GetName());
        AddSequence(child.GetName(), sequences);
    }
}

std::string HotkeyManager::GetActionName(const std::string& actionId) const
{
    const QString id = Utf8ToQString(actionId);
    if (!HasAction(id))
        return std::string();
    const auto name = m_names.find(id);
    return name == m_names.end() ? actionId : QStringToUtf8(name->second);
}

void HotkeyManager::InitHotkeysFromQWidget(QWidget* root)
{
    if (!root)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Root widget is NULL")));
    // Buttons go first, so where a button and an action share an id, the action's listener is the
    // newer one and is asked first.
    CreateHotkeys<HotkeyListenerQButton, QAbstractButton>(root);
    CreateHotkeys<HotkeyListenerQAction, QAction>(root);
}

void HotkeyManager::Enable(bool enable)
{
    m_enabled = enable;
}

bool HotkeyManager::eventFilter(QObject* watched, QEvent* event)
{
    // Nothing may leave an event handler: the event loop cannot handle it.
    try {
        // postEvent takes ownership of the new event, which comes back through this filter because
        // it is addressed to the same object.
        if (event->type() == QEvent::LanguageChange)
            QCoreApplication::postEvent(watched, new QEvent(UPDATE_TOOLTIPS_EVENT), Qt::NormalEventPriority);
        else if (event->type() == UPDATE_TOOLTIPS_EVENT)
            UpdateTooltips();
        return HandleKeyEvent(event);
    } catch (...) {
        LOG(ERROR) << "Failed to handle a hotkey event [" << boost::current_exception_diagnostic_information()
                   << "].";
        return false;
    }
}

HotkeyManager::ListenerList HotkeyManager::ListenersOf(const QString& actionId) const
{
    ListenerList listeners;
    const auto range = m_listeners.equal_range(actionId);
    for (auto entry = range.first; entry != range.second; ++entry)
        listeners.push_back(entry->second);
    return listeners;
}

bool HotkeyManager::HasAction(const QString& actionId) const
{
    return m_listeners.find(actionId) != m_listeners.end();
}

void HotkeyManager::NotifyHotkeyChanged(const QString& actionId, const std::string& oldList,
                                        const std::string& newList)
{
    for (const auto& listener : ListenersOf(actionId))
        listener->HotkeyChanged(oldList, newList);
}

void HotkeyManager::CreateHotkey(const std::string& actionId, const std::string& hotkey,
                                 const boost::intrusive_ptr<IHotkeyListener>& listener, const std::string& name)
{
    AddAction(actionId, listener, name);
    // With no hotkey of its own, the new listener still has to learn the id's keys, and binding
    // them again is what tells it. If "Play" holds Ctrl+P and F5, a second button for "Play" gets
    // "Ctrl+P;F5" through HotkeyChanged.
    const std::string sequences = hotkey.empty() ? GetSequencesAsString(actionId) : hotkey;
    if (!sequences.empty())
        AddSequence(actionId, sequences);
}

template <class Listener, class Target>
void HotkeyManager::CreateHotkeys(QWidget* root)
{
    for (Target* target : root->findChildren<Target*>()) {
        const std::string actionId = QStringToUtf8(target->property("actionId").toString());
        if (actionId.empty())
            continue;
        const boost::intrusive_ptr<IHotkeyListener> listener(new Listener(target));
        CreateHotkey(actionId, QStringToUtf8(target->property("hotkey").toString()), listener,
                     QStringToUtf8(target->property("name").toString()));
    }
}

// With Ctrl+P bound, the first press finds m_current empty, calls Pressed and Triggered and is
// consumed; a repeat equals m_current and only triggers. Letting go of P gives Released. If Ctrl
// goes up first, its key text differs from the held one, so Released is sent at once, and the
// later release of P matches nothing and passes on to the widget.
bool HotkeyManager::HandleKeyEvent(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    if (!m_enabled)
        return true;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const QString keyText = KeyTextOfEvent(*keyEvent);
    if (!m_current.isEmpty() && m_current != keyText) {
        // Another key event ends the hold. A copy: the release clears m_current.
        const QString held = m_current;
        ReleaseSequence(held);
    }
    bool consumed = false;
    if (type == QEvent::KeyRelease) {
        // A release sent as part of auto-repeat does not end the hold; without this test a held
        // key would be pressed anew with each repeat.
        consumed = !keyEvent->isAutoRepeat() && keyText == m_current && ReleaseSequence(keyText);
    } else {
        // An auto-repeat of the held key triggers again but is not consumed.
        const bool pressed = keyText != m_current && PressSequence(keyText);
        // Looked up again after Pressed: a listener that unbinds the key there makes this false,
        // and the event goes on to the widget.
        const bool triggered = TriggerSequence(keyText);
        consumed = pressed && triggered;
    }
    // The filter's true stops delivery to the watched object; the accepted state keeps Qt from
    // offering the key to parent widgets.
    if (consumed)
        keyEvent->accept();
    return consumed;
}

bool HotkeyManager::PressSequence(const QString& keyText)
{
    if (m_sequences.find(keyText) == m_sequences.end())
        return false;
    // Set before the listeners run, so that a repeat arriving in an event loop they start counts
    // as held and not as another first press.
    m_current = keyText;
    return Dispatch(keyText, &IHotkeyListener::Pressed);
}

bool HotkeyManager::TriggerSequence(const QString& keyText)
{
    return Dispatch(keyText, &IHotkeyListener::Triggered);
}

bool HotkeyManager::ReleaseSequence(const QString& keyText)
{
    // Also when the held key text was unbound meanwhile: a stale one would keep the next press of that key from
    // counting as a first press.
    m_current.clear();
    return Dispatch(keyText, &IHotkeyListener::Released);
}

bool HotkeyManager::Dispatch(const QString& keyText, bool (IHotkeyListener::*call)())
{
    const auto binding = m_sequences.find(keyText);
    if (binding == m_sequences.end())
        return false;
    for (const auto& listener : ListenersOf(binding->second)) {
        if (((*listener).*call)())
            break;
    }
    // True even when each listener answered false, so the first press of a disabled button's key
    // is still consumed.
    return true;
}

void HotkeyManager::UpdateTooltips()
{
    const Listeners listeners = m_listeners;
    for (const auto& entry : listeners)
        entry.second->UpdateTooltip();
}

} // namespace Gui
} // namespace Ordane
