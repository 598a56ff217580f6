/*
 * Keeps its target alive until the job is released; running it calls StopInternal with both flags
 * set.
 */
#include "Proc/Screenbox/Core/StopInternalJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

StopInternalJob::StopInternalJob(boost::intrusive_ptr<IPlayerJobTarget> target)
    : PlayerJobBase(JOB_GUID, std::move(target), false)
{
}

void StopInternalJob::DoJob()
{
    Target().StopInternal(true, true);
}

} // namespace Proc
} // namespace Ordane
