#include "Proc/Screenbox/Core/SmartTimer.h"

#include <boost/chrono/duration.hpp>
#include <boost/chrono/system_clocks.hpp>
#include <boost/make_shared.hpp>
#include <boost/thread/lock_types.hpp>

#include "Proc/Screenbox/Core/CountedThread.h"
#include "Proc/Screenbox/Core/PlayerConstants.h"
#include "Proc/Screenbox/Core/PlayerEvent.h"

namespace Ordane {
namespace Proc {

SmartTimer::SmartTimer(unsigned int period, PlayerTimerCallback callback, unsigned int* userData,
                       unsigned int flags)
    : m_period(period)
{
    if (flags & PLAYER_TIMER_CALLBACK) {
        m_callback = callback;
        m_userData = userData;
    } else if (flags & PLAYER_TIMER_SET_EVENT) {
        // The classic interface passes the event in the callback's place.
        m_event = reinterpret_cast<PlayerEvent*>(callback);
    }
    m_thread = boost::make_shared<boost::thread>(StartCountedThread([this] { Run(); }));
}

SmartTimer::~SmartTimer()
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_run = false;
    }
    m_wake.notify_all();
    m_thread->join();
}

void SmartTimer::Postpone(std::uint32_t microseconds)
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_postponed += boost::chrono::microseconds(microseconds);
    }
    m_wake.notify_all();
}

void SmartTimer::Run()
{
    typedef boost::chrono::steady_clock Clock;
    const boost::chrono::milliseconds period(m_period);
    boost::unique_lock<boost::mutex> lock(m_mutex);
    Clock::time_point due = Clock::now() + period;
    for (;;) {
        if (m_wake.wait_until(lock, due, [this] { return !m_run || m_postponed.count() != 0; })) {
            if (!m_run)
                return;
            due += m_postponed;
            m_postponed = boost::chrono::microseconds(0);
            continue;
        }
        Tick();
        // Due a whole period after the tick before, wherever the wake-up and the tick ended: a late one does not
        // shift the ticks after it. Periods that went by meanwhile are skipped, not made up at once.
        due += period;
        const Clock::time_point now = Clock::now();
        if (due <= now)
            due = period.count() > 0 ? due + period * ((now - due) / period + 1) : now;
    }
}

void SmartTimer::Tick()
{
    // An exception leaving the timer thread would end the process.
    try {
        if (m_callback)
            m_callback(reinterpret_cast<unsigned long>(this), 0, m_userData, nullptr, nullptr);
        else if (m_event)
            m_event->setEvent();
    } catch (...) {
    }
}

} // namespace Proc
} // namespace Ordane
