/*
 * Checks the SDL sound buffer from two sides. Some tests pause SDL's thread and call the buffer's
 * callback by hand, so the mixed bytes, the cursor and the volume can be compared exactly. The
 * others let SDL's own thread run, either against the dummy driver's clock or into a file of the
 * disk driver that is read back once the buffer is released. A test has to start one of the
 * drivers before it makes a buffer, and skips itself when the driver does not come up. The small
 * helpers in front of the fixture turn samples into bytes and go through Lock and Unlock to write
 * or read the buffer.
 */
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <SDL.h>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Sonorium/Renderers/CreateSoundLib.h"
#include "Proc/Sonorium/Renderers/SoundBufferSDL20.h"
#include "Proc/Sonorium/tests/SdlAudioSession.h"
#include "Proc/Sonorium/tests/TestSoundFormat.h"
#include "tests/support/TestEnvironment.h"

using Ordane::Proc::CreateSoundLib;
using Ordane::Proc::ISoundBuffer;
using Ordane::Proc::ISoundLib;
using Ordane::Testing::SdlAudioSession;
using Ordane::Testing::TestSoundFormat;
using Ordane::Testing::FileSize;
using Ordane::Testing::ReadFile;
using Ordane::Testing::WaitUntil;

namespace {

using Bytes = std::vector<unsigned char>;
using SdlSoundBuffer = Ordane::Proc::SoundBufferSDL20;

constexpr const char* kNoAudio = "SDL's audio driver did not come up";
// The frames that the buffer asks SDL to take per callback.
constexpr std::size_t kFramesPerCallback = 1024;

// These four are numbers of AVSampleFormat: TestSoundFormat casts the tag to that type to find the
// bits per sample. They have to keep those values.
constexpr int kU8 = 0;
constexpr int kS16 = 1;
constexpr int kS32 = 2;
constexpr int kF32 = 3;

// Unsigned 8-bit samples swing around 128, while zero in the other three formats is all zero
// bytes. One byte value is therefore enough to fill silence of any of these formats.
unsigned char SilenceOf(int formatTag)
{
    return formatTag == kU8 ? 0x80 : 0x00;
}

template <typename Sample>
Bytes BytesOf(const std::vector<Sample>& samples)
{
    // The samples are copied as they lie in memory, so they keep the machine's own byte order.
    Bytes bytes(samples.size() * sizeof(Sample));
    std::memcpy(bytes.data(), samples.data(), bytes.size());
    return bytes;
}

// Samples of the format that SDL's mixing at full volume leaves as they are: floats within -1 to 1.
Bytes PatternOf(int formatTag, std::size_t size)
{
    Bytes pattern(size);
    if (formatTag == kF32) {
        // The bound keeps the four-byte copy inside the pattern; a tail shorter than one float
        // would stay zero.
        for (std::size_t i = 0; i + 4 <= size; i += 4) {
            // The values climb from -0.999 (sample 0) through 0 (sample 999) to 1.0 (sample 1999)
            // and then start again. The cast to int comes before the subtraction, because an
            // unsigned 0 - 999 would wrap to a huge number.
            const float sample = static_cast<float>(static_cast<int>(i / 4 % 2000) - 999) / 1000.0f;
            std::memcpy(&pattern[i], &sample, 4);
        }
    } else {
        // The bytes go 3, 10, 17 and so on modulo 256. As 7 is odd, 256 bytes pass before the
        // sequence repeats, so a read that starts a few bytes off does not match.
        for (std::size_t i = 0; i < size; ++i)
            pattern[i] = static_cast<unsigned char>(i * 7 + 3);
    }
    return pattern;
}

void Fill(ISoundBuffer& buffer, const Bytes& bytes)
{
    void* region = nullptr;
    unsigned int regionBytes = 0;
    // ASSERT_EQ leaves only this helper, not the test that called it. It keeps the copy below from
    // running on a region that was refused.
    ASSERT_EQ(buffer.Lock(0, static_cast<unsigned int>(bytes.size()), &region, &regionBytes), 0);
    std::memcpy(region, bytes.data(), regionBytes);
    EXPECT_EQ(buffer.Unlock(region, regionBytes), 0);
}

Bytes Contents(ISoundBuffer& buffer, unsigned int size)
{
    void* region = nullptr;
    unsigned int regionBytes = 0;
    EXPECT_EQ(buffer.Lock(0, size, &region, &regionBytes), 0);
    const auto* start = static_cast<const unsigned char*>(region);
    // A refused Lock yields an empty vector, which then differs from whatever contents the caller
    // expects.
    return start != nullptr ? Bytes(start, start + regionBytes) : Bytes();
}

unsigned int CursorOf(ISoundBuffer& buffer)
{
    unsigned int cursor = 0;
    EXPECT_EQ(buffer.GetCurrentPosition(&cursor), 0);
    return cursor;
}

// Calls the callback as SDL's thread would, into a stream of garbage with a guard behind it; the stream's bytes.
Bytes Callback(SdlSoundBuffer& buffer, int length)
{
    constexpr std::size_t kGuard = 16;
    // The filler 0xA5 is neither of the silence values 0x00 and 0x80. A callback that skips bytes
    // instead of writing silence is therefore seen in the comparison.
    Bytes stream(static_cast<std::size_t>(length) + kGuard, 0xA5);
    SdlSoundBuffer::SDL_Callback(&buffer, stream.data(), length);
    EXPECT_EQ(Bytes(stream.end() - kGuard, stream.end()), Bytes(kGuard, 0xA5)) << "written past the stream";
    stream.resize(static_cast<std::size_t>(length));
    return stream;
}

// Buffers on one of SDL's drivers, chosen by the test before SDL's audio comes up. For direct calls of the callback
// SDL's own thread is paused, so that the test alone calls it; SDL's mixing still reads the format of the open
// device.
class SoundBufferSDL20 : public ::testing::Test {
protected:
    // More than the file's stdio buffer and a callback on its way together.
    static constexpr std::uintmax_t kWriteMargin = 32768;

