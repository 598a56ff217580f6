/*
 * Starts a thread that aborts the process unless the destructor sets the finished flag within the
 * limit.
 */
#include "Proc/Screenbox/tests/HangWatchdog.h"

#include <cstdio>
#include <cstdlib>

#include <boost/chrono/duration.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>

namespace Ordane {
namespace Testing {

HangWatchdog::HangWatchdog(const std::string& what, unsigned int seconds)
{
    m_thread = boost::thread([this, what, seconds] {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        // The predicate catches a flag set before the wait began and ignores spurious wake-ups.
        if (!m_done.wait_for(lock, boost::chrono::seconds(seconds), [this] { return m_finished; })) {
            std::fprintf(stderr, "Hang: %s did not end within %u s\n", what.c_str(), seconds);
            std::fflush(stderr);
            std::abort();
        }
    });
}

HangWatchdog::~HangWatchdog()
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_finished = true;
    }
    m_done.notify_all();
    // The thread uses the mutex and the condition variable, so it must end before they are
    // destroyed.
    m_thread.join();
}

} // namespace Testing
} // namespace Ordane
