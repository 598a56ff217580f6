#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "Proc/Screenbox/Core/PlayerMutex.h"

namespace Ordane {
namespace Proc {

class IThreadJob;
class PlayerEvent;
class PlayerThread;

// The owner of a job thread that runs queued jobs one at a time; the derived executors keep the queue and say which
// job runs next. A job that throws is dropped and the thread runs on.
//
// Threads: any thread may queue, cancel, move, clear and count jobs; Start, Stop and the waits belong to the owner,
// one call at a time, and never to the job thread itself (the waits and Stop would wait for it). Release of a
// dropped or refused job runs on the calling thread, outside every lock, since it may free the job's target.
//
// Locks: the job thread holds the run lock while it empties the queue, and the current-job lock while one job
// runs. The queue lock guards the queue, the thread handle, both event pointers, the stop flag, the running job's
// id and the next instance id. On the job thread the current-job lock is taken before the queue lock (so a job may
// queue jobs); no thread waits for the current-job lock while it holds the queue lock.
class CJobExecutorBase {
public:
    CJobExecutorBase(const CJobExecutorBase&) = delete;
    CJobExecutorBase& operator=(const CJobExecutorBase&) = delete;
    virtual ~CJobExecutorBase();

    // Creates the events and the job thread; false when it already runs or the thread cannot be created. The
    // priority is handed to the threading layer, which ignores it.
    bool Start(int priority);
    // Lets the thread run the jobs still queued, ends and joins it, and frees the events. From then on jobs are
    // refused until the next Start. Always true.
    bool Stop();
    // Waits, without a limit, until the queue has run dry; at once when the executor is stopped.
    int WaitForQueueTermination();
    // When the job with that instance id is running, waits until it has finished; otherwise returns at once.
    void WaitForJobTermination(unsigned long instanceId);

    // Drops the waiting job with that id: false when none waits.
    bool CancelJob(unsigned long instanceId);
    // Puts the waiting job with that id first; nothing when it does not wait.
    void MoveJobToBegin(const unsigned long& instanceId);
    // Drops every waiting job.
    void ClearJobs();
    // How many jobs wait; the running one is not counted.
    unsigned int GetJobCount();

protected:
    typedef boost::function<bool(IThreadJob& waiting)> JobMatch;
    typedef boost::function<void(IThreadJob* job)> JobInsert;

    CJobExecutorBase() = default;

    // The shared steps of queuing: refuses (and releases) a null job or a job for a stopped executor; with
    // replaceSameKind drops the waiting jobs of the new job's kind that CanBeReplaced allows; numbers the job and
    // calls insert with the queue lock held. True when the job was queued; the executor owns it from then on.
    bool QueueJob(IThreadJob* job, bool replaceSameKind, const JobInsert& insert);

private:
    // The queue of a derived executor; each is called with the queue lock held.
    // Unlinks and returns the job that runs next; null when none waits.
    virtual IThreadJob* GetJob() = 0;
    // Unlinks the waiting jobs that match, in queue order, and hands them back.
    virtual std::vector<IThreadJob*> UnlinkJobs(const JobMatch& match) = 0;
    virtual std::size_t CountJobs() const = 0;
    virtual void MoveToBegin(unsigned long instanceId) = 0;

    static unsigned int ThreadMain(PlayerThread* thread);
    void RunJobs();
    // Takes the next job and records it as running; null, and the queue-empty event set, when none waits.
    IThreadJob* TakeJob(bool& stop);

    boost::shared_ptr<PlayerThread> m_thread;
    // Auto-reset: a queued job or the stop wakes the thread.
    PlayerEvent* m_workEvent = nullptr;
    PlayerMutex m_runLock;
    PlayerMutex m_currentJobLock;
    PlayerMutex m_queueLock;
    bool m_stop = false;
    // Manual-reset: set while no job waits or runs.
    PlayerEvent* m_queueEmpty = nullptr;
    // The running job's instance id, 0 between jobs; compared by WaitForJobTermination, which never touches the
    // job itself.
    unsigned long m_runningJobId = 0;
    std::uint64_t m_nextInstanceId = 1;
};

} // namespace Proc
} // namespace Ordane