    // The dummy driver, which takes samples at the pace of real time; false when it did not come up.
    bool StartDummyDriver()
    {
        // The session has to exist before a buffer opens the device. The tests keep their buffers
        // in local variables, so these are released before the fixture takes the session down.
        m_session = std::make_unique<SdlAudioSession>();
        return m_session->IsUp();
    }

    // The disk driver, which writes what the callback gives into m_file as fast as it can. The file lags SDL's
    // writes by its stdio buffer; releasing the buffer closes the device and the file.
    bool StartDiskDriver()
    {
        m_session = std::make_unique<SdlAudioSession>(m_file);
        return m_session->IsUp();
    }

    // Makes a buffer on an open device that SDL's thread no longer serves. Unsigned 8-bit is mono
    // at 8000 Hz, the other formats are stereo at 48000 Hz.
    boost::intrusive_ptr<SdlSoundBuffer> QuietBuffer(int formatTag, unsigned int size)
    {
        const TestSoundFormat format(formatTag, formatTag == kU8 ? 1 : 2, formatTag == kU8 ? 8000 : 48000, size);
        boost::intrusive_ptr<SdlSoundBuffer> buffer(new SdlSoundBuffer(format.desc));
        EXPECT_TRUE(buffer->IsOpen());
        // Opening leaves the device running, so the pause has to come after the constructor. A
        // callback that slips in before it does no harm: the buffer is not playing yet, and the
        // cursor holds.
        SDL_PauseAudio(1);
        return buffer;
    }

    // Waits until the file holds more bytes than now plus the margin.
    bool FileGrowsBy(std::uintmax_t bytes) const
    {
        // The file's size lags behind, so growth up to the margin may still be sound from before
        // this call. Only what comes beyond the margin counts: for 16000 bytes the file has to
        // grow by 48768.
        const std::uintmax_t target = FileSize(m_file) + kWriteMargin + bytes;
        return WaitUntil([&] { return FileSize(m_file) >= target; });
    }

