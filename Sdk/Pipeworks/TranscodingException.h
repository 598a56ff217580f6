#pragma once

#include <boost/exception/info.hpp>

#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/ProcessingError.h"

namespace Ordane {
namespace Proc {

// The failure of a conversion, carrying the error the item reports.
typedef boost::error_info<struct TagProcessingErrorTag, ProcessingError> TagProcessingError;

class TranscodingException : public virtual Ordane::Exception {
public:
    // The attached error; code UNKNOWN_CONVERSION_ERROR with what() as message when none is attached.
    ProcessingError GetProcessingError() const;
};

// Throws a TranscodingException with the error and its message as description, through AddStack.
[[noreturn]] void ThrowTranscodingError(TranscodingErrors code, const std::string& codecId,
                                        const std::string& message);

} // namespace Proc
} // namespace Ordane
