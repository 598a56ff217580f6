/*
 * Forwards to the boost mutex; locking blocks without a time limit.
 */
#include "Proc/Screenbox/Core/PlayerMutex.h"

namespace Ordane {
namespace Proc {

void PlayerMutex::lock_mutex(int)
{
    m_mutex.lock();
}

void PlayerMutex::unlock_mutex()
{
    m_mutex.unlock();
}

} // namespace Proc
} // namespace Ordane
