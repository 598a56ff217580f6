#pragma once

#include <vector>

#include <boost/thread/mutex.hpp>

namespace Ordane {
namespace Testing {

// The two-step seek of a fake stream: every requested target in order, the one DoSeek carries out, and an
// optional failure of DoSeek. Safe on any thread, so that a test may read it while the player's threads seek.
class FakeSeekLog {
public:
    explicit FakeSeekLog(bool seekThrows) : m_seekThrows(seekThrows) {}

    void Request(long long target);
    // The last requested target, for DoSeek; throws Ordane::Exception when the stream was made to fail its seeks.
    long long Carry();
    std::vector<long long> Targets() const;

private:
    const bool m_seekThrows;
    mutable boost::mutex m_mutex;
    std::vector<long long> m_targets;  // guarded by m_mutex
};

} // namespace Testing
} // namespace Ordane
