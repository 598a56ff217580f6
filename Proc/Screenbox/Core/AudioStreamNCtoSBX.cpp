/*
 * Wraps a client's audio stream for the player by forwarding reads, seeks and time queries to it.
 * The sample format, rate and channel count are instead copied once in the constructor, so a later
 * change of the description goes unseen. MakePlayerAudioStreamInt is the entry that tolerates an
 * empty stream.
 */
#include "Proc/Screenbox/Core/AudioStreamNCtoSBX.h"

#include <utility>

#include "Proc/Screenbox/Core/PlayerStreamSeek.h"
#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"

namespace Ordane {
namespace Proc {

boost::intrusive_ptr<AudioStreamNCtoSBX> AudioStreamNCtoSBX::Create(boost::intrusive_ptr<IStreamAudio> stream)
{
    return new AudioStreamNCtoSBX(std::move(stream));
}

AudioStreamNCtoSBX::AudioStreamNCtoSBX(boost::intrusive_ptr<IStreamAudio> stream) : m_stream(std::move(stream))
{
    const boost::intrusive_ptr<const Conf::IFormatCodec> description = m_stream->GetFormatCodec();
    const auto* audio = dynamic_cast<const Conf::IFormatCodecAudio*>(description.get());
    // A null description casts to null too, so one test covers both cases and leaves the member
    // defaults.
    if (!audio)
        return;
    m_format = audio->GetSampleFormat();
    m_sampleRate = static_cast<std::int32_t>((*audio)[Conf::IFormatCodecAudio::TAG_SAMPLE_RATE].GetInt64());
    m_channels = Conf::GetNumberOfChannels(audio->GetChannelLayout());
}

boost::intrusive_ptr<IDataAudio> AudioStreamNCtoSBX::ReadAudio(unsigned int)
{
    return m_stream->Read();
}

bool AudioStreamNCtoSBX::Seek(long long position)
{
    return PlayerStreamSeek(*m_stream, position);
}

long long AudioStreamNCtoSBX::GetCurTime()
{
    return m_stream->GetPosition();
}

long long AudioStreamNCtoSBX::GetDuration() const
{
    return m_stream->GetDuration();
}

bool AudioStreamNCtoSBX::HasData()
{
    return m_stream->GetDuration() != 0;
}

boost::intrusive_ptr<AudioStreamNCtoSBX> MakePlayerAudioStreamInt(boost::intrusive_ptr<IStreamAudio> stream)
{
    // The constructor dereferences the stream, so an empty one must end here.
    if (!stream)
        return nullptr;
    return AudioStreamNCtoSBX::Create(std::move(stream));
}

} // namespace Proc
} // namespace Ordane
