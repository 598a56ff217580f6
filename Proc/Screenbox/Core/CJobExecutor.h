#pragma once

#include <list>

#include "Proc/Screenbox/Core/CJobExecutorBase.h"

namespace Ordane {
namespace Proc {

// The player core's executor: jobs run first in, first out, and a new job may replace the waiting jobs of its kind.
class CJobExecutor : public CJobExecutorBase {
public:
    CJobExecutor() = default;
    ~CJobExecutor() override;

    // Queues the job at the head (toFront) or the tail. With replaceSameKind, every waiting job of the same kind
    // whose CanBeReplaced agrees is dropped first; a running job is never touched. False when the job is null or
    // the executor is stopped: the job is released at once, so that nothing it holds outlives the call.
    bool SetJob(IThreadJob* job, bool toFront, bool replaceSameKind);

private:
    IThreadJob* GetJob() override;
    std::vector<IThreadJob*> UnlinkJobs(const JobMatch& match) override;
    std::size_t CountJobs() const override;
    void MoveToBegin(unsigned long instanceId) override;

    // Guarded by the queue lock.
    std::list<IThreadJob*> m_queue;
};

} // namespace Proc
} // namespace Ordane
