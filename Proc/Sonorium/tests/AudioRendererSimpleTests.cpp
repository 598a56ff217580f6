#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

#include "Proc/Screenbox/IAudioDataProvider.h"
#include "Proc/Sonorium/CreateChannelVolumeConfigurator.h"
#include "Proc/Sonorium/Renderers/AudioRendererSimple.h"
#include "Proc/Sonorium/tests/support/FakeSoundBuffer.h"
#include "Proc/Sonorium/tests/support/FakeSoundLib.h"
#include "Proc/Sonorium/tests/support/RampAudioProvider.h"
#include "Sdk/Pipeworks/MediaDataAudio.h"

using Ordane::Proc::IAudioDataProvider;
using Ordane::Proc::IDataAudio;
using Ordane::Testing::FakeSoundBuffer;
using Ordane::Testing::FakeSoundLib;
using Ordane::Testing::RampAudioProvider;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Renderer = Ordane::Proc::AudioRendererSimple;

constexpr unsigned int kBufferBytes = 192000;  // one second of 48 kHz stereo signed 16-bit
constexpr unsigned int kHalf = kBufferBytes / 2;

// The bytes of frames [from, to) of a ramp.
Bytes RampBytes(const RampAudioProvider::Options& ramp, long long from, long long to)
{
    Bytes bytes;
    for (long long frame = from; frame < to; ++frame) {
        const std::int16_t value = RampAudioProvider::Value(ramp, frame);
        for (int channel = 0; channel < RampAudioProvider::kChannels; ++channel) {
            const auto* raw = reinterpret_cast<const std::uint8_t*>(&value);
            bytes.insert(bytes.end(), raw, raw + sizeof value);
        }
    }
    return bytes;
}

// Gives the blocks it was made with, then nothing.
class BlockListProvider : public IAudioDataProvider {
public:
    explicit BlockListProvider(std::vector<boost::intrusive_ptr<IDataAudio>> blocks) : m_blocks(std::move(blocks)) {}
    boost::intrusive_ptr<IDataAudio> GetAudioData() override
    {
        if (m_next >= m_blocks.size())
            return nullptr;
        return m_blocks[m_next++];
    }

private:
    std::vector<boost::intrusive_ptr<IDataAudio>> m_blocks;
    std::size_t m_next = 0;
};

// A renderer on a fake sound library, playing a ramp; the test plays the buffer by moving its cursor.
class AudioRendererSimple : public ::testing::Test {
protected:
    static RampAudioProvider::Options Ramp(long long frames = RampAudioProvider::kRate, int blockFrames = 1024)
    {
        RampAudioProvider::Options ramp;
        ramp.frames = frames;
        ramp.blockFrames = blockFrames;
        return ramp;
    }

    // Initialize and Start, then waits until the refill thread has written the second half too.
    boost::intrusive_ptr<FakeSoundBuffer> Play()
    {
        EXPECT_TRUE(renderer->Initialize(&provider));
        const boost::intrusive_ptr<FakeSoundBuffer> buffer = lib->Buffer();
        if (!buffer)
            return buffer;
        EXPECT_TRUE(renderer->Start());
        EXPECT_TRUE(buffer->WaitForFills(2));
        return buffer;
    }

    // Moves the cursor into the other half and waits until the refill thread has written the half it left, or has
    // stopped the buffer.
    static void EnterOtherHalf(FakeSoundBuffer& buffer, unsigned int offsetInHalf)
    {
        unsigned int cursor = 0;
        buffer.GetCurrentPosition(&cursor);
        const std::size_t fills = buffer.Fills().size();
        buffer.MoveCursor((cursor < kHalf ? kHalf : 0) + offsetInHalf);
        ASSERT_TRUE(buffer.WaitForFillsOrStop(fills + 1));
    }

    // Plays the buffer until the renderer stops it; false when it never did.
    static bool PlayToTheEnd(FakeSoundBuffer& buffer)
    {
        for (int half = 0; half < 20 && buffer.IsPlaying(); ++half)
            EnterOtherHalf(buffer, 1000);
        return !buffer.IsPlaying();
    }

    // The fills' bytes in the order written.
    static Bytes Written(const std::vector<FakeSoundBuffer::Fill>& fills, std::size_t from = 0)
    {
        Bytes bytes;
        for (std::size_t i = from; i < fills.size(); ++i)
            bytes.insert(bytes.end(), fills[i].bytes.begin(), fills[i].bytes.end());
        return bytes;
    }