    // The disk driver writes here. The tests read the contents only after releasing their buffer,
    // since until then the end of the sound may still sit in the stdio buffer.
    const std::string m_file = Ordane::Testing::TemporaryDirectory() + "/sound.raw";
    const boost::intrusive_ptr<ISoundLib> m_lib = CreateSoundLib();
    std::unique_ptr<SdlAudioSession> m_session;
};

} // namespace

TEST_F(SoundBufferSDL20, TheCallbackMixesFromTheCursorAndWrapsAsOftenAsTheStreamAsks)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    // While the buffer plays, cursorAfter is (cursor + length) % size; while it is stopped, it
    // equals cursor.
    struct Case {
        const char* name;
        int formatTag;
        unsigned int size;
        unsigned int cursor;
        int length;
        int volume;
        bool playing;
        unsigned int cursorAfter;
    };
    // In the first row 7000 + 4096 = 11096, which is 3096 past the end of 8000 bytes. In the
    // second 7000 + 16384 = 23384: the callback takes 1000 bytes, then all 8000, then 7384. The
    // row that ends exactly at 8000 wants the cursor at 0, not at the size.
    const Case cases[] = {
        {"past the end: the end's 1000 bytes, then 3096 from the start", kS16, 8000, 7000, 4096, 100, true, 3096},
        {"longer than the whole buffer: wraps twice", kU8, 8000, 7000, 16384, 100, true, 7384},
        {"to the very end: the cursor is back at the start", kS16, 8000, 4000, 4000, 100, true, 0},
        {"the whole buffer: the cursor comes round to where it was", kS32, 8192, 1024, 8192, 100, true, 1024},
        {"float samples", kF32, 8000, 7000, 4096, 100, true, 3096},
        {"volume 0: silence, the cursor moves on", kS16, 8000, 7000, 4096, 0, true, 3096},
        {"volume 0, unsigned 8-bit", kU8, 8000, 100, 1024, 0, true, 1124},
        {"stopped: silence, the cursor holds", kS16, 8000, 7000, 4096, 100, false, 7000},
        {"stopped, unsigned 8-bit", kU8, 8000, 7000, 4096, 100, false, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(c.formatTag, c.size);
        const Bytes pattern = PatternOf(c.formatTag, c.size);
        Fill(*buffer, pattern);
        buffer->SetCurrentPosition(c.cursor);
        EXPECT_EQ(buffer->SetVolume(c.volume), 0);
        if (c.playing) {
            EXPECT_EQ(buffer->Play(1), 0);
        }

        // The expectation starts as silence and takes the pattern only for a buffer that plays at
        // full volume. The rows with volume 0 and the stopped rows are thus compared with the
        // format's own silence.
        Bytes expected(static_cast<std::size_t>(c.length), SilenceOf(c.formatTag));
        if (c.playing && c.volume == 100) {
            for (std::size_t i = 0; i < expected.size(); ++i)
                expected[i] = pattern[(c.cursor + i) % c.size];
        }
        EXPECT_EQ(Callback(*buffer, c.length), expected);
        // Read after the callback, because that call is what moves the cursor. At volume 0 it has
        // to move just as it does at full volume, or muting would also hold the sound in place.
        EXPECT_EQ(CursorOf(*buffer), c.cursorAfter);
        EXPECT_EQ(buffer->IsPlaying(), c.playing);
    }
}

