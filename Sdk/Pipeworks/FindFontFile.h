#pragma once

#include <string>

namespace Ordane {
namespace Proc {

// The file of the font that fontconfig's current configuration (the one the font set-up made) matches best to the
// family, bold and italic; an empty family takes the configuration's default face. Throws
// Ordane::Core::IOException when the configuration holds no font at all.
std::string FindFontFile(const std::string& family, bool bold, bool italic);

} // namespace Proc
} // namespace Ordane
