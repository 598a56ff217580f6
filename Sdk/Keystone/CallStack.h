#pragma once

#include <string>

namespace Ordane {

// The caller's call stack as readable text, one frame a line, innermost first.
std::string GetCallStack();

} // namespace Ordane
