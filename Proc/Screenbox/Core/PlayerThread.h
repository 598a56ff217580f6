#pragma once

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

namespace Ordane {
namespace Proc {

class PlayerThread;

// A worker's function; it gets its own handle, and its result is ignored.
typedef unsigned int (*PlayerThreadFunction)(PlayerThread* thread);

// The handle of a worker thread started by PlayerCreateThread, always held through a boost::shared_ptr.
//
// Lifetime: the handle that the thread function was given stays valid until that function returns, whoever else
// still holds it. When the last holder outside the thread lets it go, the pause flag is cleared (a paused worker
// runs on) and the thread is detached, never joined.
//
// Threads: set_paused may be called from any thread, block_while_paused only by the worker itself; the pause flag
// is guarded by m_pauseMutex. The thread object is only touched by the holders outside the thread (join, detach).
class PlayerThread : public boost::enable_shared_from_this<PlayerThread> {
public:
    PlayerThread(const PlayerThread&) = delete;
    PlayerThread& operator=(const PlayerThread&) = delete;

    // What the creator passed to PlayerCreateThread.
    void* GetUserData() const { return m_userData; }

    // Sets or clears the pause flag, waking a worker that waits in block_while_paused.
    void set_paused(bool paused);
    // Returns once the pause flag is clear. A worker calls it where it may be stopped; pausing never interrupts it
    // anywhere else.
    void block_while_paused();

private:
    friend boost::shared_ptr<PlayerThread> PlayerCreateThread(unsigned int stackSize, PlayerThreadFunction function,
                                                              void* userData, unsigned int flags,
                                                              boost::thread::id* threadId);
    friend int PlayerWaitForSingleObject(const boost::shared_ptr<PlayerThread>& thread, unsigned int timeout);

    PlayerThread(void* userData, bool paused);
    // The last handle outside the thread is gone: lets the worker run on, on its own.
    void ReleaseFromOutside();

    void* const m_userData;
    boost::thread m_thread;
    bool m_paused;  // guarded by m_pauseMutex
    boost::mutex m_pauseMutex;
    boost::condition_variable m_pauseChanged;
};

} // namespace Proc
} // namespace Ordane
