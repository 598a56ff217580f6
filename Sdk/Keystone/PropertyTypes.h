#pragma once

namespace Ordane {

// Kind of value an Ordane::Core::Property holds. The numbers are stored in exception tags and logs.
enum PropertyTypes {
    ptNone = 0,      // no value: a default-built node or a missing child
    ptBool = 1,
    ptInt64 = 2,
    ptDouble = 3,
    ptString = 4,    // any bytes
    ptRatio = 5,     // numerator and denominator, 64-bit each
    ptContainer = 6  // named children, reached by name and by index, in insertion order
};

} // namespace Ordane
