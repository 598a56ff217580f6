/*
 * Brings SDL audio up on a driver without a sound card and gives tests the means to wait for and
 * read what it produces. The constructors put the driver choice into the environment and only then
 * create the audio user, because SDL reads these variables when it initializes and opens audio.
 */
#include "Proc/Sonorium/tests/SdlAudioSession.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include <SDL.h>

namespace Ordane {
namespace Testing {

SdlAudioSession::SdlAudioSession()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    m_user = std::make_unique<User>();
}

SdlAudioSession::SdlAudioSession(const std::string& diskFile, Pace pace)
{
    // The variables outlive the session, so each constructor overwrites the driver left by an
    // earlier one.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    // Without a delay of its own the driver waits a callback's time between callbacks.
    if (pace == Pace::fast)
        setenv("SDL_DISKAUDIODELAY", "0", 1);
    else
        unsetenv("SDL_DISKAUDIODELAY");
    m_user = std::make_unique<User>();
}

SdlAudioSession::~SdlAudioSession() = default;

bool SdlAudioSession::IsUp() const
{
    return SDL_WasInit(SDL_INIT_AUDIO) != 0;
}

bool WaitUntil(const std::function<bool()>& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is tested before the deadline, so one that already holds returns without
    // sleeping.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::uintmax_t FileSize(const std::string& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // On failure file_size returns the largest uintmax_t, which would satisfy any wait for a
    // minimum size; 0 keeps such a wait going.
    return error ? 0 : size;
}

std::vector<unsigned char> ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Stream-buffer iterators copy raw bytes without skipping whitespace; a file that cannot be
    // opened gives an empty vector.
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

} // namespace Testing
} // namespace Ordane
