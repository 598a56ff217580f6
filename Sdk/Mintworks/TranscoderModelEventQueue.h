#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "Core/Interfaces/EventHandlerList.h"
#include "Sdk/Mintworks/ITranscoderModelEvent.h"

// The item model's events, delivered to its handlers in the order they were posted.
//
// Threads and locks:
// - The queue is guarded by its owner's mutex (the guard), so that an event is posted in the same locked step as
//   the change it reports: events are queued in the order the changes happened.
// - Post is called with the guard held, on any thread. Deliver is called with the guard not held, on any thread:
//   one thread delivers at a time, in queue order, until the queue is empty, taking the guard only to take the next
//   event, so no handler runs while the guard is held. A Deliver while another delivery runs (on another thread, or
//   from inside a handler) returns at once and leaves its events to that delivery: they are reported during or
//   after the call.
// - Handlers are called through the event-handler list, outside the guard: its dispatch lock keeps any call from
//   reaching a handler once UnregisterEventHandler returns, and a handler may unregister itself from inside its
//   call. An exception from a handler is caught and logged, and the other handlers are still called.
class TranscoderModelEventQueue {
public:
    typedef std::function<void(ITranscoderModelEvent&)> EventCall;

    // The guard must outlive the queue.
    explicit TranscoderModelEventQueue(std::mutex& guard);
    TranscoderModelEventQueue(const TranscoderModelEventQueue&) = delete;
    TranscoderModelEventQueue& operator=(const TranscoderModelEventQueue&) = delete;

    // Any thread, the guard not held.
    void RegisterEventHandler(ITranscoderModelEvent* handler);
    void UnregisterEventHandler(ITranscoderModelEvent* handler);

    // The guard held.
    void Post(EventCall call);
    // The guard not held.
    void Deliver();

private:
    std::mutex& m_guard;
    Ordane::Core::EventHandlerList<ITranscoderModelEvent> m_handlers;

    // Guarded by m_guard.
    std::deque<EventCall> m_events;
    bool m_delivering = false;
};
