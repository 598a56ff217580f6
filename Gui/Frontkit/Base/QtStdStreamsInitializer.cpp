#include "Gui/Frontkit/Base/QtStdStreamsInitializer.h"

#include <cstdio>

QTextStream* qinPtr = nullptr;
ConsoleOutputStream* qoutPtr = nullptr;
ConsoleOutputStream* qerrPtr = nullptr;

QtStdStreamsInitializer::QtStdStreamsInitializer() : m_in(stdin), m_out(stdout), m_err(stderr)
{
    qinPtr = &m_in;
    qoutPtr = &m_out;
    qerrPtr = &m_err;
}

// The pointers go first, so that nothing reaches a stream on its way out; the members then go in reverse order:
// error, output, input.
QtStdStreamsInitializer::~QtStdStreamsInitializer()
{
    qinPtr = nullptr;
    qoutPtr = nullptr;
    qerrPtr = nullptr;
}
