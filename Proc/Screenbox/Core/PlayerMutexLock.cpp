/*
 * Pairs each lock with one unlock, even when an exception leaves the scope.
 */
#include "Proc/Screenbox/Core/PlayerMutexLock.h"

#include "Proc/Screenbox/Core/PlayerMutex.h"

namespace Ordane {
namespace Proc {

PlayerMutexLock::PlayerMutexLock(PlayerMutex* mutex, int) : m_mutex(mutex)
{
    m_mutex->lock_mutex(0);
}

PlayerMutexLock::~PlayerMutexLock()
{
    // The mutex must still exist here.
    m_mutex->unlock_mutex();
}

} // namespace Proc
} // namespace Ordane
