/*
 * Attaches a ProcessingError to a thrown TranscodingException and reads it back from a caught one,
 * so that the code, codec and message travel together.
 */
#include "Sdk/Pipeworks/TranscodingException.h"

#include <boost/exception/get_error_info.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"

namespace Ordane {
namespace Proc {

ProcessingError TranscodingException::GetProcessingError() const
{
    if (const ProcessingError* error = boost::get_error_info<TagProcessingError>(*this))
        return *error;
    // Without an attached error no codec is known, so its id stays empty.
    return ProcessingError(UNKNOWN_CONVERSION_ERROR, std::string(), what());
}

void ThrowTranscodingError(TranscodingErrors code, const std::string& codecId, const std::string& message)
{
    BOOST_THROW_EXCEPTION(AddStack(TranscodingException() << TagDescription(message)
                                                          << TagProcessingError(ProcessingError(code, codecId, message))));
}

} // namespace Proc
} // namespace Ordane
