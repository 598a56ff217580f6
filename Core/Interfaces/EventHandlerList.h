#pragma once

#include <algorithm>
#include <vector>

#include <boost/function.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/recursive_mutex.hpp>

#include "Core/Interfaces/EventPublisher.h"
#include "Core/Interfaces/SyncExecutePolicy.h"

namespace Ordane {
namespace Core {

// A list of observers (not owned) that any thread may change and dispatch to.
//
// Threads and locks:
// - m_listMutex guards m_observers only; it is never held while an observer runs, so an observer may register
//   or unregister (itself or others) from inside its call; the change counts from the next dispatch.
// - m_dispatchMutex is held for a whole dispatch, so dispatches never overlap. It is recursive: an observer may
//   dispatch again on the same list.
// - UnregisterEventHandler from a thread that is not dispatching waits for a dispatch in progress, so once it
//   returns the observer is never called again and may be destroyed. Hence an observer must never block on a
//   thread that may unregister from the same list: that thread waits for the observer in turn.
// - An exception thrown by an observer ends the dispatch (later observers are not called) and reaches the
//   dispatcher; both locks are released.
template <class Observer, class ExecutePolicy = SyncExecutePolicy>
class EventHandlerList : public virtual EventPublisher<Observer> {
public:
    EventHandlerList() = default;
    EventHandlerList(const EventHandlerList&) = delete;
    EventHandlerList& operator=(const EventHandlerList&) = delete;

    // Appends the observer unless it is listed already.
    void RegisterEventHandler(Observer* observer) override
    {
        boost::lock_guard<boost::recursive_mutex> lock(m_listMutex);
        if (std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
            m_observers.push_back(observer);
    }

    // Removes the observer, keeping the others' order; an unlisted one changes nothing.
    void UnregisterEventHandler(Observer* observer) override
    {
        {
            boost::lock_guard<boost::recursive_mutex> lock(m_listMutex);
            m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
        }
        // Wait out a dispatch on another thread that may still hold the observer in its snapshot; on the
        // dispatching thread itself the recursive lock passes at once.
        boost::lock_guard<boost::recursive_mutex> waitForDispatch(m_dispatchMutex);
    }

    // Calls call(observer) for every observer listed when the dispatch starts, in registration order, e.g.
    // PerformForEachEventHandler(boost::bind(&Observer::Changed, _1, key, value, old)).
    template <class Call>
    void PerformForEachEventHandler(Call call)
    {
        boost::lock_guard<boost::recursive_mutex> dispatch(m_dispatchMutex);
        // The snapshot is taken under the dispatch lock: an unregistering thread that waited for this lock
        // cannot find its observer in a snapshot taken after it returned.
        std::vector<Observer*> snapshot;
        {
            boost::lock_guard<boost::recursive_mutex> lock(m_listMutex);
            snapshot = m_observers;
        }
        for (Observer* observer : snapshot)
            m_policy.Execute(boost::function<void()>([&call, observer] { call(observer); }));
    }

private:
    std::vector<Observer*> m_observers;  // guarded by m_listMutex
    boost::recursive_mutex m_listMutex;
    boost::recursive_mutex m_dispatchMutex;
    ExecutePolicy m_policy;
};

} // namespace Core
} // namespace Ordane
