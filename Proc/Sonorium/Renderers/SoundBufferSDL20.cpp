#include "Proc/Sonorium/Renderers/SoundBufferSDL20.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include <SDL.h>

#include <boost/thread/lock_guard.hpp>

#include "Proc/Screenbox/Core/PlayerThreading.h"
#include "Proc/Sonorium/Renderers/WaveFormat.h"

namespace Ordane {
namespace Proc {

namespace {

constexpr Uint16 kSamplesPerCallback = 1024;
// SDL lays out 1 to 8 channels and refuses more.
constexpr std::uint16_t kMaxChannels = 8;

// SDL's format for the packed sample formats (AVSampleFormat numbers); 0 for any other.
SDL_AudioFormat SdlFormatOf(std::int32_t formatTag)
{
    switch (formatTag) {
    case 0:
        return AUDIO_U8;
    case 1:
        return AUDIO_S16LSB;
    case 2:
        return AUDIO_S32LSB;
    case 3:
        return AUDIO_F32LSB;
    default:
        return 0;
    }
}

// Whether SDL can play the description as it stands, checked before the device of a playing buffer is closed: for
// the rest SDL would refuse to open, guess a rate or a channel count, or the callback would have nothing to loop.
bool IsPlayable(const SoundBufferDesc& desc)
{
    const WaveFormat* format = desc.waveFormat;
    return format != nullptr && SdlFormatOf(format->formatTag) != 0 && desc.bufferBytes != 0 &&
           format->channels != 0 && format->channels <= kMaxChannels && format->samplesPerSecond != 0 &&
           format->samplesPerSecond <= static_cast<std::uint32_t>(std::numeric_limits<int>::max());
}

} // namespace

boost::mutex SoundBufferSDL20::s_deviceMutex;
SoundBufferSDL20* SoundBufferSDL20::s_deviceOwner = nullptr;

SoundBufferSDL20::SoundBufferSDL20(const SoundBufferDesc& desc) : m_size(IsPlayable(desc) ? desc.bufferBytes : 0)
{
    if (m_size == 0)
        return;
    m_data.resize(m_size);
    m_bytesPerSecond = desc.waveFormat->averageBytesPerSecond;
    m_blockAlign = desc.waveFormat->blockAlign;
    StorePosition(0, timeGetTime());

    SDL_AudioSpec wanted = {};
    wanted.freq = static_cast<int>(desc.waveFormat->samplesPerSecond);
    wanted.format = SdlFormatOf(desc.waveFormat->formatTag);
    wanted.channels = static_cast<Uint8>(desc.waveFormat->channels);
    wanted.samples = kSamplesPerCallback;
    wanted.callback = &SoundBufferSDL20::SDL_Callback;
    wanted.userdata = this;

    const boost::lock_guard<boost::mutex> lock(s_deviceMutex);
    SDL_CloseAudio();
    s_deviceOwner = nullptr;
    // Without an obtained format SDL converts from this format to the device's.
    if (SDL_OpenAudio(&wanted, nullptr) != 0)
        return;
    s_deviceOwner = this;
    m_open = true;
    m_silence = wanted.silence;
    std::fill(m_data.begin(), m_data.end(), m_silence);
    SDL_PauseAudio(0);
}

SoundBufferSDL20::~SoundBufferSDL20()
{
    if (!m_open)
        return;
    const boost::lock_guard<boost::mutex> lock(s_deviceMutex);
    if (s_deviceOwner == this) {
        SDL_CloseAudio();
        s_deviceOwner = nullptr;
    }
}

void SoundBufferSDL20::SetCurrentPosition(unsigned int offset)
{
    if (offset >= m_size)
        return;
    SDL_LockAudio();
    StorePosition(offset, timeGetTime());
    SDL_UnlockAudio();
}

int SoundBufferSDL20::SetVolume(int volume)
{
    if (volume > 100)
        m_sdlVolume = SDL_MIX_MAXVOLUME;
    else if (volume < 0)
        m_sdlVolume = 0;
    else
        m_sdlVolume = static_cast<int>(static_cast<float>(volume) / 100.0f * SDL_MIX_MAXVOLUME);
    return 0;
}

int SoundBufferSDL20::Play(unsigned int)
{
    SDL_LockAudio();
    m_stopped = false;
    SDL_UnlockAudio();
    return 0;
}

void SoundBufferSDL20::Stop()
{
    SDL_LockAudio();
    m_stopped = true;
    SDL_UnlockAudio();
}

bool SoundBufferSDL20::IsPlaying()
{
    return !m_stopped;
}

int SoundBufferSDL20::GetCurrentPosition(unsigned int* offset)
{
    if (offset == nullptr)
        return 1;
    *offset = Cursor();
    return 0;
}

int SoundBufferSDL20::GetPlayPosition(unsigned int* offset, unsigned int* unplayed)
{
    if (offset == nullptr || unplayed == nullptr)
        return 1;
    const std::uint64_t position = m_position;
    *offset = static_cast<std::uint32_t>(position);
    // A signed difference, so that a time already gone counts as nothing left whatever the counter's wrap.
    const auto left = static_cast<std::int32_t>(static_cast<std::uint32_t>(position >> 32) - timeGetTime());
    const std::uint64_t bytes =
        left > 0 ? std::uint64_t{static_cast<std::uint32_t>(left)} * m_bytesPerSecond / 1000000 : 0;
    *unplayed = static_cast<unsigned int>(m_blockAlign > 1 ? bytes - bytes % m_blockAlign : bytes);
    return 0;
}

int SoundBufferSDL20::Lock(unsigned int offset, unsigned int bytes, void** region, unsigned int* regionBytes)
{
    if (region == nullptr || regionBytes == nullptr)
        return 1;
    // In 64 bits, so that no offset and length can wrap round into the buffer.
    if (offset >= m_size || std::uint64_t{offset} + bytes > m_size) {
        *region = nullptr;
        *regionBytes = 0;
        return 1;
    }
    *region = m_data.data() + offset;
    *regionBytes = bytes;
    return 0;
}

int SoundBufferSDL20::Unlock(void*, unsigned int)
{
    return 0;
}

void SoundBufferSDL20::SDL_Callback(void* userData, unsigned char* stream, int length)
{
    if (userData == nullptr || stream == nullptr || length <= 0)
        return;
    static_cast<SoundBufferSDL20*>(userData)->Mix(stream, static_cast<std::uint32_t>(length));
}

void SoundBufferSDL20::Mix(unsigned char* stream, std::uint32_t length)
{
    std::memset(stream, m_silence, length);
    if (m_size == 0)
        return;
    const std::uint32_t now = timeGetTime();
    std::uint32_t cursor = Cursor();
    if (m_stopped) {
        StorePosition(cursor, now);
        return;
    }
    const std::uint64_t blockTime = m_bytesPerSecond != 0 ? std::uint64_t{length} * 1000000 / m_bytesPerSecond : 0;
    const int volume = m_sdlVolume;
    // SDL may ask for more than the whole buffer at once: loop until the stream is served.
    while (length > 0) {
        const std::uint32_t n = std::min(length, m_size - cursor);
        SDL_MixAudio(stream, m_data.data() + cursor, n, volume);
        stream += n;
        length -= n;
        cursor += n;
        if (cursor == m_size)
            cursor = 0;
    }
    StorePosition(cursor, now + static_cast<std::uint32_t>(blockTime));
}

void SoundBufferSDL20::StorePosition(std::uint32_t cursor, std::uint32_t playedBy)
{
    m_position = std::uint64_t{playedBy} << 32 | cursor;
}

std::uint32_t SoundBufferSDL20::Cursor() const
{
    return static_cast<std::uint32_t>(m_position);
}

} // namespace Proc
} // namespace Ordane
