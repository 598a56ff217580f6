#pragma once

#include <type_traits>

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QObject>
#include <QString>

namespace Ordane {
namespace Testing {

// The parent's descendant of the type with exactly that object name; null, with a failure of the running test
// naming it, when there is none.
template <class Child>
Child* NamedChild(const QObject* parent, const char* name)
{
    auto* child = parent->findChild<Child*>(QString::fromLatin1(name));
    if (!child)
        ADD_FAILURE() << "no child " << name;
    return child;
}

// The text that the named widget shows (a group box's title); empty, with the failure, when there is none.
template <class Widget>
QString ChildText(const QObject* parent, const char* name)
{
    const Widget* child = NamedChild<Widget>(parent, name);
    if (!child)
        return QString();
    if constexpr (std::is_base_of_v<QGroupBox, Widget>)
        return child->title();
    else
        return child->text();
}

} // namespace Testing
} // namespace Ordane
