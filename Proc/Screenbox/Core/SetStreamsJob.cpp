/*
 * Keeps video and audio together in one replaceable job and delivers them in a single
 * SetStreamsSync call, so replacing the job drops both.
 */
#include "Proc/Screenbox/Core/SetStreamsJob.h"

#include <utility>

namespace Ordane {
namespace Proc {

SetStreamsJob::SetStreamsJob(boost::intrusive_ptr<IPlayerJobTarget> target, boost::intrusive_ptr<IStreamVideo> video,
                             boost::intrusive_ptr<IStreamAudio> audio)
    : PlayerJobBase(JOB_GUID, std::move(target), true), m_video(std::move(video)), m_audio(std::move(audio))
{
}

void SetStreamsJob::DoJob()
{
    Target().SetStreamsSync(m_video, m_audio);
}

} // namespace Proc
} // namespace Ordane
