/*
 * Keeps the audio stream referenced while the job waits, then passes it to the target's
 * SetStreamSync; a null stream is passed on unchanged.
 */
#include "Proc/Screenbox/Core/SetStreamAudioJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

SetStreamAudioJob::SetStreamAudioJob(boost::intrusive_ptr<IPlayerJobTarget> target,
                                     boost::intrusive_ptr<IStreamAudio> stream)
    : PlayerJobBase(JOB_GUID, std::move(target), true), m_stream(std::move(stream))
{
}

void SetStreamAudioJob::DoJob()
{
    Target().SetStreamSync(m_stream);
}

} // namespace Proc
} // namespace Ordane
