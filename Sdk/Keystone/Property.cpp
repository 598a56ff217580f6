/*
 * Implements a named tree node whose value is one std::variant, so the alternative it holds is
 * also the node's type. The getters switch on that type and convert or throw; assignment swaps the
 * alternative and keeps the name. Const look-ups answer a shared empty node when they find
 * nothing, while Add and SetChild go through ContainerFor and writes by index through
 * ChildrenInRange, which throw instead. Children live by value in a vector, so adding or removing
 * one can invalidate references and pointers to its siblings.
 */
#include "Sdk/Keystone/Property.h"

#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Sdk/Keystone/CallStack.h"
#include "Sdk/Keystone/MethodIsNotApplicable.h"

namespace Ordane {
namespace Core {

namespace {

// The answer of every look-up that finds nothing; never written to.
const Property& EmptyProperty()
{
    // One shared instance for the whole program, so look-ups can return a reference to it. Its own
    // look-ups end here too, which lets a chain such as node["a"]["b"] work when "a" is missing.
    static const Property empty;
    return empty;
}

} // namespace

Property::Property() = default;

// The explicit Children() makes this a ptContainer with no children; without it the node would be
// ptNone.
Property::Property(const std::string& name) : m_name(name), m_value(Children())
{
}

Property::Property(const std::string& name, const std::string& value) : m_name(name), m_value(value)
{
}

// Needed beside the std::string overload: without it a literal would become a bool, since overload
// resolution prefers that built-in conversion to constructing a std::string.
Property::Property(const std::string& name, const char* value) : m_name(name), m_value(std::string(value))
{
}

Property::Property(const std::string& name, bool value) : m_name(name), m_value(value)
{
}

Property::Property(const std::string& name, double value) : m_name(name), m_value(value)
{
}

Property::Property(const std::string& name, const Ratio& value) : m_name(name), m_value(value)
{
}

PropertyTypes Property::GetType() const
{
    return static_cast<PropertyTypes>(m_value.index());
}

bool Property::GetBool() const
{
    // ThrowNotApplicable is [[noreturn]], so the default branch needs no return value, here and in
    // the other getters.
    switch (GetType()) {
    case ptNone: return false;
    case ptBool: return std::get<bool>(m_value);
    case ptInt64: return std::get<long long>(m_value) != 0;
    case ptDouble: return std::get<double>(m_value) != 0.0;
    default: ThrowNotApplicable("GetBool");
    }
}

long long Property::GetInt64() const
{
    switch (GetType()) {
    case ptNone: return 0;
    case ptBool: return std::get<bool>(m_value) ? 1 : 0;
    case ptInt64: return std::get<long long>(m_value);
    // The cast drops the fraction: 2.9 reads as 2 and -2.9 as -2.
    case ptDouble: return static_cast<long long>(std::get<double>(m_value));
    default: ThrowNotApplicable("GetInt64");
    }
}

double Property::GetDouble() const
{
    switch (GetType()) {
    case ptNone: return 0.0;
    case ptBool: return std::get<bool>(m_value) ? 1.0 : 0.0;
    case ptInt64: return static_cast<double>(std::get<long long>(m_value));
    case ptDouble: return std::get<double>(m_value);
    default: ThrowNotApplicable("GetDouble");
    }
}

std::string Property::GetString() const
{
    switch (GetType()) {
    case ptNone: return std::string();
    case ptString: return std::get<std::string>(m_value);
    default: ThrowNotApplicable("GetString");
    }
}

Ratio Property::GetRatio() const
{
    switch (GetType()) {
    case ptNone: return Ratio();
    case ptRatio: return std::get<Ratio>(m_value);
    default: ThrowNotApplicable("GetRatio");
    }
}

Property& Property::operator=(const std::string& value)
{
    m_value = value;
    return *this;
}

Property& Property::operator=(const char* value)
{
    m_value = std::string(value);
    return *this;
}

Property& Property::operator=(bool value)
{
    m_value = value;
    return *this;
}

Property& Property::operator=(double value)
{
    m_value = value;
    return *this;
}

Property& Property::operator=(const Ratio& value)
{
    m_value = value;
    return *this;
}

void Property::SetArrayType()
{
    // A scalar loses its value here, whereas ContainerFor throws on one.
    if (GetType() != ptContainer)
        m_value = Children();
}

std::size_t Property::Count() const
{
    const Children* children = std::get_if<Children>(&m_value);
    return children ? children->size() : 0;
}

bool Property::ChildExists(const std::string& name) const
{
    return FindChild(name) != nullptr;
}

const Property* Property::FindChild(const std::string& name) const
{
    if (const Children* children = std::get_if<Children>(&m_value)) {
        for (const Property& child : *children) {
            if (child.m_name == name)
                return &child;
        }
    }
    return nullptr;
}

Property* Property::FindChild(const std::string& name)
{
    // Casting const away is allowed because *this is not const here; the search itself stays in
    // one place.
    return const_cast<Property*>(static_cast<const Property&>(*this).FindChild(name));
}

const Property& Property::operator[](const std::string& name) const
{
    const Property* child = FindChild(name);
    return child ? *child : EmptyProperty();
}

const Property& Property::operator[](std::size_t index) const
{
    const Children* children = std::get_if<Children>(&m_value);
    // A null pointer means the node is no container, which is answered like an index past the end.
    return children && index < children->size() ? (*children)[index] : EmptyProperty();
}

Property::Children& Property::ChildrenInRange(std::size_t index)
{
    Children* children = std::get_if<Children>(&m_value);
    // A node that is no container fails here as well, with std::out_of_range rather than
    // MethodIsNotApplicable.
    if (!children || index >= children->size()) {
        // AddStack lives a floor above Keystone; the stack follows the message as it writes it for standard errors.
        BOOST_THROW_EXCEPTION(std::out_of_range("Property child index out of range [" + m_name + "] ["
                                                + std::to_string(index) + "]\n" + GetCallStack()));
    }
    return *children;
}

Property& Property::GetChild(std::size_t index)
{
    return ChildrenInRange(index)[index];
}

Property::Children& Property::ContainerFor(const char* method)
{
    // Only a ptNone node is converted, as it has no value to lose; a scalar throws under the
    // calling method's name.
    if (GetType() == ptNone)
        m_value = Children();
    if (Children* children = std::get_if<Children>(&m_value))
        return *children;
    ThrowNotApplicable(method);
}

Property& Property::Add(const Property& child)
{
    Children& children = ContainerFor("Add");
    children.push_back(child);
    return children.back();
}

Property& Property::SetChild(const std::string& name)
{
    Children& children = ContainerFor("SetChild");
    // An existing child is returned unchanged, even when it is a scalar and not a container.
    if (Property* existing = FindChild(name))
        return *existing;
    children.push_back(Property(name));
    return children.back();
}

bool Property::RemoveChild(const std::string& name)
{
    if (Children* children = std::get_if<Children>(&m_value)) {
        for (auto it = children->begin(); it != children->end(); ++it) {
            if (it->m_name == name) {
                children->erase(it);
                // Leaving at once matters: erase invalidates the iterator, and later children of
                // the same name must stay.
                return true;
            }
        }
    }
    return false;
}

void Property::RemoveChild(std::size_t index)
{
    Children& children = ChildrenInRange(index);
    children.erase(children.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Property::operator==(const Property& other) const
{
    // The variants must hold the same alternative, so int64 1 and double 1.0 differ. Containers
    // compare child by child through this same operator, and a NaN makes a node unequal even to
    // its own copy.
    return m_name == other.m_name && m_value == other.m_value;
}

void Property::ThrowNotApplicable(const char* method) const
{
    BOOST_THROW_EXCEPTION(MethodIsNotApplicable()
                          << TagDescription(std::string("Property method is not applicable to its type [") + method
                                            + "] [" + m_name + "] [" + std::to_string(GetType()) + "]")
                          << PropertyException::TagPropertyName(m_name)
                          << PropertyException::TagPropertyType(GetType())
                          << PropertyException::TagMethodName(method) << TagCallStack(GetCallStack()));
}

} // namespace Core
} // namespace Ordane
