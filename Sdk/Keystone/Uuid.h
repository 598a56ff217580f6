#pragma once

#include <string>

namespace Ordane {
namespace Core {

// A new random (version 4) UUID in its 36-character lower-case text form. Safe on any thread.
std::string GenerateStringUuid();

} // namespace Core
} // namespace Ordane
