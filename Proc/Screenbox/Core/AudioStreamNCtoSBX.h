#pragma once

#include <cstdint>

#include <boost/intrusive_ptr.hpp>

#include "Proc/Screenbox/Core/IPlayerAudioStream.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// The player's view of a client's audio stream. The format is read once, from the stream's IFormatCodecAudio
// description; a stream without one (or with a description of another kind) gives format -1 and zero rates.
class AudioStreamNCtoSBX : public IPlayerAudioStream, public RefCounted {
public:
    // The stream must not be empty.
    static boost::intrusive_ptr<AudioStreamNCtoSBX> Create(boost::intrusive_ptr<IStreamAudio> stream);

    boost::intrusive_ptr<IDataAudio> ReadAudio(unsigned int count) override;
    bool Seek(long long position) override;
    long long GetCurTime() override;
    long long GetDuration() const override;
    bool HasData() override;
    int GetFormat() override { return m_format; }
    int GetChannels() override { return m_channels; }
    int GetFrequency() override { return m_sampleRate; }
    boost::intrusive_ptr<IStreamAudio> GetInternal() const override { return m_stream; }

private:
    explicit AudioStreamNCtoSBX(boost::intrusive_ptr<IStreamAudio> stream);
    ~AudioStreamNCtoSBX() override = default;

    const boost::intrusive_ptr<IStreamAudio> m_stream;
    std::int32_t m_channels = 0;
    std::int32_t m_sampleRate = 0;
    std::int32_t m_format = -1;
};

// The adapter of the stream; empty for an empty stream.
boost::intrusive_ptr<AudioStreamNCtoSBX> MakePlayerAudioStreamInt(boost::intrusive_ptr<IStreamAudio> stream);

} // namespace Proc
} // namespace Ordane
