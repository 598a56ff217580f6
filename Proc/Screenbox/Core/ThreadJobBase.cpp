/*
 * Holds a job's kind and instance id; the id stays 0 until SetJobInstanceId is called, and no
 * pointer to the job may be used after Release.
 */
#include "Proc/Screenbox/Core/ThreadJobBase.h"

namespace Ordane {
namespace Proc {

ThreadJobBase::ThreadJobBase(const std::string& guid) : m_guid(guid)
{
}

void ThreadJobBase::Release()
{
    delete this;
}

std::string ThreadJobBase::GetGUID() const
{
    return m_guid;
}

unsigned long ThreadJobBase::GetJobInstanceId() const
{
    return m_instanceId;
}

void ThreadJobBase::SetJobInstanceId(const unsigned long& instanceId)
{
    m_instanceId = instanceId;
}

bool ThreadJobBase::CanBeReplaced(IThreadJob*)
{
    return false;
}

} // namespace Proc
} // namespace Ordane
