#pragma once

#include <cstddef>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IDataOutput.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Core {

// Appends what is written to a caller's string, which must outlive the writes; nothing is buffered.
class DataOutputString : public IDataOutput, public RefCounted {
public:
    static boost::intrusive_ptr<IDataOutput> Create(std::string& text);

    void Write(const void* data, std::size_t size) override;

private:
    explicit DataOutputString(std::string& text);

    std::string& m_text;
};

} // namespace Core
} // namespace Ordane
