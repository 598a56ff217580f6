/*
 * Queues event calls and runs them one by one on the registered handlers, with m_delivering
 * electing a single delivering thread.
 */
#include "Sdk/Mintworks/TranscoderModelEventQueue.h"

#include <utility>

#include <boost/exception/diagnostic_information.hpp>
#include <glog/logging.h>

TranscoderModelEventQueue::TranscoderModelEventQueue(std::mutex& guard) : m_guard(guard) {}

void TranscoderModelEventQueue::RegisterEventHandler(ITranscoderModelEvent* handler)
{
    m_handlers.RegisterEventHandler(handler);
}

void TranscoderModelEventQueue::UnregisterEventHandler(ITranscoderModelEvent* handler)
{
    m_handlers.UnregisterEventHandler(handler);
}

void TranscoderModelEventQueue::Post(EventCall call)
{
    m_events.push_back(std::move(call));
}

void TranscoderModelEventQueue::Deliver()
{
    {
        std::lock_guard<std::mutex> lock(m_guard);
        // Another delivery, on this thread (a handler calling the model) or another, takes these events next.
        if (m_delivering)
            return;
        m_delivering = true;
    }
    for (;;) {
        EventCall call;
        {
            std::lock_guard<std::mutex> lock(m_guard);
            if (m_events.empty()) {
                // Cleared in the same locked step that finds the queue empty, so an event posted
                // afterwards cannot be left to a delivery that is already ending.
                m_delivering = false;
                return;
            }
            // Moved out first, so handlers can post more events while this one runs.
            call = std::move(m_events.front());
            m_events.pop_front();
        }
        m_handlers.PerformForEachEventHandler([&call](ITranscoderModelEvent* handler) {
            // An exception escaping the loop would leave m_delivering set and stop all later
            // deliveries.
            try {
                call(*handler);
            } catch (...) {
                LOG(ERROR) << "An event handler of the item model failed: "
                           << boost::current_exception_diagnostic_information();
            }
        });
    }
}
