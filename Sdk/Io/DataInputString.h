#pragma once

#include <cstddef>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IDataInput.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Core {

// Reads the bytes of a string.
class DataInputString : public IDataInput, public RefCounted {
public:
    // Reads the given string in place: it must outlive the reads.
    static boost::intrusive_ptr<IDataInput> Create(const std::string* text);
    // Reads a copy of the text.
    static boost::intrusive_ptr<IDataInput> Create(const std::string& text);

    std::size_t Read(void* buffer, std::size_t size) override;

private:
    DataInputString(const std::string* borrowed, const std::string& copy);

    std::string m_copy;
    const std::string* m_text;  // m_copy or the borrowed string
    std::size_t m_position = 0;
};

} // namespace Core
} // namespace Ordane
