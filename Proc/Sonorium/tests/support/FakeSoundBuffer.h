#pragma once

#include <cstdint>
#include <vector>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>

#include "Proc/Sonorium/Renderers/ISoundBuffer.h"
#include "Proc/Sonorium/Renderers/SoundBufferDesc.h"
#include "Proc/Sonorium/Renderers/WaveFormat.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Testing {

// A sound buffer in memory whose play cursor only the test moves (nothing plays it). It keeps every region that a
// writer locked and unlocked, in order, and can hold writers inside Lock, so that a test sees the buffer while a
// half is being written. Safe on any thread; the waits give up after a watchdog time that only a hang reaches.
class FakeSoundBuffer : public Proc::ISoundBuffer, public RefCounted {
public:
    // One region as it stood at its Unlock.
    struct Fill {
        unsigned int offset;
        std::vector<std::uint8_t> bytes;
    };

    static constexpr unsigned int kWatchdog = 20000;  // ms

    // Every byte holds the format's silence at first.
    explicit FakeSoundBuffer(const Proc::SoundBufferDesc& desc);

    void SetCurrentPosition(unsigned int offset) override;
    int SetVolume(int volume) override;
    int Play(unsigned int flags) override;
    void Stop() override;
    bool IsPlaying() override;
    int GetCurrentPosition(unsigned int* offset) override;
    int GetPlayPosition(unsigned int* offset, unsigned int* unplayed) override;
    int Lock(unsigned int offset, unsigned int bytes, void** region, unsigned int* regionBytes) override;
    int Unlock(void* region, unsigned int bytes) override;

    // What playing would have done: the cursor at the offset (inside the buffer), that many bytes before it not
    // played yet.
    void MoveCursor(unsigned int offset, unsigned int unplayed = 0);
    unsigned int Size() const { return m_size; }
    Proc::WaveFormat Format() const { return m_format; }
    std::vector<Fill> Fills() const;
    std::vector<std::uint8_t> Contents() const;
    // The values the writer passed to SetVolume, in order.
    std::vector<int> Volumes() const;

    // Writers that call Lock from now on wait inside it until OpenGate.
    void CloseGate();
    void OpenGate();
    // Waits until a writer waits at the closed gate.
    bool WaitForWriterAtGate() const;
    // Waits until that many regions were unlocked since the buffer was made.
    bool WaitForFills(std::size_t count) const;
    // Waits until the buffer is stopped.
    bool WaitForStop() const;
    // Waits until that many regions were unlocked or the buffer is stopped.
    bool WaitForFillsOrStop(std::size_t count) const;

private:
    ~FakeSoundBuffer() override = default;

    const unsigned int m_size;
    const Proc::WaveFormat m_format;
    mutable boost::mutex m_mutex;
    mutable boost::condition_variable m_changed;
    // Guarded by m_mutex, but for the bytes between a Lock and its Unlock, which the writer owns.
    std::vector<std::uint8_t> m_data;
    unsigned int m_cursor = 0;
    unsigned int m_unplayed = 0;
    bool m_playing = false;
    std::vector<int> m_volumes;
    std::vector<Fill> m_fills;
    bool m_gateClosed = false;
    bool m_writerAtGate = false;
};

} // namespace Testing
} // namespace Ordane
