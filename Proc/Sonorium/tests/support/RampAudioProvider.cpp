/*
 * Produces numbered audio blocks on demand. GetAudioData cuts the next block from the ramp
 * described by the options and advances a frame position and a block count; Restart swaps the
 * options and zeroes both under the same mutex, so no block mixes two ramps.
 */
#include "Proc/Sonorium/tests/support/RampAudioProvider.h"

#include <algorithm>
#include <vector>

#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Sdk/Keystone/Exception.h"
#include "Sdk/Pipeworks/MediaDataAudio.h"

namespace Ordane {
namespace Testing {

RampAudioProvider::RampAudioProvider(const Options& options) : m_options(options)
{
}

boost::intrusive_ptr<Proc::IDataAudio> RampAudioProvider::GetAudioData()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Tested before the end of the ramp; a limit of 0 throws on the first call, and every later
    // call throws too until Restart.
    if (m_options.throwAfterBlocks >= 0 && m_blocksGiven >= m_options.throwAfterBlocks)
        BOOST_THROW_EXCEPTION(Ordane::Exception() << TagDescription("The ramp cannot be read"));
    // The last block may be shorter: 48000 frames in blocks of 1024 give 46 full blocks and one of
    // 896.
    const long long count = std::min<long long>(m_options.blockFrames, m_options.frames - m_next);
    if (count <= 0)
        return nullptr;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(count) * kChannels);
    for (long long i = 0; i < count; ++i)
        std::fill_n(samples.begin() + i * kChannels, kChannels, Value(m_options, m_next + i));
    const int rate = m_blocksGiven == 0 ? kRate : m_options.laterBlocksRate;
    // Microseconds, counted at kRate even when the block claims another rate: frame 1024 starts at
    // 21333.
    const avTime time = m_next * 1000000 / kRate;
    m_next += count;
    ++m_blocksGiven;
    return Proc::MediaDataAudio::Create(AV_SAMPLE_FMT_S16, rate, kChannels, samples.data(), static_cast<int>(count),
                                        time);
}

void RampAudioProvider::Restart(const Options& options)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_options = options;
    m_next = 0;
    m_blocksGiven = 0;
}

std::int16_t RampAudioProvider::Value(const Options& options, long long frame)
{
    return static_cast<std::int16_t>(options.first + frame % kPeriod);
}

int RampAudioProvider::BlocksGiven() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_blocksGiven;
}

} // namespace Testing
} // namespace Ordane
