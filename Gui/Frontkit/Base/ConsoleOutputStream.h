#pragma once

#include <cstdio>

#include <QString>
#include <QTextStream>

// A text stream over a C output stream (standard output or error), opened write-only.
class ConsoleOutputStream : public QTextStream {
public:
    explicit ConsoleOutputStream(FILE* stream);

    // QTextStream's other insertions stay at hand.
    using QTextStream::operator<<;
    // Writes the text as QTextStream does; returns this stream, so that insertions chain.
    ConsoleOutputStream& operator<<(const QString& text);
};
