#pragma once

// Drives a QAbstractButton from its hotkey: presses, releases and triggers of the enabled button make it emit
// pressed(), released() and clicked() without changing its pressed look, a trigger toggles a checkable button,
// and the button's tooltip ends with the key texts in parentheses. The button is not owned; once it is gone the
// listener does nothing. GUI thread only.

#include <string>

#include <QObject>
#include <QPointer>

#include "Gui/Frontkit/Hotkeys/IHotkeyListener.h"
#include "Sdk/Keystone/RefCounted.h"

class QAbstractButton;

namespace Ordane {
namespace Gui {

class HotkeyListenerQButton : public QObject, public IHotkeyListener, public Ordane::RefCounted
{
    Q_OBJECT
    Q_INTERFACES(Ordane::Gui::IHotkeyListener)

public:
    // Throws std::logic_error when it cannot reach the button's signals (a null button).
    explicit HotkeyListenerQButton(QAbstractButton* button);

    // A disabled button answers false to these three and emits nothing.
    // Emits triggered(), then toggles a checkable button; true.
    bool Triggered() override;
    // Emit pressed() or released(); true.
    bool Pressed() override;
    bool Released() override;
    // The tooltip loses its old key texts (everything from " (" to the last ")") and gets the new list's, in
    // native form.
    void HotkeyChanged(const std::string& oldList, const std::string& newList) override;
    // Applies the last list again, for a tooltip that a retranslation has reset.
    void UpdateTooltip() override;

signals:
    // Connected to the button's signals of the same names; triggered() to its clicked().
    void pressed();
    void released();
    void triggered();

protected:
    ~HotkeyListenerQButton() override;

private:
    bool IsButtonEnabled() const;

    QPointer<QAbstractButton> m_button;
    // The list last received.
    std::string m_hotkeyList;
};

} // namespace Gui
} // namespace Ordane
