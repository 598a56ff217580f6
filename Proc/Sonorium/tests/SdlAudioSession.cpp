#include "Proc/Sonorium/tests/SdlAudioSession.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>

namespace Ordane {
namespace Testing {

SdlAudioSession::SdlAudioSession()
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    m_user = std::make_unique<User>();
}

SdlAudioSession::SdlAudioSession(const std::string& diskFile)
{
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", diskFile.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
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
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace Testing
} // namespace Ordane
