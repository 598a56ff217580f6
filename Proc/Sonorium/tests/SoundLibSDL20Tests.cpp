/*
 * Checks how the sound library hands out buffers and how their lifetimes act on SDL's audio
 * device. The fixture brings up SDL's dummy driver and one library, and each test makes its
 * buffers through that library. SDL_GetAudioStatus tells whether the device is open and running,
 * and a moving cursor proves that SDL's thread is still calling a given buffer. The cursor moves
 * only while a buffer plays, so Play has to come before that check.
 */
#include <string>

#include <SDL.h>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Sonorium/Renderers/CreateSoundLib.h"
#include "Proc/Sonorium/Renderers/ISoundLib.h"
#include "Proc/Sonorium/Renderers/SBXImplSDL20.h"
#include "Proc/Sonorium/tests/SdlAudioSession.h"
#include "Proc/Sonorium/tests/TestSoundFormat.h"

using Ordane::Proc::CreateSoundLib;
using Ordane::Proc::ISoundBuffer;
using Ordane::Proc::ISoundLib;
using Ordane::Proc::SoundBufferDesc;
using Ordane::Testing::SdlAudioSession;
using Ordane::Testing::TestSoundFormat;
using Ordane::Testing::WaitUntil;
namespace SBXImplSDL20 = Ordane::Proc::SBXImplSDL20;

namespace {

// Libraries and their buffers on SDL's dummy driver.
class SoundLibSDL20 : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test's body from running, so the tests need no check of their own.
    void SetUp() override
    {
        if (!m_session.IsUp())
            GTEST_SKIP() << "SDL's dummy audio driver did not come up";
    }

    // Waits until SDL's thread has moved the buffer's cursor.
    static bool CursorMoves(ISoundBuffer& buffer)
    {
        unsigned int start = 0;
        buffer.GetCurrentPosition(&start);
        return WaitUntil([&] {
            unsigned int now = 0;
            buffer.GetCurrentPosition(&now);
            // Any difference counts, including a cursor that has wrapped to a lower offset.
            return now != start;
        });
    }

    // Declared before the library, so SDL's audio is up when the library is made and goes down
    // only after the library is released.
    SdlAudioSession m_session;
    const boost::intrusive_ptr<ISoundLib> m_lib = CreateSoundLib();
};

} // namespace

TEST_F(SoundLibSDL20, EachFactoryGivesANewLibraryThatNeedsNoWindow)
{
    ASSERT_TRUE(m_lib);
    // The smart pointer holds the one reference; a higher count would keep the library alive after
    // its release.
    EXPECT_EQ(m_lib->GetRefCount(), 1);
    const boost::intrusive_ptr<ISoundLib> other = SBXImplSDL20::CreateSoundLib();
    ASSERT_TRUE(other);
    EXPECT_NE(other, m_lib);
    EXPECT_EQ(m_lib->SetCooperativeLevel(nullptr, 0), 0);
    // Any address that is not null will do as a window here, since the call has to succeed with
    // and without one.
    int window = 0;
    EXPECT_EQ(m_lib->SetCooperativeLevel(&window, 2), 0);
}

TEST_F(SoundLibSDL20, EachPackedFormatOpensTheDeviceUntilItsBufferIsReleased)
{
    struct Case {
        int formatTag;
        unsigned short channels;
        unsigned int rate;
    };
    const Case cases[] = {{0, 1, 8000}, {1, 2, 48000}, {2, 6, 44100}, {3, 2, 96000}};
    for (const Case& c : cases) {
        SCOPED_TRACE("format " + std::to_string(c.formatTag) + ", " + std::to_string(c.channels) + " channels at " +
                     std::to_string(c.rate) + " Hz");
        // The size comes to one second of sound for the first row, half a second for the second
        // and a quarter for the other two, each a whole number of frames.
        const TestSoundFormat format(c.formatTag, c.channels, c.rate, c.rate * c.channels);
        boost::intrusive_ptr<ISoundBuffer> buffer = m_lib->CreateSoundBuffer(&format.desc);
        ASSERT_TRUE(buffer);
        EXPECT_EQ(buffer->GetRefCount(), 1);
        EXPECT_FALSE(buffer->IsPlaying());
        // Starts at 1 so that the 0 expected below must have been written by the call.
        unsigned int cursor = 1;
        EXPECT_EQ(buffer->GetCurrentPosition(&cursor), 0);
        EXPECT_EQ(cursor, 0u);
        // Unpaused: SDL's thread calls the buffer, which plays silence until its Play.
        EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
        // Dropping the only reference destroys the buffer, which has to close the device before
        // the next row opens it in another format.
        buffer.reset();
        EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_STOPPED);
    }
}

