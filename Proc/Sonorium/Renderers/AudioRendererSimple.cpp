/*
 * Moves audio blocks from a provider into a looping sound buffer and works out the media time
 * being heard. Initialize takes a first block to learn the format, Start fills the first half and
 * plays, and from then on a timer's event wakes the refill thread, whose passes go through
 * FillSoundBuffer to WriteRegion. Each fill notes the media time at which its half begins, and
 * GetCurPlayTime adds the cursor's way into that half. The methods lock again what their callers
 * already hold, so the three locks have to be recursive.
 */
#include "Proc/Sonorium/Renderers/AudioRendererSimple.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include <boost/thread/lock_guard.hpp>
#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Screenbox/IAudioDataProvider.h"
#include "Proc/Screenbox/ScreenboxException.h"
#include "Proc/Sonorium/Renderers/CreateSoundLib.h"
#include "Proc/Sonorium/Renderers/ObtainBitsPerSample.h"
#include "Proc/Sonorium/Renderers/SampleConversion.h"
#include "Proc/Sonorium/Renderers/SoundBufferDesc.h"
#include "Proc/Sonorium/Renderers/WaveFormat.h"

namespace Ordane {
namespace Proc {

namespace {

// A half lasts 500 ms, so about five wakes fall on each one: the first writes and the others find
// nothing to do.
constexpr unsigned int kRefillPeriod = 100;  // ms
// Differs from both half indices, so it matches neither in a comparison; it must not be used to
// index m_halfStart. The header initialises the marks with the same 3.
constexpr int kNoHalf = 3;
constexpr long long kMicroseconds = 1000000;

// Bytes of the block's first plane.
std::uint64_t BlockBytes(const IDataAudio& block)
{
    if (block.GetData() == nullptr || block.GetSampleCount() <= 0 || block.GetChannelCount() <= 0)
        return 0;
    // 1024 stereo samples of 16 bits give 2 * 1024 * 16 / 8 = 4096 bytes. The 64-bit first factor
    // makes the whole product 64 bits wide.
    return std::uint64_t{static_cast<std::uint32_t>(block.GetChannelCount())} *
           static_cast<std::uint32_t>(block.GetSampleCount()) * ObtainBitsPerSample(block.GetSampleFormat()) / 8;
}

double BlockDuration(const IDataAudio& block)
{
    if (block.GetSampleCount() <= 0 || block.GetSampleRate() <= 0)
        return 0;
    // In microseconds, with the fraction kept: 1024 samples at 48000 Hz last about 21333.33.
    return SampleToTimeF(static_cast<unsigned int>(block.GetSampleCount()),
                         static_cast<unsigned int>(block.GetSampleRate()));
}

// Unsigned 8-bit samples are silent at their middle value, the signed and float ones at zero.
std::uint8_t SilenceOf(AVSampleFormat format)
{
    return format == AV_SAMPLE_FMT_U8 || format == AV_SAMPLE_FMT_U8P ? 0x80 : 0x00;
}

} // namespace

AudioRendererSimple::AudioRendererSimple(SoundLibFactory createSoundLib)
    : m_soundLib(createSoundLib ? createSoundLib() : CreateSoundLib())
{
    if (!m_soundLib)
        BOOST_THROW_EXCEPTION(AddStack(DeviceAudioError()
                                       << TagDescription("CreateSoundLib FAILED")
                                       << ScreenboxException::TagMethodName("AudioRendererSimple::AudioRendererSimple()")));
    m_refillEvent = PlayerCreateEvent(false, false);
}

AudioRendererSimple::~AudioRendererSimple()
{
    PlayerMutexLock control(&m_controlLock, 0);
    // Ends the timer and the refill thread first, since both use the event closed below and the
    // thread uses this object. The buffer also goes before the library that made it.
    ReleaseAudio();
    m_soundLib.reset();
    PlayerCloseHandle(m_refillEvent);
}

bool AudioRendererSimple::Initialize(IAudioDataProvider* provider)
{
    PlayerMutexLock control(&m_controlLock, 0);
    // Refused before anything is released, so a null provider leaves the earlier buffer and thread
    // as they were.
    if (provider == nullptr || !m_soundLib)
        return false;
    ReleaseAudio();

    PlayerMutexLock data(&m_dataLock, 0);
    m_provider = provider;
    // The block is kept, not just inspected: the first fill writes it, unless SetStartingPosition
    // drops it before that.
    m_heldBlock = ReadAudioFromProvider();
    if (!m_heldBlock)
        return false;
    const AVSampleFormat format = m_heldBlock->GetSampleFormat();
    const std::uint64_t bits = ObtainBitsPerSample(format);
    // A negative count or rate becomes 0 here, so the size below is 0 and the format is refused
    // instead of turning into a huge unsigned number.
    const std::uint64_t channels = static_cast<std::uint64_t>(std::max(m_heldBlock->GetChannelCount(), 0));
    const std::uint64_t rate = static_cast<std::uint64_t>(std::max(m_heldBlock->GetSampleRate(), 0));
    // For 16-bit stereo at 48000 Hz: 16 * 2 / 8 = 4 bytes a frame, 192000 bytes a second, and so
    // two halves of 96000 bytes.
    const std::uint64_t blockAlign = bits * channels / 8;
    const std::uint64_t bytesPerSecond = blockAlign * rate;
    // One second; a format that gives no bytes, or more than the sound layer can count, is never asked for.
    const std::uint64_t bufferBytes = bytesPerSecond;
    if (bufferBytes == 0 || bufferBytes > std::numeric_limits<std::uint32_t>::max() ||
        channels > std::numeric_limits<std::uint16_t>::max() || blockAlign > std::numeric_limits<std::uint16_t>::max())
        return false;

    WaveFormat wave;
    wave.formatTag = static_cast<std::int32_t>(format);
    wave.channels = static_cast<std::uint16_t>(channels);
    wave.samplesPerSecond = static_cast<std::uint32_t>(rate);
    wave.averageBytesPerSecond = static_cast<std::uint32_t>(bytesPerSecond);
    wave.blockAlign = static_cast<std::uint16_t>(blockAlign);
    wave.bitsPerSample = static_cast<std::uint16_t>(bits);
    SoundBufferDesc desc;
    desc.flags = 1;
    desc.bufferBytes = static_cast<std::uint32_t>(bufferBytes);
    desc.waveFormat = &wave;
    const boost::intrusive_ptr<ISoundBuffer> buffer = m_soundLib->CreateSoundBuffer(&desc);
    if (!buffer)
        return false;

    m_silence = SilenceOf(format);
    // Room for a full second, so WriteRegion has to grow it only for a longer block. The offsets
    // are still 0 from ReleaseAudio, so none of these bytes count as sound.
    m_carry.assign(static_cast<std::size_t>(bufferBytes), m_silence);
    {
        // The buffer and its two sizes change together under the clock lock, so a clock reading
        // cannot divide one buffer's cursor by another's byte rate.
        PlayerMutexLock clock(&m_clockLock, 0);
        m_soundBuffer = buffer;
        m_bufferBytes = bufferBytes;
        m_bytesPerSecond = bytesPerSecond;
    }
    m_soundBuffer->SetVolume(m_volume);
    return true;
}

bool AudioRendererSimple::Start()
{
    PlayerMutexLock control(&m_controlLock, 0);
    if (!m_soundBuffer)
        return false;
    if (!m_refillThread)
        return StartThread();
    if (!m_soundBuffer->IsPlaying())
        ControlThreadAudio(taResume);
    // Asks the buffer itself, because ControlThreadAudio answers true on a resume whatever Play
    // returned.
    return m_soundBuffer->IsPlaying();
}

void AudioRendererSimple::Stop()
{
    PlayerMutexLock control(&m_controlLock, 0);
    if (m_refillThread)
        ControlThreadAudio(taSuspend);
}

bool AudioRendererSimple::IsPlaying()
{
    // The counted copy keeps the buffer alive if Initialize replaces it meanwhile. Only the clock
    // lock is taken, so the caller does not wait for a pass that is inside the provider.
    const boost::intrusive_ptr<ISoundBuffer> buffer = Buffer();
    return buffer && buffer->IsPlaying();
}

void AudioRendererSimple::SetStartingPosition(long long position)
{
    PlayerMutexLock data(&m_dataLock, 0);
    PlayerMutexLock clock(&m_clockLock, 0);
    m_heldBlock.reset();
    ClearCarry();
    // Tells the next resume that neither half holds valid sound, which makes ControlThreadAudio
    // refill the first half before it plays.
    m_lastFilledHalf = kNoHalf;
    m_lastReading = 0;
    m_startingPosition = position;
    // Media time counts from 0 again after a seek; GetCurrentPosition adds the starting position
    // back.
    m_dataClock = 0;
    m_halfStart[bufFirstHalf] = 0;
    m_halfStart[bufSecondHalf] = 0;
    if (m_soundBuffer)
        m_soundBuffer->SetCurrentPosition(0);
}

long long AudioRendererSimple::GetCurrentPosition()
{
    PlayerMutexLock clock(&m_clockLock, 0);
    // With a starting position of 5000000 and 200000 µs played, the answer is 5200000. Passing
    // false lets a stopped buffer still report where it stands.
    return m_startingPosition + GetCurPlayTime(false);
}

void AudioRendererSimple::SetVolume(int volume)
{
    // Stored before the lock is taken, so the value is kept even without a buffer; Initialize and
    // StartThread apply it later.
    m_volume = volume;
    PlayerMutexLock data(&m_dataLock, 0);
    if (m_soundBuffer)
        m_soundBuffer->SetVolume(volume);
}

int AudioRendererSimple::GetVolume() const
{
    return m_volume;
}

void AudioRendererSimple::SetParams(boost::intrusive_ptr<IAudioRendererConfigurator>)
{
}

unsigned int AudioRendererSimple::AudioPlayProc(PlayerThread* thread)
{
    auto* self = static_cast<AudioRendererSimple*>(thread->GetUserData());
    try {
        self->RefillLoop(*thread);
    } catch (...) {
        // The pass's data lock was released while the exception unwound, so the handler can take
        // it afresh. Nothing may leave a thread's entry function.
        self->EndRefillOnFailure();
    }
    return 0;
}

void AudioRendererSimple::RefillLoop(PlayerThread& thread)
{
    for (;;) {
        // Both pause points lie outside the data lock, so a suspended thread does not keep it from
        // the others. The second one catches a suspension that came during the wait for the event.
        thread.block_while_paused();
        PlayerWaitForSingleObject(m_refillEvent, PLAYER_INFINITE);
        thread.block_while_paused();
        PlayerMutexLock data(&m_dataLock, 0);
        // Checked after each wake and under the lock: StopThread and AbandonThread set m_stop and
        // then signal the event to get the loop here.
        if (m_stop || !m_soundBuffer)
            return;
        if (!m_suspended) {
            RefillPass();
            CountPass();
        }
    }
}

void AudioRendererSimple::RefillPass()
{
    unsigned int cursor = 0;
    if (m_soundBuffer->GetCurrentPosition(&cursor) != 0)
        return;
    // With 192000 bytes, a cursor at 30000 is in the first half, so the second is written.
    const int half = cursor < m_bufferBytes / 2 ? bufSecondHalf : bufFirstHalf;
    // Going on from here means that this pass wrote no sound. Take 1.2 s of sound: the pass after
    // 1.0 s writes silence, but the clock is still below 1200000 and the buffer plays on. The pass
    // after 1.5 s, unplayed bytes aside, finds the clock past that end and stops it.
    if (half == LastFilledHalf() || FillSoundBuffer(half))
        return;
    // Only silence is left to play: the buffer stops once the last sample taken has played.
    const long long end = m_provider != nullptr ? static_cast<long long>(m_dataClock) : 0;
    const long long clock = GetCurPlayTime(true);
    if (clock != avTimeNone && clock >= end) {
        m_soundBuffer->Stop();
        // Played out, the thread asks its provider for nothing until the next start: the player core stops only a
        // renderer that plays, and may go while this one lives on.
        m_suspended = true;
    }
}

void AudioRendererSimple::CountPass()
{
    boost::lock_guard<boost::mutex> lock(m_passMutex);
    ++m_passesEnded;
    m_passEnded.notify_all();
}

void AudioRendererSimple::EndRefillOnFailure()
{
    {
        // Under the data lock, so a resume or RefillForTest that holds it sees the state from
        // before the failure or after it, not a mix.
        PlayerMutexLock data(&m_dataLock, 0);
        m_stop = true;
        m_heldBlock.reset();
        if (m_soundBuffer)
            m_soundBuffer->Stop();
    }
    // The pass that threw did not reach its own count; without this one RefillForTest would wait
    // for ever.
    CountPass();
}

void AudioRendererSimple::RefillForTest()
{
    unsigned long ended = 0;
    {
        PlayerMutexLock control(&m_controlLock, 0);
        // With the data lock no pass runs: the one counted next starts after this.
        PlayerMutexLock data(&m_dataLock, 0);
        if (!m_refillThread || m_suspended || m_stop)
            return;
        boost::lock_guard<boost::mutex> lock(m_passMutex);
        ended = m_passesEnded;
    }
    PlayerSetEvent(m_refillEvent);
    // The control and data locks are released by now. The pass needs the data lock, so waiting
    // inside the block above would never end.
    boost::unique_lock<boost::mutex> lock(m_passMutex);
    m_passEnded.wait(lock, [&] { return m_passesEnded > ended; });
}

bool AudioRendererSimple::StartThread()
{
    PlayerMutexLock control(&m_controlLock, 0);
    if (!m_soundBuffer || m_refillEvent == nullptr || m_refillTimer != nullptr || m_refillThread)
        return false;
    m_stop = false;
    // Created suspended, so no pass can run before the first half is filled and the buffer is set
    // up.
    m_refillThread =
        PlayerCreateThread(0, &AudioRendererSimple::AudioPlayProc, this, PLAYER_CREATE_SUSPENDED, &m_refillThreadId);
    if (!m_refillThread)
        return false;
    PlayerSetThreadPriority(m_refillThread, 4);
    try {
        PlayerMutexLock data(&m_dataLock, 0);
        m_suspended = false;
        ClearCarry();
        // Writes the block held since Initialize first, if it is still there. The second half is
        // left to the first timed pass, which comes well before the cursor gets there.
        FillSoundBuffer(bufFirstHalf);
        m_soundBuffer->SetCurrentPosition(0);
        // The chain stops at the first step that fails, and AbandonThread then cleans up. The data
        // lock is still held, so the resumed thread cannot start a pass before Play has been
        // called.
        if (PlayerResumeThread(m_refillThread) == 1 && m_soundBuffer->SetVolume(m_volume) == 0 &&
            m_soundBuffer->Play(1) == 0) {
            // With PLAYER_TIMER_SET_EVENT the timer signals the event passed in the callback's
            // place, hence the cast.
            m_refillTimer = new SmartTimer(kRefillPeriod, reinterpret_cast<PlayerTimerCallback>(m_refillEvent),
                                           nullptr, PLAYER_TIMER_PERIODIC | PLAYER_TIMER_SET_EVENT);
            return true;
        }
    } catch (...) {
        // Filling asks the provider for blocks, which may throw. The thread already exists then
        // and has to end before the exception goes on.
        AbandonThread();
        throw;
    }
    // The data lock went with the try block. AbandonThread waits for the refill thread, which
    // needs that lock to reach its m_stop check.
    AbandonThread();
    return false;
}

void AudioRendererSimple::AbandonThread()
{
    delete m_refillTimer;
    m_refillTimer = nullptr;
    if (m_soundBuffer->IsPlaying())
        m_soundBuffer->Stop();
    // The order matters: the thread may be paused or waiting for the event, and whichever call
    // wakes it, it has to find m_stop set.
    m_stop = true;
    PlayerResumeThread(m_refillThread);
    PlayerSetEvent(m_refillEvent);
    PlayerWaitForSingleObject(m_refillThread, PLAYER_INFINITE);
    PlayerCloseHandle(m_refillThread);
}

bool AudioRendererSimple::StopThread(bool wait)
{
    PlayerMutexLock control(&m_controlLock, 0);
    // Without a thread there is nothing to end, so ReleaseAudio can call this before the first
    // start.
    if (!m_refillThread)
        return false;
    delete m_refillTimer;
    m_refillTimer = nullptr;
    if (m_soundBuffer && m_soundBuffer->IsPlaying()) {
        m_soundBuffer->SetCurrentPosition(0);
        m_soundBuffer->Stop();
    }
    m_stop = true;
    PlayerResumeThread(m_refillThread);
    PlayerSetEvent(m_refillEvent);
    // The refill thread would wait for itself for ever, hence the check. Any other caller must not
    // hold the data lock here, because the thread takes it on its way out.
    if (wait && PlayerGetCurrentThreadId() != m_refillThreadId)
        PlayerWaitForSingleObject(m_refillThread, PLAYER_INFINITE);
    PlayerCloseHandle(m_refillThread);
    return true;
}

// Takes no control lock of its own: Start and Stop hold it around the call.
bool AudioRendererSimple::ControlThreadAudio(int action)
{
    if (!m_refillThread || !m_soundBuffer)
        return false;
    if (action == taResume) {
        // A refill thread that ended on a failure cannot keep the buffer fed.
        if (m_stop)
            return false;
        {
            PlayerMutexLock data(&m_dataLock, 0);
            // Only after SetStartingPosition. A plain pause keeps both halves and the cursor, and
            // the sound goes on where it stopped.
            if (LastFilledHalf() == kNoHalf) {
                ClearCarry();
                FillSoundBuffer(bufFirstHalf);
                m_soundBuffer->SetCurrentPosition(0);
            }
            // Cleared before the thread resumes, otherwise its next pass would be skipped. This
            // also undoes the mark that RefillPass sets once the sound has played out.
            m_suspended = false;
        }
        PlayerResumeThread(m_refillThread);
        m_soundBuffer->Play(1);
        return true;
    }
    if (action == taSuspend) {
        // Done before the data lock is taken, so the sound ends at once even if a pass is still
        // inside the provider.
        if (m_soundBuffer->IsPlaying())
            m_soundBuffer->Stop();
        if (PlayerGetCurrentThreadId() != m_refillThreadId) {
            // Waits for a running pass; one already waiting for the lock then finds the thread suspended.
            PlayerMutexLock data(&m_dataLock, 0);
            m_suspended = true;
            PlayerSuspendThread(m_refillThread);
        }
        return true;
    }
    return false;
}

void AudioRendererSimple::ReleaseAudio()
{
    // Must come before the data lock: it waits for the refill thread, which may need that lock to
    // finish. The caller holds the control lock.
    StopThread(true);
    PlayerMutexLock data(&m_dataLock, 0);
    PlayerMutexLock clock(&m_clockLock, 0);
    m_carry.clear();
    m_carry.shrink_to_fit();
    m_soundBuffer.reset();
    ClearCarry();
    // The data clock and the half starts go back to 0 together, since each half start is computed
    // from the data clock. The starting position, the volume and the provider pointer stay.
    m_dataClock = 0;
    m_halfStart[bufFirstHalf] = 0;
    m_halfStart[bufSecondHalf] = 0;
    m_lastFilledHalf = kNoHalf;
    m_halfBeingFilled = kNoHalf;
    m_heldBlock.reset();
    m_bufferBytes = 0;
    m_bytesPerSecond = 0;
}

boost::intrusive_ptr<IDataAudio> AudioRendererSimple::ReadAudioFromProvider()
{
    boost::intrusive_ptr<IDataAudio> block = m_provider != nullptr ? m_provider->GetAudioData() : nullptr;
    // The clock marks the end of the sound taken, not of the sound played. Being a double it keeps
    // fractions: three blocks of 21333.33 add up to 64000, not 63999. A null block leaves it
    // alone.
    if (block)
        m_dataClock += BlockDuration(*block);
    return block;
}

bool AudioRendererSimple::FillSoundBuffer(int half)
{
    PlayerMutexLock data(&m_dataLock, 0);
    if (!m_soundBuffer)
        return false;
    const std::uint64_t halfSize = m_bufferBytes / 2;
    long long estimate = avTimeNone;
    if (m_provider != nullptr) {
        const double carryDuration =
            static_cast<double>(m_carryEnd - m_carryReadOffset) * kMicroseconds / static_cast<double>(m_bytesPerSecond);
        const long long heldDuration = m_heldBlock ? static_cast<long long>(BlockDuration(*m_heldBlock)) : 0;
        // The media time of the first byte about to be written: what was taken, less what still
        // waits in the carry and the held block. With 520000 taken and 3840 carried bytes at
        // 192000 a second (20000 µs), the half starts at 500000. It has to be computed before
        // WriteRegion moves these values.
        estimate = std::llround(m_dataClock) - static_cast<long long>(carryDuration) - heldDuration;
    }
    {
        PlayerMutexLock clock(&m_clockLock, 0);
        m_halfBeingFilled = half;
    }
    bool written = false;
    void* region = nullptr;
    unsigned int regionBytes = 0;
    const auto offset = static_cast<unsigned int>(half == bufFirstHalf ? 0 : halfSize);
    const bool locked = m_soundBuffer->Lock(offset, static_cast<unsigned int>(halfSize), &region, &regionBytes) == 0;
    try {
        if (locked)
            written = WriteRegion(static_cast<std::uint8_t*>(region), regionBytes);
    } catch (...) {
        // Only WriteRegion can throw in this block, and it runs only on a locked half, so the
        // unlock always has its lock. The half is not marked as filled.
        m_soundBuffer->Unlock(region, regionBytes);
        PlayerMutexLock clock(&m_clockLock, 0);
        m_halfBeingFilled = kNoHalf;
        throw;
    }
    {
        // Marked before the unlock, so that whoever sees the half written also sees its start.
        PlayerMutexLock clock(&m_clockLock, 0);
        m_halfBeingFilled = kNoHalf;
        m_lastFilledHalf = half;
        // Without a provider there is no estimate; the same half then starts one full loop, a
        // second, after its last start.
        m_halfStart[half] = estimate != avTimeNone ? estimate : m_halfStart[half] + kMicroseconds;
    }
    if (locked)
        m_soundBuffer->Unlock(region, regionBytes);
    return written && estimate != avTimeNone;
}

bool AudioRendererSimple::WriteRegion(std::uint8_t* region, std::size_t size)
{
    bool written = false;
    std::size_t filled = 0;
    // The carry is older than a held block or a new one, so it goes first. If it is larger than
    // the region, the rest stays for the next fill and the loop below does not run.
    if (m_carryReadOffset < m_carryEnd) {
        const std::size_t n = std::min<std::size_t>(m_carryEnd - m_carryReadOffset, size);
        std::memcpy(region, m_carry.data() + m_carryReadOffset, n);
        m_carryReadOffset += static_cast<std::uint32_t>(n);
        filled = n;
        written = true;
    }
    while (filled < size) {
        if (!m_heldBlock)
            m_heldBlock = ReadAudioFromProvider();
        // The rest of the region is silenced, otherwise the loop would repeat old sound. A null
        // block is not remembered as the end: the next fill asks again.
        if (!m_heldBlock) {
            std::memset(region + filled, m_silence, size - filled);
            break;
        }
        const std::uint64_t bytes = BlockBytes(*m_heldBlock);
        const std::uint8_t* samples = m_heldBlock->GetData();
        const std::size_t room = size - filled;
        // With room for 1000 bytes and a block of 4096, the first 1000 go out and the carry keeps
        // the whole block with its read offset at 1000, so the next fill begins with the other
        // 3096. Overwriting the carry loses nothing, because the loop is reached only once it has
        // been used up.
        if (bytes > room) {
            if (m_carry.size() < bytes)
                m_carry.resize(static_cast<std::size_t>(bytes), m_silence);
            std::memcpy(m_carry.data(), samples, static_cast<std::size_t>(bytes));
            std::memcpy(region + filled, samples, room);
            m_carryEnd = static_cast<std::uint32_t>(bytes);
            m_carryReadOffset = static_cast<std::uint32_t>(room);
            filled = size;
        } else {
            std::memcpy(region + filled, samples, static_cast<std::size_t>(bytes));
            filled += static_cast<std::size_t>(bytes);
            // Equal offsets mean an empty carry, whatever their value.
            m_carryReadOffset = m_carryEnd = static_cast<std::uint32_t>(bytes);
        }
        // A block of 0 bytes is dropped here too, and the loop asks for the next one without
        // counting anything as written.
        m_heldBlock.reset();
        written = written || bytes > 0;
    }
    return written;
}

void AudioRendererSimple::ClearCarry()
{
    m_carryReadOffset = 0;
    m_carryEnd = 0;
}

long long AudioRendererSimple::GetCurPlayTime(bool forPlayback)
{
    PlayerMutexLock clock(&m_clockLock, 0);
    const bool playing = m_soundBuffer && m_soundBuffer->IsPlaying();
    // Leaves m_lastReading as it was and gives RefillPass a value it can tell from a real time.
    if (forPlayback && m_soundBuffer && !playing)
        return avTimeNone;
    long long value = 0;
    unsigned int cursor = 0;
    unsigned int unplayed = 0;
    if (m_soundBuffer && (playing || !forPlayback) && m_bytesPerSecond != 0 &&
        m_soundBuffer->GetPlayPosition(&cursor, &unplayed) == 0) {
        // With 96000-byte halves at 192000 bytes a second, a cursor at 115200 is 19200 bytes, or
        // 100000 µs, into the second half. If that half starts at 500000 and 3840 bytes (20000 µs)
        // are unplayed, the clock reads 580000.
        const std::uint64_t halfSize = m_bufferBytes / 2;
        const bool firstHalf = cursor < halfSize;
        if (m_halfBeingFilled == (firstHalf ? bufSecondHalf : bufFirstHalf))
            value = m_lastReading;
        else
            // What the device still holds of the cursor's last step is not heard yet: without it the clock would
            // stand still for a device block, then jump.
            value = static_cast<long long>((firstHalf ? cursor : cursor - halfSize) * std::uint64_t{kMicroseconds} /
                                           m_bytesPerSecond) +
                    m_halfStart[firstHalf ? bufFirstHalf : bufSecondHalf] -
                    static_cast<long long>(unplayed * std::uint64_t{kMicroseconds} / m_bytesPerSecond);
    }
    // Just after a start the unplayed part can exceed the cursor's way into a half that starts at
    // 0, and the difference would be negative.
    value = std::max(value, 0LL);
    m_lastReading = value;
    return value;
}

int AudioRendererSimple::LastFilledHalf()
{
    PlayerMutexLock clock(&m_clockLock, 0);
    return m_lastFilledHalf;
}

boost::intrusive_ptr<ISoundBuffer> AudioRendererSimple::Buffer()
{
    PlayerMutexLock clock(&m_clockLock, 0);
    return m_soundBuffer;
}

} // namespace Proc
} // namespace Ordane
