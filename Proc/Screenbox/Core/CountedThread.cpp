/*
 * Keeps one atomic count of live threads, raised before each start and lowered when the body ends.
 */
#include "Proc/Screenbox/Core/CountedThread.h"

#include <atomic>

namespace Ordane {
namespace Proc {

namespace {

std::atomic<int> s_running{0};

// Counts the thread out however its body ends.
struct CountOut {
    CountOut() = default;
    CountOut(const CountOut&) = delete;
    CountOut& operator=(const CountOut&) = delete;
    ~CountOut() { --s_running; }
};

} // namespace

boost::thread StartCountedThread(const boost::function<void()>& body)
{
    // Counted before the thread exists, so a quick body cannot lower the count first.
    ++s_running;
    try {
        return boost::thread([body] {
            const CountOut countOut;
            body();
        });
    } catch (...) {
        // No thread started, so no CountOut will run.
        --s_running;
        throw;
    }
}

int PlayerThreadsRunning()
{
    return s_running;
}

} // namespace Proc
} // namespace Ordane
