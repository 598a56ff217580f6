#pragma once

#include <cstdint>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IDataAudio.h"

namespace Ordane {
namespace Proc {

// A block of sound in one packed plane: unsigned 8-bit, signed 16- or 32-bit or float samples, the channels
// interleaved, as the audio output plays them.
class MediaDataAudio : public IDataAudio, public RefCounted {
public:
    // Copies sampleCount samples per channel from the interleaved samples. The duration follows from the count and
    // the rate. Throws std::invalid_argument for any other format (planar ones included), a rate or channel count
    // below 1 or a negative count.
    static boost::intrusive_ptr<MediaDataAudio> Create(AVSampleFormat format, int sampleRate, int channels,
                                                       const void* samples, int sampleCount, avTime time);

    int GetSampleCount() const override { return m_sampleCount; }
    int GetSampleRate() const override { return m_sampleRate; }
    int GetChannelCount() const override { return m_channels; }
    AVSampleFormat GetSampleFormat() const override { return m_format; }
    const std::uint8_t* GetData() const override { return m_data.data(); }
    avTime GetTime() const override { return m_time; }
    avTime GetDuration() const override;

private:
    MediaDataAudio(AVSampleFormat format, int sampleRate, int channels, std::vector<std::uint8_t> data,
                   int sampleCount, avTime time);
    ~MediaDataAudio() override = default;

    const AVSampleFormat m_format;
    const int m_sampleRate;
    const int m_channels;
    const std::vector<std::uint8_t> m_data;
    const int m_sampleCount;
    const avTime m_time;
};

} // namespace Proc
} // namespace Ordane
