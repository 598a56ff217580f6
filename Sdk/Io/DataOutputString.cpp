/*
 * Passes each write straight to the caller's string by pointer and length, so zero bytes are kept
 * like any others.
 */
#include "Sdk/Io/DataOutputString.h"

namespace Ordane {
namespace Core {

DataOutputString::DataOutputString(std::string& text) : m_text(text)
{
}

boost::intrusive_ptr<IDataOutput> DataOutputString::Create(std::string& text)
{
    return new DataOutputString(text);
}

void DataOutputString::Write(const void* data, std::size_t size)
{
    m_text.append(static_cast<const char*>(data), size);
}

} // namespace Core
} // namespace Ordane
