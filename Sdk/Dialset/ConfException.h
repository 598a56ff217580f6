#pragma once

#include "Sdk/Keystone/Exception.h"

namespace Ordane {
namespace Conf {

// Base of the configuration layer's exceptions: presets, format and codec tables.
class ConfException : public virtual Ordane::Exception {
};

} // namespace Conf
} // namespace Ordane
