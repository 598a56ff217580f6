#pragma once

#include <condition_variable>
#include <mutex>

#include "Sdk/Mintworks/tests/RecordingModelEvents.h"

namespace Ordane {
namespace Testing {

// Holds a run's worker at a point of the test's choosing until the test has seen it there and is on its way to
// act: the worker calls Arrive, the test AwaitArrival and then acts. Both waits give up after PATIENCE, so a fault
// fails the test instead of hanging it.
class Rendezvous {
public:
    // The worker: tells that it is there and waits until the test is on its way.
    void Arrive()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_arrived = true;
        m_changed.notify_all();
        m_changed.wait_for(lock, RecordingModelEvents::PATIENCE, [this] { return m_released; });
    }

    // The test: false when the worker never arrived; else lets it go on.
    bool AwaitArrival()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, RecordingModelEvents::PATIENCE, [this] { return m_arrived; }))
            return false;
        m_released = true;
        m_changed.notify_all();
        return true;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_arrived = false;
    bool m_released = false;
};

} // namespace Testing
} // namespace Ordane
