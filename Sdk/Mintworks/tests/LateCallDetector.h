/*
 * Lets a test wait for a first item change and then find out whether another arrives after
 * unregistering. The flag is the test's to set, once unregistering has returned; set earlier, it
 * would count a call still in progress as late.
 */
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

#include "Sdk/Mintworks/tests/RecordingModelEvents.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"

namespace Ordane {
namespace Testing {

// Counts changes, and notes one that comes after it was told it is unregistered.
class LateCallDetector : public SilentModelEvents {
public:
    void OnItemChanged(const std::string&) override
    {
        if (unregistered)
            late = true;
        {
            // Counted under the mutex that the waiter checks with, so a call between its check and
            // its sleep is not missed.
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_calls;
        }
        m_called.notify_all();
    }
    bool WaitForCall()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Returns at once when a change has already come, and false when none comes within
        // PATIENCE.
        return m_called.wait_for(lock, RecordingModelEvents::PATIENCE, [this] { return m_calls > 0; });
    }

    std::atomic<bool> unregistered{false};
    std::atomic<bool> late{false};

private:
    std::mutex m_mutex;
    std::condition_variable m_called;
    int m_calls = 0;
};

} // namespace Testing
} // namespace Ordane
