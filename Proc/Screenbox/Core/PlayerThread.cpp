/*
 * Keeps a pause flag that the worker itself checks and sleeps on until it is cleared.
 */
#include "Proc/Screenbox/Core/PlayerThread.h"

#include <boost/thread/lock_types.hpp>

namespace Ordane {
namespace Proc {

PlayerThread::PlayerThread(void* userData, bool paused) : m_userData(userData), m_paused(paused)
{
}

void PlayerThread::set_paused(bool paused)
{
    {
        boost::lock_guard<boost::mutex> lock(m_pauseMutex);
        m_paused = paused;
    }
    m_pauseChanged.notify_all();
}

void PlayerThread::block_while_paused()
{
    boost::unique_lock<boost::mutex> lock(m_pauseMutex);
    // Checked again after each wake-up, which may be spurious.
    while (m_paused)
        m_pauseChanged.wait(lock);
}

void PlayerThread::ReleaseFromOutside()
{
    // A paused worker would otherwise have no outside holder to resume it.
    set_paused(false);
    m_thread.detach();
}

} // namespace Proc
} // namespace Ordane
