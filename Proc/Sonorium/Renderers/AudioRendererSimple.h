#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/thread/condition_variable.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>

#include "Proc/Screenbox/Core/PlayerMutex.h"
#include "Proc/Screenbox/Core/SDLDeviceAudio.h"
#include "Proc/Screenbox/IAudioRenderer.h"
#include "Proc/Sonorium/IAudioRendererControl.h"
#include "Proc/Sonorium/Renderers/ISoundLib.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Pipeworks/IDataAudio.h"

namespace Ordane {
namespace Proc {

class PlayerEvent;
class PlayerThread;
class SmartTimer;

// Plays the provider's sound through a looping one-second sound buffer used as two halves: a refill thread, woken
// every 100 ms, writes the half that the play cursor is not in, and the clock is read from the cursor and the media
// time of each half's first sample. Blocks are written as they come (packed formats; only the first plane).
//
// Threads: the player's job thread calls Initialize, Start, Stop and SetStartingPosition; its video thread and
// position timer IsPlaying and GetCurrentPosition; the GUI thread SetVolume; the refill thread runs AudioPlayProc;
// SDL's thread reads the sound buffer without our locks. Locks, always taken in this order:
//   m_controlLock: starting, suspending and tearing down the refill thread, and the sound buffer's replacement;
//   m_dataLock: the buffer's contents, the held block, the carry, the data clock, the provider and the volume call;
//     the refill thread holds it for a whole pass and calls the provider inside it;
//   m_clockLock: the last reading, the half starts, the halves' marks and the starting position.
class AudioRendererSimple : public SDLDeviceAudio, public virtual IAudioRenderer,
                            public virtual IAudioRendererControl, public RefCounted {
public:
    using SoundLibFactory = std::function<boost::intrusive_ptr<ISoundLib>()>;

    enum Buffers { bufFirstHalf = 0, bufSecondHalf = 1 };
    enum ThreadActions { taSuspend = 2, taResume = 3 };

    // The sound library comes from the factory (the SDL one unless a test gives another); none throws
    // DeviceAudioError.
    explicit AudioRendererSimple(SoundLibFactory createSoundLib = {});

    // Starts afresh: the old buffer and thread go, the first block sets the format of a new buffer. False without
    // a provider, a first block or a buffer the sound library accepts.
    bool Initialize(IAudioDataProvider* provider) override;
    // The first start after Initialize starts the refill thread, later ones resume it; true when the buffer plays.
    bool Start() override;
    // Silences the buffer and suspends the refill thread, whether or not the buffer still played.
    void Stop() override;
    bool IsPlaying() override;
    // Forgets what was taken and written; the next resume refills the first half before it plays.
    void SetStartingPosition(long long position) override;
    long long GetCurrentPosition() override;

    // Stores any value; the buffer plays at most at full volume.
    void SetVolume(int volume) override;
    int GetVolume() const override;
    // No configurator sets anything on this renderer.
    void SetParams(boost::intrusive_ptr<IAudioRendererConfigurator> configurator) override;

    // Test seam: wakes the refill thread for one pass (besides the timer's) and returns once it has ended; returns
    // at once while no refill thread runs or it is suspended.
    void RefillForTest();

private:
    ~AudioRendererSimple() override;

    static unsigned int AudioPlayProc(PlayerThread* thread);
    void RefillLoop(PlayerThread& thread);
    void RefillPass();
    void CountPass();
    // A pass that threw: the buffer goes silent and the thread ends, so nothing but a new Initialize plays again.
    void EndRefillOnFailure();

    bool StartThread();
    // Ends a refill thread that was created but never got going (failed start).
    void AbandonThread();
    bool StopThread(bool wait);
    bool ControlThreadAudio(int action);
    void ReleaseAudio();

    // Takes one block and adds its duration to the data clock; m_dataLock held.
    boost::intrusive_ptr<IDataAudio> ReadAudioFromProvider();
    // Writes one half; true when data (not only silence) went in and its start time is known. m_dataLock held.
    bool FillSoundBuffer(int half);
    // Copies the carry, then blocks, into the region and pads it with silence; true when anything was copied.
    bool WriteRegion(std::uint8_t* region, std::size_t size);
    void ClearCarry();
    // The clock in µs from the starting position; for playback, avTimeNone while the buffer does not play.
    long long GetCurPlayTime(bool forPlayback);
    int LastFilledHalf();
    boost::intrusive_ptr<ISoundBuffer> Buffer();

    boost::intrusive_ptr<ISoundLib> m_soundLib;
    // Written under all three locks (by Initialize and ReleaseAudio), so any one of them is enough to read.
    boost::intrusive_ptr<ISoundBuffer> m_soundBuffer;
    std::uint64_t m_bufferBytes = 0;
    std::uint64_t m_bytesPerSecond = 0;
    boost::shared_ptr<PlayerThread> m_refillThread;     // guarded by m_controlLock
    PlayerEvent* m_refillEvent = nullptr;
    boost::thread::id m_refillThreadId;
    SmartTimer* m_refillTimer = nullptr;  // guarded by m_controlLock
    std::atomic<bool> m_stop{false};
    PlayerMutex m_controlLock;
    PlayerMutex m_dataLock;
    PlayerMutex m_clockLock;

    // Guarded by m_dataLock.
    boost::intrusive_ptr<IDataAudio> m_heldBlock;
    std::uint32_t m_carryReadOffset = 0;
    std::uint32_t m_carryEnd = 0;
    std::vector<std::uint8_t> m_carry;
    std::uint8_t m_silence = 0;  // the format's silent byte
    IAudioDataProvider* m_provider = nullptr;
    double m_dataClock = 0;
    // Set while the refill thread is suspended, and once the buffer has played out: a pass that was already waiting
    // for the lock, or that its timer wakes, writes nothing and reads nothing.
    bool m_suspended = false;

    // Guarded by m_clockLock.
    long long m_lastReading = 0;  // repeated while the half the cursor is in is being written
    long long m_halfStart[2] = {0, 0};
    int m_lastFilledHalf = 3;  // 3: none since the last reset
    int m_halfBeingFilled = 3;
    long long m_startingPosition = 0;

    std::atomic<int> m_volume{100};

    // Refill passes ended, for RefillForTest; guarded by m_passMutex.
    boost::mutex m_passMutex;
    boost::condition_variable m_passEnded;
    unsigned long m_passesEnded = 0;
};

} // namespace Proc
} // namespace Ordane
