/*
 * Records the player's position and status reports in one list, in order of arrival, and wakes
 * waiting tests after each. The player's threads append under the mutex; the query methods copy
 * the list and sort out statuses or positions from the copy. WaitForStatuses sleeps on the
 * condition variable and looks at the list again after each report.
 */
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"

#include <algorithm>

#include <boost/chrono/duration.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/lock_types.hpp>

namespace Ordane {
namespace Testing {

namespace {

std::vector<int> StatusesOf(const std::vector<RecordingPlayerObserver::Event>& events)
{
    std::vector<int> statuses;
    for (const RecordingPlayerObserver::Event& event : events) {
        if (event.status)
            statuses.push_back(static_cast<int>(event.value));
    }
    return statuses;
}

} // namespace

void RecordingPlayerObserver::HandlePosChange(long long position)
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_events.push_back(Event{false, position});
    }
    // Notified after the lock is released, so a woken waiter does not run straight into a held
    // mutex.
    m_changed.notify_all();
}

void RecordingPlayerObserver::HandleStatusChange(Proc::IPlayerControl::Statuses status)
{
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        m_events.push_back(Event{true, status});
    }
    m_changed.notify_all();
}

std::vector<RecordingPlayerObserver::Event> RecordingPlayerObserver::Events() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_events;
}

std::vector<int> RecordingPlayerObserver::Statuses() const
{
    // Events takes the lock itself and returns a copy, so the filtering runs unlocked and does not
    // hold up the player's reports.
    return StatusesOf(Events());
}

std::vector<long long> RecordingPlayerObserver::Positions() const
{
    std::vector<long long> positions;
    for (const Event& event : Events()) {
        if (!event.status)
            positions.push_back(event.value);
    }
    return positions;
}

std::string RecordingPlayerObserver::Sequence() const
{
    std::string text;
    for (const Event& event : Events()) {
        if (!text.empty())
            text += ' ';
        text += event.status ? std::to_string(event.value) : "P";
    }
    return text;
}

void RecordingPlayerObserver::Clear()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Waiters are not woken. Clearing before an action keeps older statuses from satisfying the
    // next wait.
    m_events.clear();
}

bool RecordingPlayerObserver::WaitForStatuses(const std::vector<int>& expected, unsigned int watchdog) const
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    // The condition is tested before sleeping and after each wake-up, so reports that came earlier
    // count and spurious wake-ups do no harm.
    return m_changed.wait_for(lock, boost::chrono::milliseconds(watchdog), [&] {
        // Statuses() would lock m_mutex a second time and deadlock, so the list is filtered
        // directly here.
        const std::vector<int> statuses = StatusesOf(m_events);
        // The size check keeps the backward comparison inside the list. After 3 2 1 0, an expected
        // 1 0 matches; if a 2 follows, it no longer does. An empty expectation matches at once.
        return statuses.size() >= expected.size() &&
               std::equal(expected.rbegin(), expected.rend(), statuses.rbegin());
    });
}

} // namespace Testing
} // namespace Ordane
