#pragma once

#include <string>

#include "Sdk/Keystone/CoreException.h"
#include "Sdk/Keystone/PropertyTypes.h"

namespace Ordane {
namespace Core {

// Misuse of an Ordane::Core::Property; the tags say which node and which call.
class PropertyException : public virtual CoreException {
public:
    typedef boost::error_info<struct TagPropertyNameTag, std::string> TagPropertyName;
    typedef boost::error_info<struct TagPropertyTypeTag, Ordane::PropertyTypes> TagPropertyType;
    typedef boost::error_info<struct TagMethodNameTag, std::string> TagMethodName;
};

} // namespace Core
} // namespace Ordane