TEST_F(SoundBufferSDL20, HalfVolumeHalvesEachFormatAroundItsSilence)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    struct Case {
        const char* name;
        int formatTag;
        Bytes samples;
        Bytes halved;
    };
    // Halving works on the distance from silence and rounds towards it. In unsigned 8-bit, 0xFE is
    // 126 above 0x80 and becomes 63 above, 0xBF; 0x00 is 128 below and becomes 0x40; 0x81 is 1
    // above and falls to 0x80. The large 32-bit samples would overflow if they were multiplied by
    // the volume in 32 bits.
    const Case cases[] = {
        {"unsigned 8-bit", kU8, BytesOf<std::uint8_t>({0x82, 0x7E, 0xFE, 0x00, 0x80, 0x90, 0x70, 0x81}),
         BytesOf<std::uint8_t>({0x81, 0x7F, 0xBF, 0x40, 0x80, 0x88, 0x78, 0x80})},
        {"signed 16-bit", kS16, BytesOf<std::int16_t>({2, -2, 32766, -32768, 0, 256, -256, 1000}),
         BytesOf<std::int16_t>({1, -1, 16383, -16384, 0, 128, -128, 500})},
        {"signed 32-bit", kS32, BytesOf<std::int32_t>({2, -2, 2147483646, INT32_MIN, 0, 1 << 20, -(1 << 20), 1000}),
         BytesOf<std::int32_t>({1, -1, 1073741823, -1073741824, 0, 1 << 19, -(1 << 19), 500})},
        {"float", kF32, BytesOf<float>({0.5f, -1.0f, 0.25f, 1.0f, 0.0f, -0.5f, 0.75f, -0.25f}),
         BytesOf<float>({0.25f, -0.5f, 0.125f, 0.5f, 0.0f, -0.25f, 0.375f, -0.125f})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        constexpr unsigned int kSize = 4096;
        const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(c.formatTag, kSize);
        Bytes source;
        Bytes expected;
        // Eight samples take 8, 16 or 32 bytes, each of which divides 4096. The loop therefore
        // ends at exactly kSize; a longer source would be refused by Lock in Fill.
        while (source.size() < kSize) {
            source.insert(source.end(), c.samples.begin(), c.samples.end());
            expected.insert(expected.end(), c.halved.begin(), c.halved.end());
        }
        Fill(*buffer, source);
        EXPECT_EQ(buffer->SetVolume(50), 0);
        buffer->Play(1);
        // The length is the whole buffer and the cursor starts at 0, so the stream lines up with
        // the expected bytes without a wrap.
        EXPECT_EQ(Callback(*buffer, static_cast<int>(kSize)), expected);
    }
}

TEST_F(SoundBufferSDL20, TheVolumeMapsOntoSdlsScale)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    // Samples of 128 at SDL's volume v mix to v.
    constexpr unsigned int kSize = 64;
    const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(kS16, kSize);
    // 32 equal samples fill the 64 bytes, so the first sample of the stream gives the volume
    // wherever the cursor stands.
    Fill(*buffer, BytesOf(std::vector<std::int16_t>(kSize / 2, 128)));
    buffer->Play(1);

    struct Case {
        int volume;
        std::int16_t sdlVolume;
    };
    // Volumes from 0 to 100 are scaled by 128 / 100 and cut to a whole number: 99 gives 126.72 and
    // so 126, 1 gives 1.28 and so 1. Values outside are held to the nearest end. INT_MAX and
    // INT_MIN demand that this happens before the multiplication, which would overflow an int.
    const Case cases[] = {{50, 64}, {100, 128}, {101, 128},    {-1, 0},       {0, 0},
                          {1, 1},   {99, 126},  {INT_MAX, 128}, {INT_MIN, 0}, {75, 96}};
    for (const Case& c : cases) {
        SCOPED_TRACE("volume " + std::to_string(c.volume));
        EXPECT_EQ(buffer->SetVolume(c.volume), 0);
        // Each call takes exactly one whole buffer, and the new volume has to show in the very
        // next callback.
        const Bytes stream = Callback(*buffer, static_cast<int>(kSize));
        std::int16_t first = 0;
        std::memcpy(&first, stream.data(), sizeof first);
        EXPECT_EQ(first, c.sdlVolume);
    }
}

