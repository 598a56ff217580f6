#include "Proc/Screenbox/Core/PlayerEvent.h"

#include <boost/chrono/duration.hpp>
#include <boost/chrono/system_clocks.hpp>
#include <boost/thread/lock_types.hpp>

#include "Proc/Screenbox/Core/PlayerConstants.h"

namespace Ordane {
namespace Proc {

PlayerEvent::PlayerEvent(bool manualReset, bool initiallySignalled)
    : m_manualReset(manualReset), m_signalled(initiallySignalled)
{
}

void PlayerEvent::setEvent()
{
    // Woken under the lock: a waiter that returns may destroy the event at once, and the setter no longer touches
    // it after the unlock.
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_signalled = true;
    m_signal.notify_all();
}

void PlayerEvent::resetEvent()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_signalled = false;
}

bool PlayerEvent::wait(unsigned int timeout)
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    if (timeout == PLAYER_INFINITE) {
        while (!m_signalled)
            m_signal.wait(lock);
    } else {
        // One deadline for the whole wait: an early wake-up waits again only for the rest of the time.
        const boost::chrono::steady_clock::time_point deadline =
            boost::chrono::steady_clock::now() + boost::chrono::milliseconds(timeout);
        while (!m_signalled && m_signal.wait_until(lock, deadline) != boost::cv_status::timeout) {
        }
    }
    if (!m_signalled)
        return false;
    if (!m_manualReset)
        m_signalled = false;
    return true;
}

} // namespace Proc
} // namespace Ordane
