/*
 * Keeps the waiting jobs in a linked list that the base class drives through the private
 * overrides. SetJob hands QueueJob a callback that picks the end of the list, and the job thread
 * takes from the front through GetJob. The overrides take no lock themselves, since the base calls
 * them with the queue lock held.
 */
#include "Proc/Screenbox/Core/CJobExecutor.h"

#include <algorithm>

#include "Proc/Screenbox/Core/IThreadJob.h"

namespace Ordane {
namespace Proc {

CJobExecutor::~CJobExecutor()
{
    // The job thread reads the queue until it ends.
    Stop();
}

bool CJobExecutor::SetJob(IThreadJob* job, bool toFront, bool replaceSameKind)
{
    return QueueJob(job, replaceSameKind, [this, toFront](IThreadJob* queued) {
        // While both wait, A then B queued to the front run as B, A.
        if (toFront)
            m_queue.push_front(queued);
        else
            m_queue.push_back(queued);
    });
}

IThreadJob* CJobExecutor::GetJob()
{
    if (m_queue.empty())
        return nullptr;
    IThreadJob* const job = m_queue.front();
    m_queue.pop_front();
    return job;
}

std::vector<IThreadJob*> CJobExecutor::UnlinkJobs(const JobMatch& match)
{
    std::vector<IThreadJob*> unlinked;
    for (auto it = m_queue.begin(); it != m_queue.end();) {
        if (match(**it)) {
            unlinked.push_back(*it);
            it = m_queue.erase(it);
        } else {
            ++it;
        }
    }
    return unlinked;
}

std::size_t CJobExecutor::CountJobs() const
{
    return m_queue.size();
}

void CJobExecutor::MoveToBegin(unsigned long instanceId)
{
    const auto it = std::find_if(m_queue.begin(), m_queue.end(),
                                 [instanceId](IThreadJob* job) { return job->GetJobInstanceId() == instanceId; });
    // Splicing relinks the node without copying; for the job already first it changes nothing.
    if (it != m_queue.end())
        m_queue.splice(m_queue.begin(), m_queue, it);
}

} // namespace Proc
} // namespace Ordane
