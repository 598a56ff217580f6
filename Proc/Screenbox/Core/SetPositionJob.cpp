#include "Proc/Screenbox/Core/SetPositionJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

SetPositionJob::SetPositionJob(boost::intrusive_ptr<IPlayerJobTarget> target, long long position)
    : PlayerJobBase(JOB_GUID, std::move(target), true), m_position(position)
{
}

void SetPositionJob::DoJob()
{
    // The outcome reaches the client through the core's position report.
    Target().SetPositionSync(m_position);
}

} // namespace Proc
} // namespace Ordane
