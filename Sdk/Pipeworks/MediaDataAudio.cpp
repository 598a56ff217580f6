/*
 * Holds a block of interleaved sound in a buffer of its own. Create checks the format and the
 * numbers, copies the caller's samples and passes the copy to the private constructor, which
 * checks nothing itself, so the getters can rely on those checks.
 */
#include "Sdk/Pipeworks/MediaDataAudio.h"

#include <stdexcept>
#include <utility>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"

namespace Ordane {
namespace Proc {

namespace {

// Bytes of one sample of the formats that the audio output plays; 0 for every other format.
int PackedSampleSize(AVSampleFormat format)
{
    switch (format) {
    case AV_SAMPLE_FMT_U8:
        return 1;
    case AV_SAMPLE_FMT_S16:
        return 2;
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_FLT:
        return 4;
    default:
        return 0;
    }
}

} // namespace

boost::intrusive_ptr<MediaDataAudio> MediaDataAudio::Create(AVSampleFormat format, int sampleRate, int channels,
                                                           const void* samples, int sampleCount, avTime time)
{
    const int sampleSize = PackedSampleSize(format);
    if (sampleSize == 0)
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("Audio blocks hold packed U8, S16, S32 or FLT samples")));
    // A null pointer passes only with a count of 0, which gives an empty block. A rate of at least
    // 1 also keeps GetDuration from dividing by zero.
    if (sampleRate < 1 || channels < 1 || sampleCount < 0 || (sampleCount > 0 && !samples))
        BOOST_THROW_EXCEPTION(AddStack(std::invalid_argument("An audio block needs a rate, channels and samples")));
    const auto* begin = static_cast<const std::uint8_t*>(samples);
    // 1024 stereo S16 samples take 1024 * 2 * 2 = 4096 bytes.
    std::vector<std::uint8_t> data(begin, begin + static_cast<std::size_t>(sampleCount) * channels * sampleSize);
    return new MediaDataAudio(format, sampleRate, channels, std::move(data), sampleCount, time);
}

MediaDataAudio::MediaDataAudio(AVSampleFormat format, int sampleRate, int channels, std::vector<std::uint8_t> data,
                               int sampleCount, avTime time)
    : m_format(format),
      m_sampleRate(sampleRate),
      m_channels(channels),
      m_data(std::move(data)),
      m_sampleCount(sampleCount),
      m_time(time)
{
}

avTime MediaDataAudio::GetDuration() const
{
    // Converted before multiplying, since an int product would overflow from 2148 samples on;
    // 48000 samples at 48000 Hz give 1000000.
    return static_cast<avTime>(m_sampleCount) * 1000000 / m_sampleRate;
}

} // namespace Proc
} // namespace Ordane