TEST_F(SoundBufferSDL20, TheCallbackLeavesTheStreamAloneWithoutABufferAStreamOrALength)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(kS16, 8000);
    buffer->SetCurrentPosition(100);
    // The buffer plays, so a callback that wrongly went ahead with 64 bytes would move the cursor
    // from 100 to 164 and be noticed.
    buffer->Play(1);
    struct Case {
        const char* name;
        void* userData;
        int length;
    };
    const Case cases[] = {
        {"no buffer", nullptr, 64},
        {"no length", buffer.get(), 0},
        {"a negative length", buffer.get(), -4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes stream(64, 0xA5);
        SdlSoundBuffer::SDL_Callback(c.userData, stream.data(), c.length);
        EXPECT_EQ(stream, Bytes(64, 0xA5));
        EXPECT_EQ(CursorOf(*buffer), 100u);
    }
    // The null stream stands apart from the table because there are no bytes to compare; the
    // cursor alone shows that nothing was taken.
    SdlSoundBuffer::SDL_Callback(buffer.get(), nullptr, 64);
    EXPECT_EQ(CursorOf(*buffer), 100u);
}

TEST_F(SoundBufferSDL20, ANewBufferHoldsItsFormatsSilence)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    // Nothing is written before the read, so the bytes are the ones the constructor put there:
    // 0x80 for unsigned 8-bit and zero for the rest.
    for (const int formatTag : {kU8, kS16, kS32, kF32}) {
        SCOPED_TRACE("format " + std::to_string(formatTag));
        const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(formatTag, 4000);
        EXPECT_EQ(Contents(*buffer, 4000), Bytes(4000, SilenceOf(formatTag)));
    }
}

TEST_F(SoundBufferSDL20, LockGivesRegionsWhollyInsideTheBufferOnly)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    constexpr unsigned int kSize = 8000;
    const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(kS16, kSize);
    void* start = nullptr;
    unsigned int startBytes = 0;
    // The start of the whole region serves as the base address against which the offsets of the
    // later regions are checked.
    ASSERT_EQ(buffer->Lock(0, kSize, &start, &startBytes), 0);

    struct Case {
        unsigned int offset;
        unsigned int bytes;
        bool given;
    };
    // An empty region is given at offset 0 but not at offset 8000, since the offset itself has to
    // lie inside the buffer. In the last three rows a 32-bit sum wraps: UINT_MAX + 2 is 1, which
    // would pass a plain comparison of offset + bytes with the size.
    const Case cases[] = {
        {0, kSize, true},       {0, 0, true},           {kSize - 1, 1, true},    {4000, 4000, true},
        {kSize, 0, false},      {kSize - 1, 2, false},  {1, kSize, false},       {0, kSize + 1, false},
        {UINT_MAX, 2, false},   {2, UINT_MAX, false},   {UINT_MAX, UINT_MAX, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bytes) + " bytes from " + std::to_string(c.offset));
        // Both outputs start with values that no refusal may leave behind, so the test sees that
        // Lock clears them.
        void* region = &start;
        unsigned int regionBytes = 7;
        if (c.given) {
            EXPECT_EQ(buffer->Lock(c.offset, c.bytes, &region, &regionBytes), 0);
            EXPECT_EQ(region, static_cast<unsigned char*>(start) + c.offset);
            EXPECT_EQ(regionBytes, c.bytes);
        } else {
            EXPECT_EQ(buffer->Lock(c.offset, c.bytes, &region, &regionBytes), 1);
            EXPECT_EQ(region, nullptr);
            EXPECT_EQ(regionBytes, 0u);
        }
    }

    unsigned int regionBytes = 0;
    void* region = nullptr;
    // With either output missing, Lock has to refuse, even though the 16 bytes asked for lie
    // inside the buffer.
    EXPECT_EQ(buffer->Lock(0, 16, nullptr, &regionBytes), 1);
    EXPECT_EQ(buffer->Lock(0, 16, &region, nullptr), 1);
    EXPECT_EQ(region, nullptr);
}

