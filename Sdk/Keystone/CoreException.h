#pragma once

#include "Sdk/Keystone/Exception.h"

namespace Ordane {
namespace Core {

// Base of the core helpers' exceptions.
class CoreException : public virtual Ordane::Exception {
};

} // namespace Core
} // namespace Ordane
