#pragma once

// The forms of Ordane::AddStack compiled once into libFrontkit, for its own throw sites and for its callers.

#include <stdexcept>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Keystone/MethodIsNotApplicable.h"

namespace Ordane {

extern template const std::logic_error AddStack<std::logic_error>(const std::logic_error&);
extern template const std::invalid_argument AddStack<std::invalid_argument>(const std::invalid_argument&);
extern template const Exception& AddStack<Exception>(const Exception&);
extern template const Core::MethodIsNotApplicable& AddStack<Core::MethodIsNotApplicable>(
    const Core::MethodIsNotApplicable&);

} // namespace Ordane
