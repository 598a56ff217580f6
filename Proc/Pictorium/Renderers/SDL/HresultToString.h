#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// The name of a DevResults value, for the window renderer's diagnostics.
std::string HresultToString(int result);

} // namespace Proc
} // namespace Ordane