TEST_F(SoundBufferSDL20, TheCursorMovesOnlyInsideTheBuffer)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    constexpr unsigned int kSize = 8000;
    const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(kS16, kSize);
    struct Case {
        unsigned int offset;
        unsigned int cursor;
    };
    // An offset at or past the size is ignored, neither wrapped nor cut to the last byte: 8000
    // leaves the cursor at 1234.
    const Case cases[] = {{0, 0}, {kSize - 1, kSize - 1}, {kSize, 1234}, {kSize + 1, 1234}, {UINT_MAX, 1234}};
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset));
        // Every row starts from 1234 again, so an ignored offset can be told from one that moved
        // the cursor to 0.
        buffer->SetCurrentPosition(1234);
        buffer->SetCurrentPosition(c.offset);
        EXPECT_EQ(CursorOf(*buffer), c.cursor);
    }
    EXPECT_EQ(buffer->GetCurrentPosition(nullptr), 1);
}

TEST_F(SoundBufferSDL20, WhatTheCallbackMixedPlaysOutBehindTheCursor)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    // 48 kHz, 4 bytes a frame: a block that plays for about 200 ms, longer than a busy machine keeps the test away
    // between the callback and the look that follows.
    constexpr int kBlock = 40000;
    const boost::intrusive_ptr<SdlSoundBuffer> buffer = QuietBuffer(kS16, 48000);
    // Returns the cursor and the count of bytes behind it that were mixed but have not been heard
    // yet.
    const auto playPosition = [&buffer] {
        unsigned int offset = 0;
        unsigned int unplayed = 0;
        EXPECT_EQ(buffer->GetPlayPosition(&offset, &unplayed), 0);
        return std::make_pair(offset, unplayed);
    };
    ASSERT_EQ(buffer->Play(1), 0);
    EXPECT_EQ(playPosition(), std::make_pair(0u, 0u));

    Callback(*buffer, kBlock);
    const auto mixed = playPosition();
    EXPECT_EQ(mixed.first, static_cast<unsigned int>(kBlock));
    // Some time has passed since the callback, so the exact count is unknown. It must be above
    // zero, at most the block, and a whole number of 4-byte frames.
    EXPECT_GT(mixed.second, 0u);
    EXPECT_LE(mixed.second, static_cast<unsigned int>(kBlock));
    EXPECT_EQ(mixed.second % 4, 0u);
    // No further callback runs here, so the count can fall to zero only with the passing of time.
    // The cursor has to stay at the end of the block meanwhile.
    ASSERT_TRUE(WaitUntil([&] { return playPosition().second == 0; }));
    EXPECT_EQ(playPosition().first, static_cast<unsigned int>(kBlock));

    // Moving the cursor, and silence while stopped, leave nothing unplayed behind it.
    Callback(*buffer, kBlock);
    // The second block has just been mixed and would still count as unplayed; moving the cursor
    // has to drop that count along with the old position.
    buffer->SetCurrentPosition(100);
    EXPECT_EQ(playPosition(), std::make_pair(100u, 0u));
    buffer->Stop();
    Callback(*buffer, kBlock);
    EXPECT_EQ(playPosition(), std::make_pair(100u, 0u));
    unsigned int offset = 0;
    EXPECT_EQ(buffer->GetPlayPosition(&offset, nullptr), 1);
    // The address of offset merely fills the second place; the missing first output is what gets
    // refused.
    EXPECT_EQ(buffer->GetPlayPosition(nullptr, &offset), 1);
}

