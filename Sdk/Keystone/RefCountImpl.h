#pragma once

#include <atomic>

namespace Ordane {

// The counter that implementations of IRefCountable embed and forward to. Safe on any thread.
class RefCountImpl {
public:
    RefCountImpl() = default;
    // A copied object is a new object: its count starts again at 0.
    RefCountImpl(const RefCountImpl&) {}
    RefCountImpl& operator=(const RefCountImpl&) { return *this; }

    long AddRefImpl() const;
    long GetRefCountImpl() const;
    // Answers the count left; the owner deletes itself when it is 0.
    long ReleaseImpl() const;

private:
    mutable std::atomic<long> m_count{0};
};

} // namespace Ordane
