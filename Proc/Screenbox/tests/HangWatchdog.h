#pragma once

#include <string>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

namespace Ordane {
namespace Testing {

// Ends the test process with a message when its scope is still running after the limit: a hang then fails the
// case at once instead of blocking the whole run (a hung player cannot be torn down).
class HangWatchdog {
public:
    HangWatchdog(const std::string& what, unsigned int seconds = 60);
    ~HangWatchdog();
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

private:
    boost::mutex m_mutex;
    boost::condition_variable m_done;
    bool m_finished = false;  // guarded by m_mutex
    boost::thread m_thread;
};

} // namespace Testing
} // namespace Ordane
