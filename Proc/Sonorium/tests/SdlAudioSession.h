#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Proc/Screenbox/Core/SDLDeviceAudio.h"

namespace Ordane {
namespace Testing {

// SDL's audio for one test: the driver is chosen before SDL's audio subsystem comes up, and the session is one SDL
// audio user for its whole life, as the audio renderer is for the sound layer it uses.
class SdlAudioSession {
public:
    // The dummy driver: SDL takes the samples at the pace of real time and plays them nowhere.
    SdlAudioSession();
    // The disk driver: SDL writes every sample it takes into the file, as fast as it can.
    explicit SdlAudioSession(const std::string& diskFile);
    ~SdlAudioSession();

    // Whether SDL's audio subsystem is up; tests skip when it is not.
    bool IsUp() const;

private:
    class User : public Proc::SDLDeviceAudio {
    };
    std::unique_ptr<User> m_user;
};

// Polls the condition every millisecond until it holds (true) or a 30 s watchdog ends the wait (false). For
// states that give no signal: a play cursor, a file that SDL's thread writes.
bool WaitUntil(const std::function<bool()>& condition);

} // namespace Testing
} // namespace Ordane
