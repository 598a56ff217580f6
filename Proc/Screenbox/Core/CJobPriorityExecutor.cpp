/*
 * Keeps the waiting jobs in a map sorted by priority, so the first entry is the next to run. A key
 * holds one job, which is why SetJob and MoveToBegin both pick a free key. The base class calls
 * the overrides and the insert callback under the queue lock.
 */
#include "Proc/Screenbox/Core/CJobPriorityExecutor.h"

#include <algorithm>

#include "Proc/Screenbox/Core/IThreadJob.h"

namespace Ordane {
namespace Proc {

CJobPriorityExecutor::~CJobPriorityExecutor()
{
    // The job thread reads the queue until it ends.
    Stop();
}

bool CJobPriorityExecutor::SetJob(long long priority, IThreadJob* job, bool replaceSameKind)
{
    return QueueJob(job, replaceSameKind, [this, priority](IThreadJob* queued) {
        long long key = priority;
        // Priorities 5, 5 and 6 queued into an empty map take the keys 5, 6 and 7.
        while (m_queue.count(key) != 0)
            ++key;
        m_queue.emplace(key, queued);
    });
}

IThreadJob* CJobPriorityExecutor::GetJob()
{
    if (m_queue.empty())
        return nullptr;
    IThreadJob* const job = m_queue.begin()->second;
    m_queue.erase(m_queue.begin());
    return job;
}

std::vector<IThreadJob*> CJobPriorityExecutor::UnlinkJobs(const JobMatch& match)
{
    std::vector<IThreadJob*> unlinked;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (match(*it->second)) {
            unlinked.push_back(it->second);
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
    return unlinked;
}

std::size_t CJobPriorityExecutor::CountJobs() const
{
    return m_queue.size();
}

void CJobPriorityExecutor::MoveToBegin(unsigned long instanceId)
{
    const auto it = std::find_if(m_queue.begin(), m_queue.end(), [instanceId](const auto& entry) {
        return entry.second->GetJobInstanceId() == instanceId;
    });
    if (it == m_queue.end() || it == m_queue.begin())
        return;
    IThreadJob* const job = it->second;
    // No key lies below the smallest, so one less is free: with keys 3 and 8, moving 8 gives 2 and
    // 3.
    const long long first = m_queue.begin()->first;
    m_queue.erase(it);
    m_queue.emplace(first - 1, job);
}

} // namespace Proc
} // namespace Ordane
