/*
 * Forwards test calls to the player core's own members, so that a test can line itself up with the
 * core's threads. Waiting for jobs settles queued work, while the tick event and the video pass
 * lock let a test start a pass or hold one off.
 */
#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

#include "Proc/Screenbox/Core/PlayerCore.h"
#include "Proc/Screenbox/Core/PlayerMutexLock.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"

namespace Ordane {
namespace Testing {

void PlayerCoreTestAccess::WaitForJobs(Proc::PlayerCoreImpl& core)
{
    core.m_executor.WaitForQueueTermination();
}

void PlayerCoreTestAccess::QueueJob(Proc::PlayerCoreImpl& core, Proc::IThreadJob* job)
{
    core.m_executor.SetJob(job, false, false);
}

bool PlayerCoreTestAccess::HasVideoThread(Proc::PlayerCoreImpl& core)
{
    // The lock covers just this look at the pointer; the answer can be out of date once it is
    // released.
    Proc::PlayerMutexLock control(&core.m_controlLock, 0);
    return static_cast<bool>(core.m_videoThread);
}

bool PlayerCoreTestAccess::HasReadThread(Proc::PlayerCoreImpl& core)
{
    Proc::PlayerMutexLock control(&core.m_controlLock, 0);
    return static_cast<bool>(core.m_readThread);
}

void PlayerCoreTestAccess::ArmVideoTick(Proc::PlayerCoreImpl& core)
{
    Proc::PlayerSetEvent(core.m_videoTickEvent);
}

bool PlayerCoreTestAccess::SuspendingVideo(Proc::PlayerCoreImpl& core)
{
    // Read without taking m_controlLock, so a test can poll it while another thread holds that
    // lock.
    return core.m_suspending;
}

void PlayerCoreTestAccess::LockVideoPass(Proc::PlayerCoreImpl& core)
{
    // The lock outlives this call, so each one needs an UnlockVideoPass from the same thread.
    core.m_videoPassLock.lock_mutex(0);
}

void PlayerCoreTestAccess::UnlockVideoPass(Proc::PlayerCoreImpl& core)
{
    core.m_videoPassLock.unlock_mutex();
}

} // namespace Testing
} // namespace Ordane
