/*
 * Checks that the SDL audio and video subsystems are each up exactly while they have users,
 * whatever the order in which users come and go. The tests create and destroy users, whose base
 * classes count in one process-wide registry, and ExpectUp compares those counts with what SDL
 * itself reports. Because the registry is shared, each test has to give back all its users before
 * it ends. A real window and a running audio device show that one subsystem survives the other's
 * going.
 */
#include <cstdlib>
#include <memory>
#include <vector>

#include <SDL.h>

#include <boost/thread/condition_variable.hpp>
#include <boost/thread/lock_guard.hpp>
#include <boost/thread/mutex.hpp>
#include <boost/thread/thread.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/Core/SDLDeviceAudio.h"
#include "Proc/Screenbox/Core/SDLDeviceRegistry.h"
#include "Proc/Screenbox/Core/SDLDeviceVideo.h"

using Ordane::Proc::SDLDeviceAudio;
using Ordane::Proc::SDLDeviceVideo;

namespace {

Ordane::Proc::SDLDeviceRegistry& Registry()
{
    return Ordane::Proc::SDLDeviceRegistry::Get();
}

// Users as the output libraries make them: a window renderer and an audio renderer count through their bases.
class VideoUser : public SDLDeviceVideo {
};

class AudioUser : public SDLDeviceAudio {
};

// An SDL audio device whose callback counts its calls.
class CountingAudioDevice {
public:
    // Opens the device and starts it at once. If opening fails, the id stays 0 and the test has to
    // check Id before it waits for calls.
    CountingAudioDevice()
    {
        SDL_AudioSpec wanted = {};
        wanted.freq = 48000;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 2;
        wanted.samples = 512;
        wanted.callback = &CountingAudioDevice::Fill;
        wanted.userdata = this;
        SDL_AudioSpec obtained = {};
        // The last argument allows no changes to the wanted format, so SDL converts where the
        // driver differs and the callback gets 16-bit stereo. 512 samples at 48000 Hz make a call
        // about every 10.7 ms.
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
        // SDL opens a device paused; without this the callback would not run.
        if (m_device != 0)
            SDL_PauseAudioDevice(m_device, 0);
    }
    ~CountingAudioDevice()
    {
        // Closing ends the callback before the mutex and the condition variable, which Fill uses,
        // are destroyed.
        if (m_device != 0)
            SDL_CloseAudioDevice(m_device);
    }

    SDL_AudioDeviceID Id() const { return m_device; }

    // Waits until the callback has run the given number of times more than now; false if it stopped running.
    bool AwaitCalls(long more)
    {
        boost::unique_lock<boost::mutex> lock(m_mutex);
        // The target counts from this moment, so calls made earlier don't satisfy the wait: with 7
        // calls so far and 3 more asked for, it waits for 10.
        const long target = m_calls + more;
        return m_called.wait_for(lock, boost::chrono::seconds(30), [&] { return m_calls >= target; });
    }

private:
    // Runs on SDL's audio thread, hence the lock around the count. SDL doesn't promise a cleared
    // buffer, so it is filled with zeros, which are silence in a signed format.
    static void Fill(void* self, Uint8* stream, int length)
    {
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
        auto* device = static_cast<CountingAudioDevice*>(self);
        const boost::lock_guard<boost::mutex> lock(device->m_mutex);
        ++device->m_calls;
        device->m_called.notify_all();
    }

    SDL_AudioDeviceID m_device = 0;
    boost::mutex m_mutex;
    boost::condition_variable m_called;
    long m_calls = 0;  // guarded by m_mutex
};

// SDL takes its drivers from the environment when a subsystem first comes up; the dummy ones need no display
// and no sound card.
class SDLDeviceRegistry : public testing::Test {
protected:
    void SetUp() override
    {
        // The last argument replaces a value already set. This has to happen before a test makes
        // its first user.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    // A subsystem must be up exactly when its count is above zero, so a wrong count and a
    // subsystem left up or shut down too early both fail here.
    static void ExpectUp(int audioUsers, int videoUsers)
    {
        EXPECT_EQ(Registry().GetAudioUserCount(), audioUsers);
        EXPECT_EQ(Registry().GetVideoUserCount(), videoUsers);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO) != 0, audioUsers > 0);
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO) != 0, videoUsers > 0);
    }
};

} // namespace

