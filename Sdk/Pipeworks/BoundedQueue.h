#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <utility>

namespace Ordane {
namespace Proc {

// Hands items from one thread to another, holding at most a fixed number: a producer faster than its consumer
// waits rather than filling memory.
//
// Threads: one producer and one consumer (or more of each); m_mutex guards everything, and no item's code runs
// while it is held. Close is the producer's "no more items": the consumer still gets what is queued. Abort, from
// any thread, drops the items and wakes everyone: every call answers false from then on.
template <class T>
class BoundedQueue {
public:
    explicit BoundedQueue(std::size_t capacity) : m_capacity(capacity) {}
    BoundedQueue(const BoundedQueue&) = delete;
    BoundedQueue& operator=(const BoundedQueue&) = delete;

    // Waits for room; false (the item not taken) once the queue is closed or aborted.
    bool Push(T&& item)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_items.size() < m_capacity || m_closed || m_aborted; });
        if (m_closed || m_aborted)
            return false;
        m_items.push_back(std::move(item));
        m_changed.notify_all();
        return true;
    }

    // Waits for an item; false once the queue is closed and empty, or aborted.
    bool Pop(T& item)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_items.empty() || m_closed || m_aborted; });
        if (m_aborted || m_items.empty())
            return false;
        item = std::move(m_items.front());
        m_items.pop_front();
        m_changed.notify_all();
        return true;
    }

    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        m_changed.notify_all();
    }

    void Abort()
    {
        std::deque<T> dropped;  // freed after the lock is released
        std::lock_guard<std::mutex> lock(m_mutex);
        m_aborted = true;
        dropped.swap(m_items);
        m_changed.notify_all();
    }

private:
    const std::size_t m_capacity;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<T> m_items;
    bool m_closed = false;
    bool m_aborted = false;
};

} // namespace Proc
} // namespace Ordane
