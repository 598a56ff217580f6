#pragma once

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

namespace Ordane {
namespace Proc {

// An event in the manner of a desktop event object: threads wait until it is signalled. A manual-reset event stays
// signalled until resetEvent; an auto-reset event is cleared by the one wait that consumes the signal. Safe on any
// thread; it must not be destroyed while a thread waits on it.
class PlayerEvent {
public:
    PlayerEvent(bool manualReset, bool initiallySignalled);
    PlayerEvent(const PlayerEvent&) = delete;
    PlayerEvent& operator=(const PlayerEvent&) = delete;

    // Signals and wakes every waiter; of an auto-reset event's waiters the first to run consumes the signal.
    void setEvent();
    void resetEvent();
    // Waits for the signal, at most the time-out in milliseconds, where PLAYER_INFINITE means no limit; true when
    // signalled.
    bool wait(unsigned int timeout);

private:
    boost::mutex m_mutex;
    boost::condition_variable m_signal;
    const bool m_manualReset;
    bool m_signalled;  // guarded by m_mutex
};

} // namespace Proc
} // namespace Ordane
