#pragma once

#include "Sdk/Keystone/PropertyException.h"

namespace Ordane {
namespace Core {

// A call that the node's type does not allow, such as adding a child to a scalar.
class MethodIsNotApplicable : public PropertyException {
};

} // namespace Core
} // namespace Ordane
