#pragma once

#include <string>

namespace Ordane {
namespace Frontdoor {

// Makes a fontconfig configuration read from that fonts.conf (UTF-8 path), its fonts listed, the process's current
// one: every later look-up through fontconfig's current configuration finds the fonts it names. Runs to its end on
// the calling thread, which may be a thread of its own, and never throws: a file that cannot be read or parsed is
// logged as a WARNING and leaves the current configuration as it was.
void FontsSetup(const std::string& path);

} // namespace Frontdoor
} // namespace Ordane