    const boost::intrusive_ptr<FakeSoundLib> lib = FakeSoundLib::Create();
    // Declared before the renderer, whose refill thread reads it until the renderer is gone.
    RampAudioProvider provider{Ramp()};
    const boost::intrusive_ptr<Renderer> renderer{new Renderer(FakeSoundLib::FactoryOf(lib))};
};

} // namespace

TEST_F(AudioRendererSimple, TheFirstBlockSetsUpAOneSecondBufferInTwoHalvesPaddedWithTheFormatsSilence)
{
    struct Case {
        const char* name;
        AVSampleFormat format;
        int rate;
        int channels;
        unsigned int blockAlign;
        unsigned int bitsPerSample;
        unsigned int bytesPerSecond;
        std::uint8_t silence;
    };
    const Case cases[] = {
        {"48 kHz stereo signed 16-bit", AV_SAMPLE_FMT_S16, 48000, 2, 4, 16, 192000, 0x00},
        {"8 kHz mono unsigned 8-bit", AV_SAMPLE_FMT_U8, 8000, 1, 1, 8, 8000, 0x80},
        {"44.1 kHz 5.1 signed 32-bit", AV_SAMPLE_FMT_S32, 44100, 6, 24, 32, 1058400, 0x00},
        {"96 kHz stereo float", AV_SAMPLE_FMT_FLT, 96000, 2, 8, 32, 768000, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::intrusive_ptr<FakeSoundLib> fakeLib = FakeSoundLib::Create();
        // Two short blocks of bytes that are never silence.
        constexpr int kFrames = 100;
        const Bytes samples(kFrames * c.blockAlign, 0x11);
        BlockListProvider blocks({Ordane::Proc::MediaDataAudio::Create(c.format, c.rate, c.channels, samples.data(),
                                                                       kFrames, 0),
                                  Ordane::Proc::MediaDataAudio::Create(c.format, c.rate, c.channels, samples.data(),
                                                                       kFrames, 0)});
        const boost::intrusive_ptr<Renderer> simple(new Renderer(FakeSoundLib::FactoryOf(fakeLib)));
        ASSERT_TRUE(simple->Initialize(&blocks));

        ASSERT_EQ(fakeLib->Requests().size(), 1u);
        const FakeSoundLib::Request request = fakeLib->Requests().front();
        EXPECT_EQ(request.flags, 1u);
        EXPECT_EQ(request.bufferBytes, c.bytesPerSecond);
        EXPECT_EQ(request.format.formatTag, static_cast<int>(c.format));
        EXPECT_EQ(request.format.channels, c.channels);
        EXPECT_EQ(request.format.samplesPerSecond, static_cast<unsigned int>(c.rate));
        EXPECT_EQ(request.format.averageBytesPerSecond, c.bytesPerSecond);
        EXPECT_EQ(request.format.blockAlign, c.blockAlign);
        EXPECT_EQ(request.format.bitsPerSample, c.bitsPerSample);

        ASSERT_TRUE(simple->Start());
        const boost::intrusive_ptr<FakeSoundBuffer> buffer = fakeLib->Buffer();
        ASSERT_TRUE(buffer->WaitForFills(2));
        EXPECT_TRUE(simple->IsPlaying());
        const std::vector<FakeSoundBuffer::Fill> fills = buffer->Fills();
        ASSERT_EQ(fills.size(), 2u);
        const unsigned int half = c.bytesPerSecond / 2;
        EXPECT_EQ(fills[0].offset, 0u);
        EXPECT_EQ(fills[1].offset, half);
        Bytes first(half, c.silence);
        std::fill_n(first.begin(), 2 * samples.size(), 0x11);
        EXPECT_EQ(fills[0].bytes, first) << "both blocks, then silence";
        EXPECT_EQ(fills[1].bytes, Bytes(half, c.silence));
    }
}

TEST_F(AudioRendererSimple, WithoutAProviderABlockOrABufferNothingPlays)
{
    const boost::intrusive_ptr<FakeSoundLib> refusing = FakeSoundLib::Create(true);
    BlockListProvider empty({});
    struct Case {
        const char* name;
        boost::intrusive_ptr<FakeSoundLib> lib;
        IAudioDataProvider* provider;
    };
    const Case cases[] = {
        {"no provider", lib, nullptr},
        {"a provider without blocks", lib, &empty},
        {"a sound library that refuses the format", refusing, &provider},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::intrusive_ptr<Renderer> simple(new Renderer(FakeSoundLib::FactoryOf(c.lib)));
        EXPECT_FALSE(simple->Initialize(c.provider));
        EXPECT_FALSE(simple->Start());
        EXPECT_FALSE(simple->IsPlaying());
        simple->Stop();
        EXPECT_EQ(simple->GetCurrentPosition(), 0);
    }
    EXPECT_FALSE(lib->Buffer());
}

TEST_F(AudioRendererSimple, TheClockCountsFromTheStartingPositionAlongTheCursor)
{
    // Blocks of 20 ms, so that every half starts on a block and its start time is exact.
    provider.Restart(Ramp(4 * RampAudioProvider::kRate, 960));
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    renderer->Stop();
    EXPECT_FALSE(renderer->IsPlaying());
    renderer->SetStartingPosition(10000000);
    const std::size_t before = buffer->Fills().size();
    ASSERT_TRUE(renderer->Start());
    // The resume writes the first half, the refill thread the second.
    ASSERT_TRUE(buffer->WaitForFills(before + 2));

    // The bytes that the device took but has not played yet are not counted, also back across a half's start.
    struct Step {
        unsigned int cursor;
        unsigned int unplayed;
        long long position;
    };
    const Step steps[] = {
        {0, 0, 10000000},          {48000, 0, 10250000},      {kHalf, 0, 10500000},
        {kHalf + 48000, 0, 10750000}, {kHalf + 48000, 4096, 10728667}, {0, 0, 11000000},
        {1000, 0, 11005208},       {kHalf + 1, 0, 11500005},  {kHalf + 1000, 4096, 11483875},
    };
    unsigned int cursor = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("cursor " + std::to_string(step.cursor) + ", unplayed " + std::to_string(step.unplayed));
        const bool otherHalf = (step.cursor < kHalf) != (cursor < kHalf);
        const std::size_t fills = buffer->Fills().size();
        buffer->MoveCursor(step.cursor, step.unplayed);
        cursor = step.cursor;
        // Entering a half makes the refill thread write the one just left.
        if (otherHalf) {
            ASSERT_TRUE(buffer->WaitForFills(fills + 1));
        }
        EXPECT_EQ(renderer->GetCurrentPosition(), step.position);
    }
}

