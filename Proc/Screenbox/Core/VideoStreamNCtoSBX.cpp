/*
 * Adapts a client's video stream to the player's interface. The constructor caches the frame rate
 * and size; the other calls go to the stream, which alone holds the reading position.
 */
#include "Proc/Screenbox/Core/VideoStreamNCtoSBX.h"

#include <utility>

#include "Proc/Screenbox/Core/PlayerStreamSeek.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/Ratio.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<VideoStreamNCtoSBX> VideoStreamNCtoSBX::Create(boost::intrusive_ptr<IStreamVideo> stream)
{
    return new VideoStreamNCtoSBX(std::move(stream));
}

VideoStreamNCtoSBX::VideoStreamNCtoSBX(boost::intrusive_ptr<IStreamVideo> stream) : m_stream(std::move(stream))
{
    const boost::intrusive_ptr<const Conf::IFormatCodec> description = m_stream->GetFormatCodec();
    // A null description casts to null as well, so both cases return early with the zeros.
    const auto* video = dynamic_cast<const Conf::IFormatCodecVideo*>(description.get());
    if (!video)
        return;
    const Core::Ratio fps = (*video)[Conf::IFormatCodecVideo::TAG_FPS].GetRatio();
    // A denominator below 1 leaves the rate at 0 instead of dividing by it; 30000/1001 gives about
    // 29.97.
    if (fps.denominator >= 1)
        m_frameRate = static_cast<double>(fps.numerator) / static_cast<double>(fps.denominator);
    m_width = static_cast<std::int32_t>((*video)[Conf::IFormatCodecVideo::TAG_WIDTH].GetInt64());
    m_height = static_cast<std::int32_t>((*video)[Conf::IFormatCodecVideo::TAG_HEIGHT].GetInt64());
}

bool VideoStreamNCtoSBX::Seek(long long position)
{
    return PlayerStreamSeek(*m_stream, position);
}

long long VideoStreamNCtoSBX::GetCurTime()
{
    return m_stream->GetPosition();
}

long long VideoStreamNCtoSBX::GetDuration() const
{
    return m_stream->GetDuration();
}

boost::intrusive_ptr<IDataVideo> VideoStreamNCtoSBX::ReadImage()
{
    return m_stream->Read();
}

bool VideoStreamNCtoSBX::SkipVideo(unsigned int count)
{
    // The result is that of the last read alone: a count of 0 reads nothing and gives false.
    bool read = false;
    for (unsigned int i = 0; i < count; ++i)
        read = static_cast<bool>(ReadImage());
    return read;
}

bool VideoStreamNCtoSBX::HasData()
{
    return m_stream->GetDuration() != 0;
}

boost::intrusive_ptr<VideoStreamNCtoSBX> MakePlayerVideoStreamInt(boost::intrusive_ptr<IStreamVideo> stream)
{
    // Checked here because the constructor uses the stream at once.
    if (!stream)
        return nullptr;
    return VideoStreamNCtoSBX::Create(std::move(stream));
}

} // namespace Proc
} // namespace Ordane
