/*
 * Wraps a C stream as a write-only QTextStream whose QString insertion returns the derived type.
 */
#include "Gui/Frontkit/Base/ConsoleOutputStream.h"

#include <QIODevice>

ConsoleOutputStream::ConsoleOutputStream(FILE* stream) : QTextStream(stream, QIODevice::WriteOnly)
{
}

ConsoleOutputStream& ConsoleOutputStream::operator<<(const QString& text)
{
    // Qualified to reach the base operator; unqualified, this overload would call itself without
    // end.
    QTextStream::operator<<(text);
    return *this;
}
