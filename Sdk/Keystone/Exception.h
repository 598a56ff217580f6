#pragma once

#include <exception>
#include <string>

#include <boost/exception/exception.hpp>
#include <boost/exception/info.hpp>

namespace Ordane {

// Description text of an exception of the Ordane family; what() answers it.
typedef boost::error_info<struct TagDescriptionTag, std::string> TagDescription;
// Call stack text attached by AddStack; Keystone's own throws attach it directly.
typedef boost::error_info<struct TagCallStackTag, std::string> TagCallStack;

// Root of the system's own exceptions. Thrown by value, caught by reference; the message travels as
// TagDescription: BOOST_THROW_EXCEPTION(AddStack(IOException() << TagDescription("...")));
class Exception : public virtual std::exception, public virtual boost::exception {
public:
    // The description, or the generic text below when none was attached.
    const char* what() const noexcept override;
};

} // namespace Ordane
