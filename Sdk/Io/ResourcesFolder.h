#pragma once

#include <string>

namespace Ordane {
namespace Core {

// A process-wide stand-in for the program's resources folder (<prefix>/share/reelforge), so that a test can start
// the program on a tree of its own. Empty, the default, means none. Both sides of the interface read it: the
// framework's resources path and the engine's preset paths. Safe on any thread.
void SetResourcesFolderOverride(const std::string& folder);
std::string GetResourcesFolderOverride();

} // namespace Core
} // namespace Ordane
