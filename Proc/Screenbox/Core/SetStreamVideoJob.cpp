/*
 * Stores the video stream at construction and gives it to SetStreamSync when the job runs, with no
 * null check of its own.
 */
#include "Proc/Screenbox/Core/SetStreamVideoJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

SetStreamVideoJob::SetStreamVideoJob(boost::intrusive_ptr<IPlayerJobTarget> target,
                                     boost::intrusive_ptr<IStreamVideo> stream)
    : PlayerJobBase(JOB_GUID, std::move(target), true), m_stream(std::move(stream))
{
}

void SetStreamVideoJob::DoJob()
{
    Target().SetStreamSync(m_stream);
}

} // namespace Proc
} // namespace Ordane
