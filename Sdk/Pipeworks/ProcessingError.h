#pragma once

#include <string>

#include "Sdk/Pipeworks/TranscodingErrors.h"

namespace Ordane {
namespace Proc {

// What went wrong in one conversion: the code, the codec it concerns (an FFmpeg codec name; empty when none) and a
// diagnostic message in English for the log.
class ProcessingError {
public:
    ProcessingError() = default;
    ProcessingError(TranscodingErrors code, const std::string& codecId, const std::string& message);

    TranscodingErrors GetErrorCode() const;
    const std::string& GetCodecID() const;
    const std::string& GetMessage() const;

private:
    TranscodingErrors m_code = NO_ERROR_CODE;
    std::string m_codecId;
    std::string m_message;
};

} // namespace Proc
} // namespace Ordane
