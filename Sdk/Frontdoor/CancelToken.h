#pragma once

#include <atomic>

namespace Ordane {
namespace Frontdoor {

// A request to abandon one piece of work, raised on any thread and awaited with poll() on its descriptor, which is
// readable while the token is raised, beside the work's own descriptors.
class CancelToken {
public:
    // Throws Ordane::Core::IOException when the system has no descriptor left.
    CancelToken();
    ~CancelToken();
    CancelToken(const CancelToken&) = delete;
    CancelToken& operator=(const CancelToken&) = delete;

    // Any thread.
    void Raise();
    // Lowers the token for the next piece of work; by the thread that does the work, between pieces.
    void Reset();
    bool IsRaised() const { return m_raised.load(); }
    int GetDescriptor() const { return m_descriptor; }

private:
    const int m_descriptor;  // an eventfd
    std::atomic<bool> m_raised{false};
};

} // namespace Frontdoor
} // namespace Ordane
