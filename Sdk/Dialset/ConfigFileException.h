#pragma once

#include "Sdk/Dialset/ConfException.h"

namespace Ordane {
namespace Conf {

// A customization file that cannot be opened or read.
class ConfigFileException : public virtual ConfException {
};

} // namespace Conf
} // namespace Ordane
