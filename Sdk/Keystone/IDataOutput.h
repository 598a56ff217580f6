#pragma once

#include <cstddef>

#include "Sdk/Keystone/IRefCountable.h"

namespace Ordane {
namespace Core {

// A byte sink written by the property serializer.
class IDataOutput : public virtual IRefCountable {
public:
    // Writes all size bytes or throws IOException.
    virtual void Write(const void* data, std::size_t size) = 0;
};

} // namespace Core
} // namespace Ordane
