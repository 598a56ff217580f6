#pragma once

#include <stdexcept>
#include <string>

#include <boost/type_traits/is_base_of.hpp>
#include <boost/utility/enable_if.hpp>

#include "Sdk/Keystone/CallStack.h"
#include "Sdk/Keystone/Exception.h"

namespace Ordane {

// Adds the current call stack to an exception on its way to BOOST_THROW_EXCEPTION.
//
// A standard logic error cannot carry tags, so a new one of the same type is made whose message is the old one,
// a newline and the stack.
template <class E>
typename boost::enable_if<boost::is_base_of<std::logic_error, E>, const E>::type AddStack(const E& e)
{
    return E(std::string(e.what()) + "\n" + GetCallStack());
}

// The Ordane family keeps its message; the stack is attached as TagCallStack to the same object.
template <class E>
typename boost::enable_if<boost::is_base_of<Ordane::Exception, E>, const E&>::type AddStack(const E& e)
{
    e << TagCallStack(GetCallStack());
    return e;
}

} // namespace Ordane
