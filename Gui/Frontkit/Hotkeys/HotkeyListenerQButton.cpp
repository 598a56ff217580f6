#include "Gui/Frontkit/Hotkeys/HotkeyListenerQButton.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include <QAbstractButton>
#include <QKeySequence>
#include <QRegularExpression>
#include <QString>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Hotkeys/HotkeyTexts.h"

namespace Ordane {
namespace Gui {

namespace {

// The key-text suffix of a tooltip. Greedy, so it runs to the last ")"; a tooltip's own part in parentheses after
// a blank goes with it.
const QRegularExpression& KeySuffix()
{
    static const QRegularExpression suffix(" [(].*[)]", QRegularExpression::DotMatchesEverythingOption);
    return suffix;
}

} // namespace

HotkeyListenerQButton::HotkeyListenerQButton(QAbstractButton* button)
    : m_button(button)
{
    // Signal to signal: the button reports the hotkey as its own press, release or click. By name, because only
    // the name reaches the argument-less form of clicked(bool).
    if (!connect(this, SIGNAL(pressed()), button, SIGNAL(pressed()))
        || !connect(this, SIGNAL(released()), button, SIGNAL(released()))
        || !connect(this, SIGNAL(triggered()), button, SIGNAL(clicked())))
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Failed to connect signal and slot")));
}

HotkeyListenerQButton::~HotkeyListenerQButton() = default;

bool HotkeyListenerQButton::Triggered()
{
    if (!IsButtonEnabled())
        return false;
    emit triggered();
    // clicked() may have led to the button's removal.
    if (m_button && m_button->isCheckable())
        m_button->setChecked(!m_button->isChecked());
    return true;
}

bool HotkeyListenerQButton::Pressed()
{
    if (!IsButtonEnabled())
        return false;
    emit pressed();
    return true;
}

bool HotkeyListenerQButton::Released()
{
    if (!IsButtonEnabled())
        return false;
    emit released();
    return true;
}

void HotkeyListenerQButton::HotkeyChanged(const std::string&, const std::string& newList)
{
    m_hotkeyList = newList;
    if (!m_button)
        return;
    const QString keys = QKeySequence::listToString(ParseKeyList(newList), QKeySequence::NativeText);
    QString tooltip = m_button->toolTip().remove(KeySuffix());
    if (!keys.isEmpty())
        tooltip += " (" + keys + ")";
    m_button->setToolTip(tooltip);
}

void HotkeyListenerQButton::UpdateTooltip()
{
    HotkeyChanged(m_hotkeyList, m_hotkeyList);
}

bool HotkeyListenerQButton::IsButtonEnabled() const
{
    return m_button && m_button->isEnabled();
}

} // namespace Gui
} // namespace Ordane
