#include "Proc/Screenbox/Core/CJobExecutorBase.h"

#include <exception>
#include <string>

#include "Proc/Screenbox/Core/IThreadJob.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"

namespace Ordane {
namespace Proc {

namespace {

void ReleaseJobs(const std::vector<IThreadJob*>& jobs)
{
    for (IThreadJob* job : jobs)
        job->Release();
}

} // namespace

CJobExecutorBase::~CJobExecutorBase()
{
    // The derived executors stop in their own destructors, while their queue still exists; this frees what a
    // failed start may have left.
    Stop();
}

bool CJobExecutorBase::Start(int priority)
{
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        if (m_thread || m_workEvent)
            return false;
        m_workEvent = PlayerCreateEvent(false, false);
        m_queueEmpty = PlayerCreateEvent(true, true);
        m_stop = false;
    }
    try {
        // The job thread never pauses itself, so the suspended start changes nothing.
        const boost::shared_ptr<PlayerThread> thread =
            PlayerCreateThread(0, &CJobExecutorBase::ThreadMain, this, PLAYER_CREATE_SUSPENDED, nullptr);
        {
            PlayerMutexLock queue(&m_queueLock, 0);
            m_thread = thread;
        }
        PlayerSetThreadPriority(thread, priority);
        if (PlayerResumeThread(thread) == 1)
            return true;
    } catch (const std::exception&) {
        // No thread to be had (thread_resource_error, bad_alloc): the executor stays stopped.
    }
    Stop();
    return false;
}

bool CJobExecutorBase::Stop()
{
    boost::shared_ptr<PlayerThread> thread;
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        thread.swap(m_thread);
        if (thread) {
            m_stop = true;
            PlayerSetEvent(m_workEvent);
        }
    }
    if (thread) {
        PlayerWaitForSingleObject(thread, PLAYER_INFINITE);
        PlayerCloseHandle(thread);
    }
    PlayerMutexLock queue(&m_queueLock, 0);
    PlayerCloseHandle(m_workEvent);
    m_workEvent = nullptr;
    PlayerCloseHandle(m_queueEmpty);
    m_queueEmpty = nullptr;
    return true;
}

int CJobExecutorBase::WaitForQueueTermination()
{
    PlayerEvent* queueEmpty = nullptr;
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        queueEmpty = m_queueEmpty;
    }
    return PlayerWaitForSingleObject(queueEmpty, PLAYER_INFINITE);
}

void CJobExecutorBase::WaitForJobTermination(unsigned long instanceId)
{
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        if (instanceId == 0 || m_runningJobId != instanceId)
            return;
    }
    // The job thread holds the current-job lock for as long as it records the job as running.
    PlayerMutexLock current(&m_currentJobLock, 0);
}

bool CJobExecutorBase::CancelJob(unsigned long instanceId)
{
    std::vector<IThreadJob*> cancelled;
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        cancelled = UnlinkJobs([instanceId](IThreadJob& waiting) { return waiting.GetJobInstanceId() == instanceId; });
        if (CountJobs() == 0)
            PlayerSetEvent(m_queueEmpty);
    }
    ReleaseJobs(cancelled);
    return !cancelled.empty();
}

void CJobExecutorBase::MoveJobToBegin(const unsigned long& instanceId)
{
    PlayerMutexLock queue(&m_queueLock, 0);
    MoveToBegin(instanceId);
}

void CJobExecutorBase::ClearJobs()
{
    std::vector<IThreadJob*> cleared;
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        cleared = UnlinkJobs([](IThreadJob&) { return true; });
        PlayerSetEvent(m_queueEmpty);
    }
    ReleaseJobs(cleared);
}

unsigned int CJobExecutorBase::GetJobCount()
{
    PlayerMutexLock queue(&m_queueLock, 0);
    return static_cast<unsigned int>(CountJobs());
}

bool CJobExecutorBase::QueueJob(IThreadJob* job, bool replaceSameKind, const JobInsert& insert)
{
    if (!job)
        return false;
    std::vector<IThreadJob*> dropped;
    bool queued = false;
    {
        PlayerMutexLock queue(&m_queueLock, 0);
        if (m_thread) {
            if (replaceSameKind) {
                const std::string kind = job->GetGUID();
                dropped = UnlinkJobs(
                    [&](IThreadJob& waiting) { return waiting.GetGUID() == kind && waiting.CanBeReplaced(job); });
            }
            job->SetJobInstanceId(m_nextInstanceId++);
            insert(job);
            PlayerResetEvent(m_queueEmpty);
            PlayerSetEvent(m_workEvent);
            queued = true;
        }
    }
    // A refused job is ours as well: kept, it would hold its target (the whole player core) for ever.
    if (!queued)
        dropped.push_back(job);
    ReleaseJobs(dropped);
    return queued;
}

unsigned int CJobExecutorBase::ThreadMain(PlayerThread* thread)
{
    static_cast<CJobExecutorBase*>(thread->GetUserData())->RunJobs();
    return 0;
}

void CJobExecutorBase::RunJobs()
{
    // The event lives until Stop has joined this thread.
    bool stop = false;
    while (!stop && PlayerWaitForSingleObject(m_workEvent, PLAYER_INFINITE) == PLAYER_WAIT_SIGNALED) {
        PlayerMutexLock run(&m_runLock, 0);
        for (;;) {
            IThreadJob* job = nullptr;
            {
                PlayerMutexLock current(&m_currentJobLock, 0);
                job = TakeJob(stop);
                if (!job)
                    break;
                try {
                    job->DoJob();
                } catch (...) {
                    // The player's own failures (Ordane::Exception) end their command and nothing else; so does
                    // anything else, such as bad_alloc or a failed thread creation, which would otherwise end the
                    // process.
                }
                PlayerMutexLock queue(&m_queueLock, 0);
                m_runningJobId = 0;
            }
            job->Release();
        }
    }
}

IThreadJob* CJobExecutorBase::TakeJob(bool& stop)
{
    PlayerMutexLock queue(&m_queueLock, 0);
    IThreadJob* job = GetJob();
    if (job) {
        m_runningJobId = job->GetJobInstanceId();
    } else {
        // Read with the empty queue under one lock: a job queued later has set the work event again, and the
        // thread only ends once Stop has closed the queue and it has run dry.
        PlayerSetEvent(m_queueEmpty);
        stop = m_stop;
    }
    return job;
}

} // namespace Proc
} // namespace Ordane
