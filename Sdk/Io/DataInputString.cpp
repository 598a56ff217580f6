/*
 * Serves a string's bytes from a moving position, either from the caller's string or from a copy
 * held inside.
 */
#include "Sdk/Io/DataInputString.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"

namespace Ordane {
namespace Core {

// With no borrowed string, m_text points at this object's own m_copy, so both kinds share one
// Read.
DataInputString::DataInputString(const std::string* borrowed, const std::string& copy)
    : m_copy(copy), m_text(borrowed ? borrowed : &m_copy)
{
}

boost::intrusive_ptr<IDataInput> DataInputString::Create(const std::string* text)
{
    if (!text)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("A string input needs a string")));
    return new DataInputString(text, std::string());
}

boost::intrusive_ptr<IDataInput> DataInputString::Create(const std::string& text)
{
    return new DataInputString(nullptr, text);
}

std::size_t DataInputString::Read(void* buffer, std::size_t size)
{
    // Nine bytes read in twos give 2, 2, 2, 2, 1 and then 0, the end. A borrowed string must not
    // shrink below m_position between reads, or the unsigned subtraction wraps.
    const std::size_t count = std::min(size, m_text->size() - m_position);
    std::memcpy(buffer, m_text->data() + m_position, count);
    m_position += count;
    return count;
}

} // namespace Core
} // namespace Ordane
