/*
 * Answers what() from the attached description; that pointer is valid only while the exception
 * keeps the description.
 */
#include "Sdk/Keystone/Exception.h"

#include <boost/exception/get_error_info.hpp>

namespace Ordane {

const char* Exception::what() const noexcept
{
    if (const std::string* description = boost::get_error_info<TagDescription>(*this))
        return description->c_str();
    return "Ordane::Exception";
}

} // namespace Ordane
