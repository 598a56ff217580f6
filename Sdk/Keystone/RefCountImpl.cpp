#include "Sdk/Keystone/RefCountImpl.h"

namespace Ordane {

long RefCountImpl::AddRefImpl() const
{
    return m_count.fetch_add(1, std::memory_order_relaxed) + 1;
}

long RefCountImpl::GetRefCountImpl() const
{
    return m_count.load(std::memory_order_acquire);
}

long RefCountImpl::ReleaseImpl() const
{
    // acq_rel: the deleting thread must see every write made through the other references.
    return m_count.fetch_sub(1, std::memory_order_acq_rel) - 1;
}

} // namespace Ordane
