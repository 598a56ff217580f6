#pragma once

#include <map>

#include "Proc/Screenbox/Core/CJobExecutorBase.h"

namespace Ordane {
namespace Proc {

// An executor whose jobs run by priority, the smallest first; jobs of equal priority run in the order queued.
// Exported with the library; the player core uses CJobExecutor.
class CJobPriorityExecutor : public CJobExecutorBase {
public:
    CJobPriorityExecutor() = default;
    ~CJobPriorityExecutor() override;

    // Queues the job under the priority, or under the next larger one still free. Replacement and refusal as in
    // CJobExecutor::SetJob.
    bool SetJob(long long priority, IThreadJob* job, bool replaceSameKind);

private:
    IThreadJob* GetJob() override;
    std::vector<IThreadJob*> UnlinkJobs(const JobMatch& match) override;
    std::size_t CountJobs() const override;
    // Re-queues the job one below the smallest priority.
    void MoveToBegin(unsigned long instanceId) override;

    // Guarded by the queue lock.
    std::map<long long, IThreadJob*> m_queue;
};

} // namespace Proc
} // namespace Ordane
