/*
 * Carries an image to the target's SetImageSync; the job holds a reference to both until it is
 * destroyed.
 */
#include "Proc/Screenbox/Core/SetImageJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

SetImageJob::SetImageJob(boost::intrusive_ptr<IPlayerJobTarget> target, boost::intrusive_ptr<IDataVideo> image)
    : PlayerJobBase(JOB_GUID, std::move(target), true), m_image(std::move(image))
{
}

void SetImageJob::DoJob()
{
    Target().SetImageSync(m_image);
}

} // namespace Proc
} // namespace Ordane
