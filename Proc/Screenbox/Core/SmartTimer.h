#pragma once

#include <cstdint>

#include <boost/chrono/duration.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

namespace Ordane {
namespace Proc {

class PlayerEvent;

// What a timer in callback mode calls on each tick: (the timer's address, 0, the user data, null, null).
typedef void (*PlayerTimerCallback)(unsigned long timer, unsigned int message, unsigned int* userData,
                                    unsigned int* reserved1, unsigned int* reserved2);

// A periodic timer with a thread of its own, ticking from construction until destruction; it cannot be paused or
// re-armed.
//
// Flags (PlayerConstants.h): PLAYER_TIMER_CALLBACK, the callback is called with the user data on each tick;
// otherwise PLAYER_TIMER_SET_EVENT, the callback argument is a PlayerEvent* that each tick sets; with neither the
// timer ticks and does nothing. PLAYER_TIMER_PERIODIC and other bits change nothing: the timer always repeats.
//
// Threads: the tick runs on the timer thread with m_mutex held, so the destructor waits for a running tick, and no
// tick follows once it has cleared the run flag. A tick must be short and must never destroy its own timer. An
// exception that leaves a tick is dropped, and the timer ticks on. A tick must not postpone its own timer either.
class SmartTimer {
public:
    // Starts the timer thread. The period is in milliseconds; tick n is due n periods after the start, and a tick
    // that comes late (a busy machine, a long tick) neither moves the ones after it nor is followed by the missed
    // ones.
    SmartTimer(unsigned int period, PlayerTimerCallback callback, unsigned int* userData, unsigned int flags);
    // Stops and joins the timer thread.
    ~SmartTimer();
    // The next tick, and with it every later one, comes that many microseconds later; any thread but a tick's.
    void Postpone(std::uint32_t microseconds);
    SmartTimer(const SmartTimer&) = delete;
    SmartTimer& operator=(const SmartTimer&) = delete;

private:
    void Run();
    void Tick();

    boost::mutex m_mutex;
    boost::shared_ptr<boost::thread> m_thread;
    bool m_run = true;  // guarded by m_mutex
    boost::chrono::microseconds m_postponed{0};  // guarded by m_mutex
    boost::condition_variable m_wake;
    const std::uint32_t m_period;
    PlayerTimerCallback m_callback = nullptr;
    unsigned int* m_userData = nullptr;
    PlayerEvent* m_event = nullptr;
};

} // namespace Proc
} // namespace Ordane
