#pragma once

#include <QTextStream>

#include "Gui/Frontkit/Base/ConsoleOutputStream.h"

// Text streams over standard input, output and error for console programs built on the library. Make one per
// process; while it lives qinPtr, qoutPtr and qerrPtr point at its streams, and they are null otherwise. The
// pointers are plain values: set them up before other threads start.
class QtStdStreamsInitializer {
public:
    QtStdStreamsInitializer();
    ~QtStdStreamsInitializer();

    QtStdStreamsInitializer(const QtStdStreamsInitializer&) = delete;
    QtStdStreamsInitializer& operator=(const QtStdStreamsInitializer&) = delete;

private:
    QTextStream m_in;
    ConsoleOutputStream m_out;
    ConsoleOutputStream m_err;
};

extern QTextStream* qinPtr;
extern ConsoleOutputStream* qoutPtr;
extern ConsoleOutputStream* qerrPtr;
