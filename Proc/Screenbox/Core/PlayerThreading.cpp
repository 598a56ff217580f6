#include "Proc/Screenbox/Core/PlayerThreading.h"

#include <boost/thread/lock_guard.hpp>

#include "Proc/Screenbox/Core/SteadyPlayerTimeSource.h"

namespace Ordane {
namespace Proc {

boost::shared_ptr<PlayerThread> PlayerCreateThread(unsigned int, PlayerThreadFunction function, void* userData,
                                                   unsigned int flags, boost::thread::id* threadId)
{
    // Two kinds of holders share the handle. The running thread keeps "inside" until its function has returned, so
    // the pause flag it waits on outlives every outside holder. The pointer handed out counts the holders outside
    // the thread only: its last release lets the worker run on detached.
    const boost::shared_ptr<PlayerThread> inside(
        new PlayerThread(userData, (flags & PLAYER_CREATE_SUSPENDED) != 0));
    const boost::shared_ptr<PlayerThread> outside(inside.get(),
                                                  [inside](PlayerThread*) { inside->ReleaseFromOutside(); });
    {
        // The function may reach its own thread object through shared_from_this: it waits until the object is set.
        boost::lock_guard<boost::mutex> ready(inside->m_pauseMutex);
        inside->m_thread = StartCountedThread([thread = inside, function]() mutable {
            { boost::lock_guard<boost::mutex> wait(thread->m_pauseMutex); }
            // An exception leaving the thread would end the process.
            try {
                function(thread.get());
            } catch (...) {
            }
            thread.reset();
        });
    }
    if (threadId)
        *threadId = inside->m_thread.get_id();
    return outside;
}

int PlayerSuspendThread(boost::shared_ptr<PlayerThread> thread)
{
    if (!thread)
        return -1;
    thread->set_paused(true);
    return 0;
}

int PlayerResumeThread(boost::shared_ptr<PlayerThread> thread)
{
    if (!thread)
        return -1;
    thread->set_paused(false);
    return 1;
}

void PlayerSetThreadPriority(boost::shared_ptr<PlayerThread>, int)
{
}

int PlayerWaitForSingleObject(const boost::shared_ptr<PlayerThread>& thread, unsigned int)
{
    if (thread)
        thread->m_thread.join();
    return 0;
}

void PlayerCloseHandle(boost::shared_ptr<PlayerThread>& thread)
{
    thread.reset();
}

boost::thread::id PlayerGetCurrentThreadId()
{
    return boost::this_thread::get_id();
}

PlayerEvent* PlayerCreateEvent(bool manualReset, bool initiallySignalled)
{
    return new PlayerEvent(manualReset, initiallySignalled);
}

int PlayerSetEvent(PlayerEvent* event)
{
    if (!event)
        return 0;
    event->setEvent();
    return 1;
}

void PlayerResetEvent(PlayerEvent* event)
{
    if (event)
        event->resetEvent();
}

int PlayerWaitForSingleObject(PlayerEvent* event, unsigned int timeout)
{
    if (!event)
        return 0;
    return event->wait(timeout) ? PLAYER_WAIT_SIGNALED : PLAYER_WAIT_TIMEOUT;
}

void PlayerCloseHandle(PlayerEvent* event)
{
    delete event;
}

std::uint32_t timeGetTime()
{
    static const SteadyPlayerTimeSource clock{};
    static const std::int64_t start = clock.Now();
    return TimeGetTimeAfter(clock.Now() - start);
}

std::uint32_t TimeGetTimeAfter(std::int64_t elapsedMicroseconds)
{
    // Conversion to an unsigned type is taken modulo 2^32.
    return static_cast<std::uint32_t>(elapsedMicroseconds);
}

} // namespace Proc
} // namespace Ordane
