#include "Sdk/Paneline/ILinksManager.h"

namespace Ordane {
namespace Gui {

// Out of line, so that the interface's type information lives in this library alone.
ILinksManager::~ILinksManager() = default;

} // namespace Gui
} // namespace Ordane
