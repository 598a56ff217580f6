#pragma once

#include <cstddef>
#include <string>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/IDataInput.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Core {

// Reads a regular file; the file stays open while the stream lives.
class DataInputFile : public IDataInput, public RefCounted {
public:
    // Opens the file (UTF-8 path) for reading; throws IOException when it is missing, unreadable or a folder.
    static boost::intrusive_ptr<IDataInput> Create(const std::string& path);

    std::size_t Read(void* buffer, std::size_t size) override;

private:
    DataInputFile(int descriptor, const std::string& path);
    ~DataInputFile() override;

    const int m_descriptor;
    const std::string m_path;
};

} // namespace Core
} // namespace Ordane
