/*
 * Converts between a ";"-separated UTF-8 list of key texts and key sequences; what ParseKeyList
 * accepts, FormatKeyList writes back in portable form.
 */
#include "Gui/Frontkit/HotkeyTexts.h"

#include <QString>
#include <QStringList>

#include "Gui/Frontkit/StringConversions.h"

namespace Ordane {
namespace Gui {

QList<QKeySequence> ParseKeyList(const std::string& list)
{
    QList<QKeySequence> sequences;
    // "Ctrl+A;;Ctrl+B" gives two sequences, so a position in the result need not match the
    // position in the text.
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

} // namespace Gui
} // namespace Ordane
