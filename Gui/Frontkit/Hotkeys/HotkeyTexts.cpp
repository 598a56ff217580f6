/*
 * Keeps one spelling for key texts, so that a pressed key can be looked up among bindings that
 * were read from text.
 */
#include "Gui/Frontkit/Hotkeys/HotkeyTexts.h"

#include <QKeyEvent>
#include <QStringList>

#include "Gui/Frontkit/Base/StringConversions.h"

namespace Ordane {
namespace Gui {

QList<QKeySequence> ParseKeyList(const std::string& list)
{
    QList<QKeySequence> sequences;
    for (const QString& part : Utf8ToQString(list).split(';', Qt::SkipEmptyParts)) {
        const QKeySequence sequence(part);
        // An unreadable text gives Qt::Key_unknown, whose text is empty.
        if (!sequence.toString(QKeySequence::PortableText).isEmpty())
            sequences << sequence;
    }
    return sequences;
}

std::string FormatKeyList(const QList<QKeySequence>& sequences)
{
    QStringList texts;
    for (const QKeySequence& sequence : sequences)
        texts << sequence.toString(QKeySequence::PortableText);
    return QStringToUtf8(texts.join(';'));
}

QString KeyTextOfEvent(const QKeyEvent& event)
{
    // Alt with Return gives "Alt+Enter", the same text as Alt with Enter.
    const Qt::Key key = event.key() == Qt::Key_Return ? Qt::Key_Enter : static_cast<Qt::Key>(event.key());
    Qt::KeyboardModifiers modifiers = event.modifiers();
    // With the flag left in, keypad 7 would read "Num+7" and miss a binding to "7".
    modifiers.setFlag(Qt::KeypadModifier, false);
    return QKeySequence(QKeyCombination(modifiers, key)).toString(QKeySequence::PortableText);
}

} // namespace Gui
} // namespace Ordane
