#pragma once

#include <cstddef>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Core {

// A byte source: strings and files (Sdk/Io), read by the property serializer.
class IDataInput : public virtual IRefCountable {
public:
    // Copies up to size bytes into buffer and answers how many; 0 only at the end. Throws IOException on a read
    // error.
    virtual std::size_t Read(void* buffer, std::size_t size) = 0;
};

} // namespace Core
} // namespace Ordane
