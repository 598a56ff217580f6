#pragma once

#include "Sdk/Dialset/ConfException.h"

namespace Ordane {
namespace Conf {

// A preset that breaks the preset layout (IPreset.h), or an operation a preset cannot take.
class PresetException : public virtual ConfException {
};

} // namespace Conf
} // namespace Ordane
