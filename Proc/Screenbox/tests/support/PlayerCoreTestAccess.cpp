#include "Proc/Screenbox/tests/support/PlayerCoreTestAccess.h"

#include <utility>

#include "Proc/Screenbox/Core/AudioStreamNCtoSBX.h"
#include "Proc/Screenbox/Core/PlayerCore.h"
#include "Proc/Screenbox/Core/PlayerMutexLock.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/Core/VideoStreamNCtoSBX.h"

namespace Ordane {
namespace Testing {

void PlayerCoreTestAccess::InstallStreams(Proc::PlayerCoreImpl& core, boost::intrusive_ptr<Proc::IStreamVideo> video,
                                          boost::intrusive_ptr<Proc::IStreamAudio> audio)
{
    Proc::PlayerMutexLock control(&core.m_controlLock, 0);
    core.StopReadThread();
    core.ClearImageBuffer();
    {
        Proc::PlayerMutexLock lock(&core.m_videoStreamLock, 0);
        core.m_pVideoStream = Proc::MakePlayerVideoStreamInt(std::move(video));
    }
    {
        Proc::PlayerMutexLock lock(&core.m_audioStreamLock, 0);
        core.m_pAudioStream = Proc::MakePlayerAudioStreamInt(std::move(audio));
    }
    {
        Proc::PlayerMutexLock lock(&core.m_imageLock, 0);
        core.m_videoTime = core.m_pVideoStream ? core.m_pVideoStream->GetCurTime() : avTimeNone;
    }
    if (core.m_pAudioStream) {
        Proc::PlayerMutexLock lock(&core.m_clockLock, 0);
        core.m_mediaBase = core.m_pAudioStream->GetCurTime();
    }
    if (core.m_pVideoStream)
        core.StartReadThread();
    core.m_videoEnded = false;
    core.m_audioEnded = false;
}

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
    return core.m_suspending;
}

void PlayerCoreTestAccess::LockVideoPass(Proc::PlayerCoreImpl& core)
{
    core.m_videoPassLock.lock_mutex(0);
}

void PlayerCoreTestAccess::UnlockVideoPass(Proc::PlayerCoreImpl& core)
{
    core.m_videoPassLock.unlock_mutex();
}

} // namespace Testing
} // namespace Ordane
