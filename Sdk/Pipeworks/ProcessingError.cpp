/*
 * Keeps its own copies of the code, codec name and message; a default-built error reports
 * NO_ERROR_CODE, and the returned references last as long as the object.
 */
#include "Sdk/Pipeworks/ProcessingError.h"

namespace Ordane {
namespace Proc {

ProcessingError::ProcessingError(TranscodingErrors code, const std::string& codecId, const std::string& message)
    : m_code(code), m_codecId(codecId), m_message(message)
{
}

TranscodingErrors ProcessingError::GetErrorCode() const
{
    return m_code;
}

const std::string& ProcessingError::GetCodecID() const
{
    return m_codecId;
}

const std::string& ProcessingError::GetMessage() const
{
    return m_message;
}

} // namespace Proc
} // namespace Ordane
