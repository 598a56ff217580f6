#pragma once

#include <cstddef>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "Sdk/Keystone/PropertyTypes.h"
#include "Sdk/Keystone/Ratio.h"

namespace Ordane {
namespace Core {

// The engine's named tree value: effect descriptions, presets, hotkey tables, serialized settings.
//
// A node has a name and either no value, one scalar (bool, int64, double, string bytes, ratio) or children.
// Children keep their insertion order; names need not be unique (look-ups by name take the first).
// Reading never throws for a missing child: it answers an empty node of type ptNone, whose getters give zero
// values. Calls that a node's type does not allow throw MethodIsNotApplicable.
class Property {
public:
    // No name, no value.
    Property();
    // An empty container with this name.
    explicit Property(const std::string& name);
    Property(const std::string& name, const std::string& value);
    Property(const std::string& name, const char* value);
    Property(const std::string& name, bool value);
    Property(const std::string& name, double value);
    Property(const std::string& name, const Ratio& value);
    template <class Integer,
              typename std::enable_if<std::is_integral<Integer>::value && !std::is_same<Integer, bool>::value,
                                      int>::type = 0>
    Property(const std::string& name, Integer value) : m_name(name), m_value(static_cast<long long>(value))
    {
    }

    const std::string& GetName() const { return m_name; }
    void SetName(const std::string& name) { m_name = name; }
    PropertyTypes GetType() const;

    // Scalar access. A node of type ptNone reads as false, 0, 0.0, "" or 0/1; bool, int64 and double convert
    // into each other; any other mismatch throws MethodIsNotApplicable.
    bool GetBool() const;
    long long GetInt64() const;
    double GetDouble() const;
    std::string GetString() const;
    Ratio GetRatio() const;

    // Assigning a scalar keeps the name and drops any children.
    Property& operator=(const std::string& value);
    Property& operator=(const char* value);
    Property& operator=(bool value);
    Property& operator=(double value);
    Property& operator=(const Ratio& value);
    template <class Integer,
              typename std::enable_if<std::is_integral<Integer>::value && !std::is_same<Integer, bool>::value,
                                      int>::type = 0>
    Property& operator=(Integer value)
    {
        m_value = static_cast<long long>(value);
        return *this;
    }

    // Makes the node a container; one that already is keeps its children.
    void SetArrayType();

    std::size_t Count() const;
    bool ChildExists(const std::string& name) const;
    // The first child of that name, or null.
    const Property* FindChild(const std::string& name) const;
    Property* FindChild(const std::string& name);
    // The first child of that name, or an empty node when there is none (or this is no container).
    const Property& operator[](const std::string& name) const;
    // The child at an index, or an empty node when the index is out of range.
    const Property& operator[](std::size_t index) const;
    // Writable child at an index; throws std::out_of_range past the end.
    Property& GetChild(std::size_t index);

    // Appends a copy of the child and answers it. A node without value becomes a container first.
    Property& Add(const Property& child);
    // The first child of that name, appended as an empty container when missing.
    Property& SetChild(const std::string& name);
    // Removes the first child of that name; false when there was none.
    bool RemoveChild(const std::string& name);
    // Throws std::out_of_range past the end.
    void RemoveChild(std::size_t index);

    // Typed setters. Only on a container, else MethodIsNotApplicable.
    // SetChildT assigns the value to the first child of that name or creates it; CreateChildT always appends.
    template <class T>
    Property& SetChildT(const std::string& name, const T& value);
    template <class T>
    Property& CreateChildT(const std::string& name, const T& value);

    // Names, types, values and children, in order.
    bool operator==(const Property& other) const;
    bool operator!=(const Property& other) const { return !(*this == other); }

private:
    typedef std::vector<Property> Children;
    // Index i holds the alternative of PropertyTypes value i.
    typedef std::variant<std::monostate, bool, long long, double, std::string, Ratio, Children> Value;

    // Throws MethodIsNotApplicable naming this node, its type and the method.
    [[noreturn]] void ThrowNotApplicable(const char* method) const;
    // The children, turning a node without value into a container; throws on a scalar.
    Children& ContainerFor(const char* method);
    // The children when index is one of them, else throws std::out_of_range.
    Children& ChildrenInRange(std::size_t index);

    std::string m_name;
    Value m_value;
};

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
