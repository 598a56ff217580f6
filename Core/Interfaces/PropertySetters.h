#pragma once

// Member templates of Ordane::Core::Property, compiled into every library that uses them.

#include "Sdk/Keystone/Property.h"

namespace Ordane {
namespace Core {

template <class T>
Property& Property::SetChildT(const std::string& name, const T& value)
{
    if (GetType() != ptContainer)
        ThrowNotApplicable("SetChildT");
    if (Property* child = FindChild(name)) {
        *child = value;
        return *child;
    }
    return CreateChildT(name, value);
}

template <class T>
Property& Property::CreateChildT(const std::string& name, const T& value)
{
    if (GetType() != ptContainer)
        ThrowNotApplicable("CreateChildT");
    return Add(Property(name, value));
}

} // namespace Core
} // namespace Ordane
