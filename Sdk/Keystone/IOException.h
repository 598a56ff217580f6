#pragma once

#include "Sdk/Keystone/CoreException.h"

namespace Ordane {
namespace Core {

// Data input and output failures: unreadable files, malformed serialized text.
class IOException : public virtual CoreException {
};

} // namespace Core
} // namespace Ordane