TEST_F(SoundLibSDL20, ARefusedDescriptionLeavesThePlayingBufferPlaying)
{
    const TestSoundFormat playing(1, 2, 48000, 192000);
    const boost::intrusive_ptr<ISoundBuffer> first = m_lib->CreateSoundBuffer(&playing.desc);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->Play(1), 0);
    // Shows that the buffer is being played before any refusal, so a cursor that stands still
    // later is due to the refused request.
    ASSERT_TRUE(CursorMoves(*first));

    struct Case {
        const char* name;
        int formatTag;
        unsigned short channels;
        unsigned int rate;
        unsigned int bufferBytes;
    };
    // Each row spoils one property and keeps the others plausible. 258 channels would become 2 if
    // cut to the 8 bits in which SDL keeps the count, and a rate of 0x80000000 would turn negative
    // in SDL's int; both have to be refused before such a conversion.
    const Case cases[] = {
        {"double", 4, 2, 48000, 768000},
        {"planar unsigned 8-bit", 5, 2, 48000, 96000},
        {"planar signed 16-bit", 6, 2, 48000, 192000},
        {"planar signed 32-bit", 7, 2, 48000, 384000},
        {"planar float", 8, 2, 48000, 384000},
        {"planar double", 9, 2, 48000, 768000},
        {"signed 64-bit", 10, 2, 48000, 768000},
        {"no format", -1, 2, 48000, 192000},
        {"no channels", 1, 0, 48000, 192000},
        {"more channels than SDL lays out", 1, 9, 48000, 192000},
        {"more channels than SDL counts", 1, 258, 48000, 192000},
        {"no rate", 1, 2, 0, 192000},
        {"a rate past SDL's", 1, 2, 0x80000000u, 192000},
        {"no bytes", 1, 2, 48000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TestSoundFormat format(c.formatTag, c.channels, c.rate, c.bufferBytes);
        EXPECT_FALSE(m_lib->CreateSoundBuffer(&format.desc));
        EXPECT_TRUE(first->IsPlaying());
        // IsPlaying alone would not notice a closed or paused device; the moving cursor shows that
        // SDL still calls the buffer.
        ASSERT_TRUE(CursorMoves(*first));
    }

    SCOPED_TRACE("no description, no wave format");
    EXPECT_FALSE(m_lib->CreateSoundBuffer(nullptr));
    // This description has a size but is given no wave format.
    SoundBufferDesc noFormat;
    noFormat.bufferBytes = 192000;
    EXPECT_FALSE(m_lib->CreateSoundBuffer(&noFormat));
    EXPECT_TRUE(CursorMoves(*first));
}

TEST_F(SoundLibSDL20, ABufferReleasedAfterANewerOneOpenedLeavesTheNewerPlaying)
{
    const TestSoundFormat format(1, 2, 48000, 192000);
    boost::intrusive_ptr<ISoundBuffer> older = m_lib->CreateSoundBuffer(&format.desc);
    ASSERT_TRUE(older);
    const boost::intrusive_ptr<ISoundBuffer> newer = m_lib->CreateSoundBuffer(&format.desc);
    ASSERT_TRUE(newer);
    // SDL's older audio calls, which SDL_GetAudioStatus belongs to, know a single device. The
    // older buffer's release must therefore not close it once the newer buffer plays on it.
    older.reset();
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_PLAYING);
    ASSERT_EQ(newer->Play(1), 0);
    EXPECT_TRUE(CursorMoves(*newer));
}
