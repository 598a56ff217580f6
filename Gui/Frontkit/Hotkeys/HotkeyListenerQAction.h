#pragma once

// Drives a QAction from its hotkey: a trigger activates the enabled action, and the action's shortcuts are kept
// equal to the hotkey's key sequences (a shortcut that other code sets is replaced at once). Presses and releases
// are left to other listeners. The action is not owned; once it is gone the listener does nothing. GUI thread only.

#include <string>

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPointer>

#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"
#include "Sdk/Keystone/RefCounted.h"

class QAction;

namespace Ordane {
namespace Gui {

class HotkeyListenerQAction : public QObject, public IHotkeyListener, public Ordane::RefCounted
{
    Q_OBJECT
    Q_INTERFACES(Ordane::Gui::IHotkeyListener)

public:
    // Throws std::logic_error when it cannot follow the action's changes (a null action).
    explicit HotkeyListenerQAction(QAction* action);

    // A disabled action: false. Else the action is triggered; true.
    bool Triggered() override;
    // False: an action has nothing to press or release.
    bool Pressed() override;
    bool Released() override;
    // The new list's sequences become the action's shortcuts; an empty list leaves the shortcuts it had.
    void HotkeyChanged(const std::string& oldList, const std::string& newList) override;
    // Applies the sequences again.
    void UpdateTooltip() override;

protected:
    ~HotkeyListenerQAction() override;

protected slots:
    // Puts the hotkey back when the action's shortcuts no longer show it.
    void ActionTextChanged();

private:
    QPointer<QAction> m_action;
    // The sequences of the list last received.
    QList<QKeySequence> m_sequences;
    // Set only while HotkeyChanged sets the shortcuts, whose change notice must not start it again.
    bool m_updating = false;
};

} // namespace Gui
} // namespace Ordane
