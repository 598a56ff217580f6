#pragma once

#include "Sdk/Keystone/Exception.h"

namespace Ordane {
namespace Conf {

// A customization file that cannot be opened or read. Startwise does not build on Dialset, so this is an
// Ordane::Exception rather than one of Dialset's ConfException family.
class ConfigFileException : public virtual Ordane::Exception {
};

} // namespace Conf
} // namespace Ordane
