/*
 * Keeps a sound buffer in plain memory, without a device, and records what a writer does to it.
 * Volumes and unlocked regions are collected in order, and the cursor moves only when it is told
 * to. A test can close a gate to hold a writer inside Lock, and can wait for fills or a stop from
 * another thread. One mutex guards the changing state, and m_changed wakes the waiting threads,
 * which check their own condition again.
 */
#include "Proc/Sonorium/tests/support/FakeSoundBuffer.h"

#include <cstdint>

#include <boost/chrono.hpp>
#include <boost/thread/lock_guard.hpp>

namespace Ordane {
namespace Testing {

namespace {

std::uint8_t SilenceOf(std::int32_t formatTag)
{
    return formatTag == 0 ? 0x80 : 0x00;
}

} // namespace

// The fill of m_data reads m_format, so the class has to declare m_format first. The wave format
// is copied, so the description's record is not needed afterwards.
FakeSoundBuffer::FakeSoundBuffer(const Proc::SoundBufferDesc& desc)
    : m_size(desc.bufferBytes), m_format(desc.waveFormat != nullptr ? *desc.waveFormat : Proc::WaveFormat()),
      m_data(desc.bufferBytes, SilenceOf(m_format.formatTag))
{
}

void FakeSoundBuffer::SetCurrentPosition(unsigned int offset)
{
    MoveCursor(offset);
}

// The value is recorded as given, without a limit, so a test sees exactly what the caller asked
// for.
int FakeSoundBuffer::SetVolume(int volume)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_volumes.push_back(volume);
    return 0;
}

int FakeSoundBuffer::Play(unsigned int)
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_playing = true;
    m_changed.notify_all();
    return 0;
}

void FakeSoundBuffer::Stop()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_playing = false;
    // Wakes WaitForStop and WaitForFillsOrStop.
    m_changed.notify_all();
}

bool FakeSoundBuffer::IsPlaying()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_playing;
}

int FakeSoundBuffer::GetCurrentPosition(unsigned int* offset)
{
    if (offset == nullptr)
        return 1;
    boost::lock_guard<boost::mutex> lock(m_mutex);
    *offset = m_cursor;
    return 0;
}

int FakeSoundBuffer::GetPlayPosition(unsigned int* offset, unsigned int* unplayed)
{
    if (offset == nullptr || unplayed == nullptr)
        return 1;
    boost::lock_guard<boost::mutex> lock(m_mutex);
    *offset = m_cursor;
    *unplayed = m_unplayed;
    return 0;
}

int FakeSoundBuffer::Lock(unsigned int offset, unsigned int bytes, void** region, unsigned int* regionBytes)
{
    if (region == nullptr || regionBytes == nullptr)
        return 1;
    // The sum is made in 64 bits: 0xFFFFFFFF + 2 would wrap to 1 in 32 bits and pass. The check
    // comes before the gate, so a refused request does not wait there.
    if (std::uint64_t{offset} + bytes > m_size) {
        *region = nullptr;
        *regionBytes = 0;
        return 1;
    }
    boost::unique_lock<boost::mutex> lock(m_mutex);
    if (m_gateClosed) {
        // Set and announced before the wait, so that WaitForWriterAtGate can return while the
        // writer is held.
        m_writerAtGate = true;
        m_changed.notify_all();
        // The wait gives up the mutex, which lets OpenGate in. It has no time limit: a test that
        // closes the gate has to open it again, or the writer stays here.
        m_changed.wait(lock, [this] { return !m_gateClosed; });
        m_writerAtGate = false;
    }
    *region = m_data.data() + offset;
    *regionBytes = bytes;
    return 0;
}

int FakeSoundBuffer::Unlock(void* region, unsigned int bytes)
{
    const auto* start = static_cast<const std::uint8_t*>(region);
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // The offset is the region's distance from the start of the data, so the region must be one
    // that Lock gave out. The bytes are copied, so a later write to the same place leaves this
    // record as it was.
    m_fills.push_back({static_cast<unsigned int>(start - m_data.data()), std::vector<std::uint8_t>(start, start + bytes)});
    m_changed.notify_all();
    return 0;
}

void FakeSoundBuffer::MoveCursor(unsigned int offset, unsigned int unplayed)
{
    // An offset equal to the size is already outside and leaves the cursor and the unplayed count
    // unchanged.
    if (offset >= m_size)
        return;
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_cursor = offset;
    m_unplayed = unplayed;
}

std::vector<FakeSoundBuffer::Fill> FakeSoundBuffer::Fills() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Returns a copy made under the mutex, so the caller can look through it while a writer adds
    // more.
    return m_fills;
}

std::vector<std::uint8_t> FakeSoundBuffer::Contents() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_data;
}

std::vector<int> FakeSoundBuffer::Volumes() const
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    return m_volumes;
}

void FakeSoundBuffer::CloseGate()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    // Holds only the calls of Lock that come later; a region already given out is not affected.
    m_gateClosed = true;
}

void FakeSoundBuffer::OpenGate()
{
    boost::lock_guard<boost::mutex> lock(m_mutex);
    m_gateClosed = false;
    // Without this a writer held in Lock would sleep on although the gate is open.
    m_changed.notify_all();
}

bool FakeSoundBuffer::WaitForWriterAtGate() const
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    // False means that no writer arrived within kWatchdog milliseconds.
    return m_changed.wait_for(lock, boost::chrono::milliseconds(kWatchdog), [this] { return m_writerAtGate; });
}

// The count is the total since the buffer was made, not the number of fills after this call.
bool FakeSoundBuffer::WaitForFills(std::size_t count) const
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, boost::chrono::milliseconds(kWatchdog),
                              [&] { return m_fills.size() >= count; });
}

bool FakeSoundBuffer::WaitForStop() const
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    // Returns true at once when the buffer is not playing.
    return m_changed.wait_for(lock, boost::chrono::milliseconds(kWatchdog), [this] { return !m_playing; });
}

bool FakeSoundBuffer::WaitForFillsOrStop(std::size_t count) const
{
    boost::unique_lock<boost::mutex> lock(m_mutex);
    // True does not say which of the two happened, so the caller has to look at the fills or at
    // IsPlaying.
    return m_changed.wait_for(lock, boost::chrono::milliseconds(kWatchdog),
                              [&] { return m_fills.size() >= count || !m_playing; });
}

} // namespace Testing
} // namespace Ordane
