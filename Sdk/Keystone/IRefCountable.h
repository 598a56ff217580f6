#pragma once

namespace Ordane {

// Intrusive reference count of engine, player and output-device objects, which cross threads.
// A new object starts at 0; the first boost::intrusive_ptr takes the first reference. Release deletes the object
// when the count reaches 0 and answers the count left.
class IRefCountable {
public:
    virtual ~IRefCountable() = default;
    virtual long AddRef() const = 0;
    virtual long GetRefCount() const = 0;
    virtual long Release() const = 0;
};

// Hooks for boost::intrusive_ptr, found by argument-dependent lookup.
inline void intrusive_ptr_add_ref(const IRefCountable* object)
{
    object->AddRef();
}

inline void intrusive_ptr_release(const IRefCountable* object)
{
    object->Release();
}

} // namespace Ordane