TEST_F(SDLDeviceRegistry, EachSubsystemStaysUpUntilItsOwnLastUserGoes)
{
    // The first two values double as indexes into videoUsers; audio is handled apart and must not
    // be used as one.
    enum Leaving { firstVideo, secondVideo, audio };
    const std::vector<Leaving> orders[] = {
        {firstVideo, secondVideo, audio},
        {audio, firstVideo, secondVideo},
        {firstVideo, audio, secondVideo},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(::testing::PrintToString(order));
        std::unique_ptr<VideoUser> videoUsers[2] = {std::make_unique<VideoUser>(), std::make_unique<VideoUser>()};
        std::unique_ptr<AudioUser> audioUser = std::make_unique<AudioUser>();
        ExpectUp(1, 2);
        // A window of the video subsystem must outlive the audio user's going.
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 48, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();

        int videoLeft = 2;
        for (Leaving leaving : order) {
            if (leaving == audio) {
                audioUser.reset();
            } else {
                // The window goes before the last video user, because shutting the video subsystem
                // down destroys its windows and would leave this pointer dangling.
                if (--videoLeft == 0)
                    SDL_DestroyWindow(window);
                videoUsers[leaving].reset();
            }
            // For the first order the expected audio and video counts are 1 and 1, then 1 and 0,
            // then 0 and 0.
            ExpectUp(audioUser ? 1 : 0, videoLeft);
            if (videoLeft > 0) {
                // SDL finds a window by its id only while the window exists, so this shows that
                // the video subsystem was not restarted or shut down in between.
                EXPECT_EQ(SDL_GetWindowFromID(SDL_GetWindowID(window)), window);
            }
        }
    }
}

TEST_F(SDLDeviceRegistry, SoundPlaysOnWhenTheVideoUsersGo)
{
    auto firstVideo = std::make_unique<VideoUser>();
    auto secondVideo = std::make_unique<VideoUser>();
    {
        AudioUser audioUser;
        // Declared after the audio user, so it is destroyed first and the device closes while the
        // audio subsystem is still up.
        CountingAudioDevice device;
        ASSERT_NE(device.Id(), 0u) << SDL_GetError();
        // Makes sure that the callback is running before the video users go; otherwise the later
        // wait could not tell playing on from starting late.
        ASSERT_TRUE(device.AwaitCalls(1));

        firstVideo.reset();
        secondVideo.reset();
        ExpectUp(1, 0);
        EXPECT_EQ(SDL_GetAudioDeviceStatus(device.Id()), SDL_AUDIO_PLAYING);
        EXPECT_TRUE(device.AwaitCalls(3));
    }
    ExpectUp(0, 0);
}

TEST_F(SDLDeviceRegistry, UsersOfFourThreadsLeaveNoCountBehind)
{
    std::vector<boost::thread> threads;
    for (int thread = 0; thread < 4; ++thread)
        threads.emplace_back([thread] {
            for (int round = 0; round < 200; ++round) {
                // Threads 0 and 2 begin with the audio user, 1 and 3 with the video user, and each
                // swaps the order every round. Users go in reverse order of making, so both
                // subsystems see first and last users arrive and leave concurrently.
                if ((round + thread) % 2 == 0) {
                    AudioUser audio;
                    VideoUser video;
                } else {
                    VideoUser video;
                    AudioUser audio;
                }
            }
        });
    for (auto& thread : threads)
        thread.join();
    ExpectUp(0, 0);
}
