/*
 * Holds the latest video and audio stream of a preview graph behind one mutex, so one thread can
 * register while another reads. The getters copy the counted pointer under the lock, so a stream
 * already handed out stays alive when a later one replaces it.
 */
#include "Sdk/Layerwork/PlaybackOutputPinRegistrarBaseImpl.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<PlaybackOutputPinRegistrarBaseImpl> PlaybackOutputPinRegistrarBaseImpl::Create()
{
    return new PlaybackOutputPinRegistrarBaseImpl;
}

void PlaybackOutputPinRegistrarBaseImpl::Register(const boost::intrusive_ptr<IStreamVideo>& stream)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_video = stream;
}

void PlaybackOutputPinRegistrarBaseImpl::Register(const boost::intrusive_ptr<IStreamAudio>& stream)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_audio = stream;
}

boost::intrusive_ptr<IStreamVideo> PlaybackOutputPinRegistrarBaseImpl::GetVideoStream() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_video;
}

boost::intrusive_ptr<IStreamAudio> PlaybackOutputPinRegistrarBaseImpl::GetAudioStream() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_audio;
}

} // namespace Proc
} // namespace Ordane