TEST_F(SoundBufferSDL20, TheCursorAdvancesAtThePaceOfTheDevice)
{
    if (!StartDummyDriver())
        GTEST_SKIP() << kNoAudio;
    const TestSoundFormat format(kS16, 2, 48000, 192000);
    const boost::intrusive_ptr<ISoundBuffer> buffer = m_lib->CreateSoundBuffer(&format.desc);
    ASSERT_TRUE(buffer);
    ASSERT_EQ(buffer->Play(1), 0);
    EXPECT_TRUE(buffer->IsPlaying());

    // Bytes played, summed over the wraps (the cursor moves far less than a whole buffer between two looks).
    const auto start = std::chrono::steady_clock::now();
    unsigned int last = CursorOf(*buffer);
    std::uint64_t played = 0;
    ASSERT_TRUE(WaitUntil([&] {
        const unsigned int now = CursorOf(*buffer);
        // The size is added before the subtraction so that a wrap does not go below zero. With
        // 192000 bytes, a step from 191000 to 1000 gives (1000 + 192000 - 191000) % 192000 = 2000
        // bytes.
        played += (now + format.desc.bufferBytes - last) % format.desc.bufferBytes;
        last = now;
        // A quarter of a second of sound: 192000 / 4 = 48000 bytes.
        return played >= format.wave.averageBytesPerSecond / 4;
    }));
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    // The measured rate is printed for the reader and not checked. The test fails only if the
    // cursor does not cover the 48000 bytes.
    std::cout << "Samples per second of wall time: " << played / format.wave.blockAlign / elapsed.count()
              << " (the buffer's rate " << format.wave.samplesPerSecond << ")\n";
}

TEST_F(SoundBufferSDL20, PlaysTheWrittenSamplesLoopedBitExactAfterSdlsSilence)
{
    if (!StartDiskDriver())
        GTEST_SKIP() << kNoAudio;
    const TestSoundFormat format(kS16, 2, 48000, 192000);
    boost::intrusive_ptr<ISoundBuffer> buffer = m_lib->CreateSoundBuffer(&format.desc);
    ASSERT_TRUE(buffer);
    // Every sample its index from 1: none of it can be taken for silence.
    std::vector<std::int16_t> ramp(format.desc.bufferBytes / 2);
    for (std::size_t i = 0; i < ramp.size(); ++i)
        ramp[i] = static_cast<std::int16_t>(i % 32767 + 1);
    Fill(*buffer, BytesOf(ramp));
    buffer->SetVolume(100);
    ASSERT_EQ(buffer->Play(1), 0);
    // 192000 * 3 / 2 = 288000 bytes. The buffer holds one second, so this much sound has to go
    // past its end and into the loop.
    const std::uintmax_t oneAndAHalfSeconds = format.wave.averageBytesPerSecond * 3 / 2;
    ASSERT_TRUE(FileGrowsBy(oneAndAHalfSeconds));
    // The release has to come before the read, because it closes the file and so writes out what
    // stdio still holds.
    buffer.reset();

    const Bytes file = ReadFile(m_file);
    std::vector<std::int16_t> samples(file.size() / 2);
    std::memcpy(samples.data(), file.data(), samples.size() * 2);
    std::size_t first = 0;
    // The device runs from the moment the buffer is made, so the file opens with silence from
    // before Play. No sample of the ramp is 0, so the first other value is where the sound starts.
    while (first < samples.size() && samples[first] == 0)
        ++first;
    EXPECT_EQ(first % format.wave.channels, 0u) << "the samples start inside a frame";
    // The index wraps with the ramp. Its last sample is 30466 and the next must be 1 again, so a
    // loop that drops or repeats a sample ends the match there.
    std::size_t matching = 0;
    while (first + matching < samples.size() && samples[first + matching] == ramp[matching % ramp.size()])
        ++matching;
    ASSERT_GE(matching, oneAndAHalfSeconds / 2) << "less than 1.5 s of the ramp after the silence";
    // SDL's thread runs the callback a whole period at a time. The release pauses the device and ends the thread:
    // a period that SDL was about to fill then is written as silence instead, so the ramp stops at a period's end
    // and nothing but silence follows it.
    const std::size_t periodSamples = kFramesPerCallback * format.wave.channels;
    EXPECT_EQ(matching % periodSamples, 0u) << "the ramp stops " << matching % periodSamples
                                            << " samples into a period";
    const auto after = samples.begin() + static_cast<std::ptrdiff_t>(first + matching);
    // Looks for any sound behind the ramp; the search has to run to the end of the file without a
    // find.
    const auto loud = std::find_if(after, samples.end(), [](std::int16_t sample) { return sample != 0; });
    EXPECT_EQ(loud, samples.end()) << "sample " << loud - samples.begin() - first
                                   << " after the silence is neither the ramp nor silence";
}

