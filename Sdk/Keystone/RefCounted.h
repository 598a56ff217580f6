#pragma once

#include "Sdk/Keystone/IRefCountable.h"
#include "Sdk/Keystone/RefCountImpl.h"

namespace Ordane {

// The usual implementation of IRefCountable: a class deriving from its interfaces (each with the virtual base
// IRefCountable) and from RefCounted gets the three operations and deletes itself on the last release.
class RefCounted : public virtual IRefCountable {
public:
    long AddRef() const override { return m_refCount.AddRefImpl(); }
    long GetRefCount() const override { return m_refCount.GetRefCountImpl(); }
    long Release() const override
    {
        const long left = m_refCount.ReleaseImpl();
        if (left == 0)
            delete this;
        return left;
    }

protected:
    ~RefCounted() override = default;

private:
    RefCountImpl m_refCount;
};

} // namespace Ordane
