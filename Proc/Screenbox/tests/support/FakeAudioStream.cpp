/*
 * Generates a fixed run of audio blocks from the options, with no file or decoder behind it. The
 * place in the stream is a sample index, turned into microseconds when a time is asked for.
 * Seeking takes two steps: RequestSeek logs a target, then DoSeek moves the index, and the next
 * Read goes on from there. The mutex covers the index and the block count; the options and the
 * description do not change after construction.
 */
#include "Proc/Screenbox/tests/support/FakeAudioStream.h"

#include <algorithm>
#include <cstdint>

#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Sdk/Dialset/ChannelLayouts.h"
#include "Sdk/Dialset/IFormatCodecAudio.h"
#include "Sdk/Dialset/IFormatCodecVideo.h"
#include "Sdk/Keystone/Exception.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Pipeworks/MediaDataAudio.h"

namespace Ordane {
namespace Testing {

boost::intrusive_ptr<FakeAudioStream> FakeAudioStream::Create(const Options& options)
{
    return new FakeAudioStream(options);
}

FakeAudioStream::FakeAudioStream(const Options& options) : m_options(options), m_seeks(options.seekThrows)
{
    if (!options.describe)
        return;
    if (options.describeAsVideo) {
        m_description = Conf::IFormatCodecVideo::Create();
        return;
    }
    Core::Property stream(Conf::IFormatCodecAudio::TAG_FORMAT_CODEC_AUDIO);
    stream.SetChildT<long long>(Conf::IFormatCodecAudio::TAG_SAMPLE_RATE, options.sampleRate);
    stream.SetChildT(Conf::IFormatCodecAudio::TAG_LAYOUT, options.layout);
    stream.SetChildT(Conf::IFormatCodecAudio::TAG_SAMPLE_FORMAT, options.sampleFormat);
    const boost::intrusive_ptr<Conf::IFormatCodecAudio> description = Conf::IFormatCodecAudio::Create();
    *description = stream;
    m_description = description;
}

boost::intrusive_ptr<const Conf::IFormatCodec> FakeAudioStream::GetFormatCodec() const
{
    return m_description;
}

avTime FakeAudioStream::GetDuration() const
{
    // The start time is taken off again, leaving a length and not an end time. The default 10
    // blocks of 1024 samples at 48000 Hz give 213333 microseconds.
    return TimeOfSample(TotalSamples()) - m_options.startTime;
}

avTime FakeAudioStream::GetPosition()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return TimeOfSample(m_nextSample);
}

void FakeAudioStream::RequestSeek(long long time, boost::intrusive_ptr<Proc::IStream>)
{
    m_seeks.Request(time);
}

void FakeAudioStream::DoSeek()
{
    // Carry comes first, so a seek that throws leaves the position alone. With a start of 0 and
    // 48000 Hz, a target of 100000 gives sample 4800.
    const long long sample = (m_seeks.Carry() - m_options.startTime) * m_options.sampleRate / 1000000;
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // The upper limit is one past the last sample, where the next Read returns null.
    m_nextSample = std::clamp(sample, 0LL, TotalSamples());
}

boost::intrusive_ptr<Proc::IDataAudio> FakeAudioStream::Read()
{
    long long first = 0;
    int count = 0;
    {
        boost::lock_guard<boost::mutex> lock(m_mutex);
        // Checked before the index moves, so a failing Read consumes nothing. The count runs on
        // across seeks, and a limit of 0 fails the first Read.
        if (m_options.throwAfterBlocks >= 0 && m_blocksRead >= m_options.throwAfterBlocks)
            BOOST_THROW_EXCEPTION(Ordane::Exception() << TagDescription("The fake stream cannot read"));
        first = m_nextSample;
        // A seek into the middle of a block can leave a short last one: from sample 10000 of
        // 10240, 240 remain. At the end the count is 0.
        count = static_cast<int>(std::min<long long>(m_options.blockSize, TotalSamples() - first));
        m_nextSample += count;
        if (count > 0)
            ++m_blocksRead;
    }
    if (count <= 0)
        return nullptr;
    const int channels = Channels();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count) * channels);
    // Samples are interleaved, so the channels of one sample lie side by side. The modulo keeps
    // the value within 16 signed bits: sample 40000 holds 7232.
    for (int i = 0; i < count; ++i)
        std::fill_n(samples.begin() + static_cast<std::ptrdiff_t>(i) * channels, channels,
                    static_cast<std::int16_t>((first + i) % 32768));
    return Proc::MediaDataAudio::Create(AV_SAMPLE_FMT_S16, m_options.sampleRate, channels, samples.data(), count,
                                        TimeOfSample(first));
}

int FakeAudioStream::Channels() const
{
    return std::max(1, Conf::GetNumberOfChannels(Conf::ChannelLayoutFromTextID(m_options.layout)));
}

long long FakeAudioStream::TotalSamples() const
{
    // Widened before multiplying, so that a large block size and count do not overflow int.
    return static_cast<long long>(m_options.blockSize) * m_options.blockCount;
}

avTime FakeAudioStream::TimeOfSample(long long sample) const
{
    // Computed from the sample index each time, so rounding down does not add up from block to
    // block. At 48000 Hz sample 1024 is at 21333 microseconds.
    return m_options.startTime + sample * 1000000 / m_options.sampleRate;
}

} // namespace Testing
} // namespace Ordane