TEST_F(SoundBufferSDL20, UnsignedEightBitSilenceIsItsMiddleValue)
{
    if (!StartDiskDriver())
        GTEST_SKIP() << kNoAudio;
    const TestSoundFormat format(kU8, 1, 8000, 8000);
    boost::intrusive_ptr<ISoundBuffer> buffer = m_lib->CreateSoundBuffer(&format.desc);
    ASSERT_TRUE(buffer);
    buffer->SetVolume(100);
    // Nothing was written, so the buffer plays its initial silence. This sends 0x80 bytes through
    // the mixing, while the part after Stop covers the silence of a stopped buffer.
    ASSERT_EQ(buffer->Play(1), 0);
    ASSERT_TRUE(FileGrowsBy(2 * format.desc.bufferBytes));
    buffer->Stop();
    // The second wait makes sure that the file also holds sound from after Stop, beyond what was
    // still on its way.
    ASSERT_TRUE(FileGrowsBy(2 * format.desc.bufferBytes));
    buffer.reset();

    const Bytes file = ReadFile(m_file);
    ASSERT_GE(file.size(), 4 * format.desc.bufferBytes);
    std::size_t silent = 0;
    // One loop covers all stretches of the file: before Play, playing and stopped. A single zero
    // byte, the silence of the other formats, would end it early.
    while (silent < file.size() && file[silent] == 0x80)
        ++silent;
    EXPECT_EQ(silent, file.size()) << "byte " << silent << " of the file is not silence";
}

TEST_F(SoundBufferSDL20, StopHoldsTheCursorAndPlayResumesFromIt)
{
    if (!StartDiskDriver())
        GTEST_SKIP() << kNoAudio;
    // A buffer of whole callbacks (1024 samples of 4 bytes) and a cursor between two callbacks' starts: as long as
    // nothing but the callback moves it, it stays 400 bytes past a callback's start.
    constexpr unsigned int kCallbackBytes = kFramesPerCallback * 4;
    constexpr unsigned int kOffset = 400;
    // The size is 16 * 4096 = 65536 bytes. As it is a multiple of the callback's 4096, a wrap
    // keeps the remainder of 400 as well: 400, 4496, 8592 and so on.
    const TestSoundFormat format(kS16, 2, 48000, 16 * kCallbackBytes);
    const boost::intrusive_ptr<ISoundBuffer> buffer = m_lib->CreateSoundBuffer(&format.desc);
    ASSERT_TRUE(buffer);
    buffer->SetCurrentPosition(kOffset);
    ASSERT_EQ(buffer->Play(1), 0);
    ASSERT_TRUE(WaitUntil([&] { return CursorOf(*buffer) != kOffset; }));

    buffer->Stop();
    EXPECT_FALSE(buffer->IsPlaying());
    // Read right after Stop, so a callback that still moved the cursor later would show in the
    // comparison below.
    const unsigned int stoppedAt = CursorOf(*buffer);
    EXPECT_EQ(stoppedAt % kCallbackBytes, kOffset);
    // SDL goes on calling the buffer: the file grows by several callbacks while the cursor stands.
    ASSERT_TRUE(FileGrowsBy(2 * kCallbackBytes));
    EXPECT_EQ(CursorOf(*buffer), stoppedAt);

    ASSERT_EQ(buffer->Play(1), 0);
    ASSERT_TRUE(WaitUntil([&] { return CursorOf(*buffer) != stoppedAt; }));
    // A Play that started over from 0 would leave a remainder of 0 here instead of 400.
    EXPECT_EQ(CursorOf(*buffer) % kCallbackBytes, kOffset);
}
