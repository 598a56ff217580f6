#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include <boost/thread/mutex.hpp>

#include "Proc/Sonorium/Renderers/ISoundBuffer.h"
#include "Proc/Sonorium/Renderers/SoundBufferDesc.h"
#include "Sdk/Keystone/RefCounted.h"

namespace Ordane {
namespace Proc {

// A looping sound buffer played by SDL2's one legacy audio device, which SDL converts to the hardware's format. A
// new buffer takes the device over from the buffer before it; that one then stays silent, its cursor still.
//
// Threads: any caller thread, and SDL's audio thread, which runs SDL_Callback under SDL's audio lock from the
// open to the close. The callback alone advances the cursor; Play, Stop and SetCurrentPosition take SDL's lock, so
// that on their return the callback has seen them. The samples are not guarded: writers keep to the part of the
// buffer that the cursor is not in.
class SoundBufferSDL20 : public ISoundBuffer, public RefCounted {
public:
    // Opens SDL's audio device for the description when its sample format is one of the packed formats 0 to 3
    // and it names a size, channels and a rate; any other description leaves SDL and the device of a playing
    // buffer alone. IsOpen tells which.
    explicit SoundBufferSDL20(const SoundBufferDesc& desc);

    bool IsOpen() const { return m_open; }

    void SetCurrentPosition(unsigned int offset) override;
    // Maps 0 to 100 onto SDL's 0 to 128.
    int SetVolume(int volume) override;
    int Play(unsigned int flags) override;
    void Stop() override;
    bool IsPlaying() override;
    int GetCurrentPosition(unsigned int* offset) override;
    // The unplayed bytes are what is left of the last block the callback mixed, at the pace of the buffer's format,
    // counted from that callback on.
    int GetPlayPosition(unsigned int* offset, unsigned int* unplayed) override;
    int Lock(unsigned int offset, unsigned int bytes, void** region, unsigned int* regionBytes) override;
    int Unlock(void* region, unsigned int bytes) override;

    // SDL's audio callback, userData being the buffer: fills the whole stream with silence and, while playing,
    // mixes the samples from the cursor into it at the volume, wrapping at the end as often as the stream asks.
    static void SDL_Callback(void* userData, unsigned char* stream, int length);

private:
    ~SoundBufferSDL20() override;

    void Mix(unsigned char* stream, std::uint32_t length);
    // The cursor, with the time (timeGetTime) by which the bytes before it will have played.
    void StorePosition(std::uint32_t cursor, std::uint32_t playedBy);
    std::uint32_t Cursor() const;

    std::atomic<bool> m_stopped{true};
    bool m_open = false;
    std::vector<unsigned char> m_data;  // every byte m_silence until written through Lock
    // The cursor in the low half, the time by which the bytes before it will have played in the high half: one
    // word, so that the two are always read as the callback left them.
    std::atomic<std::uint64_t> m_position{0};
    const std::uint32_t m_size;  // 0 for a refused description
    std::uint32_t m_bytesPerSecond = 0;
    std::uint32_t m_blockAlign = 0;
    std::atomic<int> m_sdlVolume{128};  // SDL_MIX_MAXVOLUME
    unsigned char m_silence = 0;  // the format's, set before the callback first runs

    // The buffer that opened SDL's legacy device and still holds it: one whose device a newer buffer took over
    // closes nothing.
    static boost::mutex s_deviceMutex;
    static SoundBufferSDL20* s_deviceOwner;  // guarded by s_deviceMutex
};

} // namespace Proc
} // namespace Ordane