TEST_F(AudioRendererSimple, TheClockRepeatsItsReadingWhileTheOtherHalfIsWritten)
{
    provider.Restart(Ramp(4 * RampAudioProvider::kRate, 960));
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    struct Case {
        const char* name;
        unsigned int before;       // a reading here, both halves written
        unsigned int during[2];    // readings while the refill writes the half just left
        long long after;           // the reading once it is written, the cursor at during[1]
    };
    const Case cases[] = {
        {"the first half being written", 48000, {kHalf + 9600, kHalf + 19200}, 600000},
        {"the second half being written", kHalf + 48000, {9600, 19200}, 1100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        buffer->MoveCursor(c.before);
        const long long reading = renderer->GetCurrentPosition();
        buffer->CloseGate();
        const std::size_t fills = buffer->Fills().size();
        buffer->MoveCursor(c.during[0]);
        ASSERT_TRUE(buffer->WaitForWriterAtGate());
        EXPECT_EQ(renderer->GetCurrentPosition(), reading);
        buffer->MoveCursor(c.during[1]);
        EXPECT_EQ(renderer->GetCurrentPosition(), reading);
        buffer->OpenGate();
        ASSERT_TRUE(buffer->WaitForFills(fills + 1));
        EXPECT_EQ(renderer->GetCurrentPosition(), c.after);
    }
}

TEST_F(AudioRendererSimple, TheClockGrowsPast32Bits)
{
    struct Case {
        const char* name;
        long long startingPosition;
        int laterBlocksRate;
    };
    const Case cases[] = {
        {"from just before 2^31 us", (1LL << 31) - 100000, RampAudioProvider::kRate},
        {"from just before 2^32 us", (1LL << 32) - 100000, RampAudioProvider::kRate},
        {"from 2^33 us", 1LL << 33, RampAudioProvider::kRate},
        // Blocks that claim one sample a second: the first half takes about 6.5 hours.
        {"blocks that stand for hours each", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::intrusive_ptr<FakeSoundLib> fakeLib = FakeSoundLib::Create();
        RampAudioProvider::Options ramp = Ramp(60LL * RampAudioProvider::kRate);
        ramp.laterBlocksRate = c.laterBlocksRate;
        RampAudioProvider ramps(ramp);
        const boost::intrusive_ptr<Renderer> simple(new Renderer(FakeSoundLib::FactoryOf(fakeLib)));
        ASSERT_TRUE(simple->Initialize(&ramps));
        simple->SetStartingPosition(c.startingPosition);
        ASSERT_TRUE(simple->Start());
        const boost::intrusive_ptr<FakeSoundBuffer> buffer = fakeLib->Buffer();
        ASSERT_TRUE(buffer->WaitForFills(2));

        buffer->MoveCursor(48000);
        EXPECT_EQ(simple->GetCurrentPosition(), c.startingPosition + 250000) << "a quarter of a second in";
        buffer->MoveCursor(kHalf + 1000);
        const long long inSecondHalf = simple->GetCurrentPosition();
        EXPECT_GT(inSecondHalf, c.startingPosition + 250000);
        EXPECT_GT(inSecondHalf, 1LL << 31);
        if (c.laterBlocksRate != RampAudioProvider::kRate) {
            EXPECT_GT(inSecondHalf, 1LL << 32);
        }
        buffer->MoveCursor(kHalf + 49000);
        EXPECT_EQ(simple->GetCurrentPosition(), inSecondHalf + 250000);
    }
}

TEST_F(AudioRendererSimple, AProviderThatEndsIsPaddedWithSilenceAndTheBufferStopsOnceTheClockReachesItsEnd)
{
    // 1.28 s of blocks: the third half ends in silence, the fourth is silence only.
    const RampAudioProvider::Options ramp = Ramp(60 * 1024);
    provider.Restart(ramp);
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(PlayToTheEnd(*buffer));
    EXPECT_FALSE(renderer->IsPlaying());
    EXPECT_GE(renderer->GetCurrentPosition(), 1280000) << "stopped before the last sample played";

    const Bytes written = Written(buffer->Fills());
    const Bytes data = RampBytes(ramp, 0, ramp.frames);
    ASSERT_GE(written.size(), data.size() + kHalf);
    EXPECT_EQ(Bytes(written.begin(), written.begin() + data.size()), data);
    EXPECT_EQ(Bytes(written.begin() + data.size(), written.end()), Bytes(written.size() - data.size(), 0))
        << "only silence after the data";
}

// The player core stops only a renderer that plays, and may be gone while a played-out one lives on.
TEST_F(AudioRendererSimple, OncePlayedOutTheRendererReadsNothingUntilItIsPlayedAgain)
{
    provider.Restart(Ramp(30 * 1024));
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(PlayToTheEnd(*buffer));
    // Sound to read again, and the cursor in the other half, as a stopped device may leave it.
    provider.Restart(Ramp());
    const int given = provider.BlocksGiven();
    const std::size_t fills = buffer->Fills().size();
    unsigned int cursor = 0;
    buffer->GetCurrentPosition(&cursor);
    buffer->MoveCursor(cursor < kHalf ? kHalf : 0);
    // Nothing can be awaited for what must not happen: three refill periods.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(provider.BlocksGiven(), given);
    EXPECT_EQ(buffer->Fills().size(), fills);

    // Played again as the core plays a stream that ended: initialized anew, then started.
    ASSERT_TRUE(Play());
    EXPECT_GT(provider.BlocksGiven(), given);
}

TEST_F(AudioRendererSimple, ASeekAfterTheSoundEndedPlaysOnlyTheNewSound)
{
    provider.Restart(Ramp(30 * 1024));
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(PlayToTheEnd(*buffer));

    // What the player core does to seek: stop, reposition the source, set the starting position, start.
    renderer->Stop();
    RampAudioProvider::Options after = Ramp();
    after.first = RampAudioProvider::kPeriod + 1;
    provider.Restart(after);
    const std::size_t before = buffer->Fills().size();
    renderer->SetStartingPosition(0);
    // A refill pass before the start would write the new sound where the cursor is not (the second half), and the
    // start would then play the first half as it was.
    renderer->RefillForTest();
    EXPECT_EQ(buffer->Fills().size(), before) << "written while stopped";
    ASSERT_TRUE(renderer->Start());
    EXPECT_TRUE(renderer->IsPlaying());
    EXPECT_EQ(renderer->GetCurrentPosition(), 0);

    ASSERT_TRUE(buffer->WaitForFills(before + 2));
    const std::vector<FakeSoundBuffer::Fill> fills = buffer->Fills();
    EXPECT_EQ(fills[before].offset, 0u) << "the half the cursor is in comes first";
    EXPECT_EQ(fills[before + 1].offset, kHalf);
    const Bytes contents = buffer->Contents();
    EXPECT_EQ(contents, RampBytes(after, 0, RampAudioProvider::kRate)) << "the whole buffer holds the new sound";
}

TEST_F(AudioRendererSimple, PauseAndResumeGoOnWithTheNextSamples)
{
    const RampAudioProvider::Options ramp = Ramp(3 * RampAudioProvider::kRate);
    provider.Restart(ramp);
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    buffer->MoveCursor(48000);
    renderer->Stop();
    EXPECT_FALSE(renderer->IsPlaying());
    const long long paused = renderer->GetCurrentPosition();
    EXPECT_EQ(paused, 250000);
    ASSERT_TRUE(renderer->Start());
    EXPECT_EQ(renderer->GetCurrentPosition(), paused) << "a resume keeps the cursor";
    EnterOtherHalf(*buffer, 0);
    EnterOtherHalf(*buffer, 0);
    const Bytes written = Written(buffer->Fills());
    EXPECT_EQ(written, RampBytes(ramp, 0, static_cast<long long>(written.size()) / 4)) << "no sample lost or repeated";
}

TEST_F(AudioRendererSimple, TheVolumeIsStoredAsSetAndHandedToTheBuffer)
{
    struct Case {
        const char* name;
        bool beforeInitialize;
        int volume;
    };
    const Case cases[] = {
        {"half, while playing", false, 50},
        {"above full, while playing", false, 150},
        {"above full, before the buffer exists", true, 150},
        {"silent, before the buffer exists", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const boost::intrusive_ptr<FakeSoundLib> fakeLib = FakeSoundLib::Create();
        RampAudioProvider ramps(Ramp());
        const boost::intrusive_ptr<Renderer> simple(new Renderer(FakeSoundLib::FactoryOf(fakeLib)));
        EXPECT_EQ(simple->GetVolume(), 100);
        if (c.beforeInitialize)
            simple->SetVolume(c.volume);
        ASSERT_TRUE(simple->Initialize(&ramps));
        ASSERT_TRUE(simple->Start());
        if (!c.beforeInitialize)
            simple->SetVolume(c.volume);
        EXPECT_EQ(simple->GetVolume(), c.volume);
        const std::vector<int> volumes = fakeLib->Buffer()->Volumes();
        ASSERT_FALSE(volumes.empty());
        EXPECT_EQ(volumes.back(), c.volume) << "the sound layer maps it onto its own scale";

        simple->SetParams(Ordane::Proc::CreateChannelVolumeConfigurator(
            static_cast<Ordane::Proc::IAudioRendererControlSurround::EChannel>(0), 7));
        EXPECT_EQ(simple->GetVolume(), c.volume);
        EXPECT_EQ(fakeLib->Buffer()->Volumes(), volumes);
    }
}

TEST_F(AudioRendererSimple, AProviderThatThrowsEndsTheSoundInSilenceUntilTheNextInitialize)
{
    RampAudioProvider::Options failing = Ramp();
    failing.throwAfterBlocks = 30;  // while the second half is written
    provider.Restart(failing);
    const boost::intrusive_ptr<FakeSoundBuffer> buffer = Play();
    ASSERT_TRUE(buffer);
    ASSERT_TRUE(buffer->WaitForStop());
    EXPECT_FALSE(renderer->IsPlaying());
    EXPECT_FALSE(renderer->Start()) << "no refill thread feeds the buffer any more";
    EXPECT_FALSE(renderer->IsPlaying());

    provider.Restart(Ramp());
    EXPECT_TRUE(renderer->Initialize(&provider));
    EXPECT_TRUE(renderer->Start());
    EXPECT_TRUE(lib->Buffer()->WaitForFills(2));
    EXPECT_TRUE(renderer->IsPlaying());
}
