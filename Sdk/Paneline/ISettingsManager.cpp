#include "Sdk/Paneline/ISettingsManager.h"

namespace Ordane {
namespace Gui {

// Out of line, so that the interface's type information lives in this library alone.
ISettingsManager::~ISettingsManager() = default;

} // namespace Gui
} // namespace Ordane
