#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <glog/logging.h>
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QByteArray>
#include <QFile>
#include <QMediaDevices>

#include "Applications/Reelforge/tests/program/MediatorTestSupport.h"
#include "Gui/Frontkit/Desktop/Sound.h"
#include "Gui/Frontkit/LookAndFeel/ILookAndFeelManager.h"
#include "tests/support/LogRecorder.h"

namespace {

const char* const kSound = ":/Sounds/TranscodingCompleted.wav";

struct Wave {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // interleaved
};

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int index = size - 1; index >= 0; --index)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return value;
}

// Reads a RIFF/WAVE file chunk by chunk, as any player would; the error, or empty when the fmt and data chunks were
// read.
std::string ReadWave(const QByteArray& bytes, Wave& wave)
{
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return "not a RIFF/WAVE file";
    if (LittleEndian(bytes, 4, 4) != static_cast<std::uint32_t>(bytes.size() - 8))
        return "the RIFF size is not the file's";
    bool hasFormat = false;
    for (int at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = static_cast<int>(LittleEndian(bytes, at + 4, 4));
        const int body = at + 8;
        if (size < 0 || body + size > bytes.size())
            return "the chunk " + id.toStdString() + " runs past the end";
        if (id == "fmt ") {
            if (size < 16)
                return "short fmt chunk";
            wave.format = static_cast<int>(LittleEndian(bytes, body, 2));
            wave.channels = static_cast<int>(LittleEndian(bytes, body + 2, 2));
            wave.sampleRate = static_cast<int>(LittleEndian(bytes, body + 4, 4));
            wave.bitsPerSample = static_cast<int>(LittleEndian(bytes, body + 14, 2));
            const int blockAlign = wave.channels * wave.bitsPerSample / 8;
            if (LittleEndian(bytes, body + 12, 2) != static_cast<std::uint32_t>(blockAlign) ||
                LittleEndian(bytes, body + 8, 4) != static_cast<std::uint32_t>(blockAlign * wave.sampleRate))
                return "block alignment or byte rate do not match the format";
            hasFormat = true;
        } else if (id == "data") {
            if (!hasFormat || wave.format != 1 || wave.bitsPerSample != 16)
                return "data without a 16-bit PCM fmt chunk before it";
            if (size % (2 * wave.channels) != 0)
                return "data is not whole frames";
            for (int sample = body; sample < body + size; sample += 2)
                wave.samples.push_back(static_cast<std::int16_t>(LittleEndian(bytes, sample, 2)));
            return std::string();
        }
        at = body + size + size % 2;
    }
    return "no data chunk";
}

bool HasAudioOutput()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// The program's look and feel switched to one theme, as its Theme menu does; the start-up's theme comes back after.
class CompletionSoundTest : public ::testing::TestWithParam<const char*> {
protected:
    CompletionSoundTest() : m_lookAndFeel(*Ordane::Testing::App().GetLookAndFeelManager())
    {
        m_lookAndFeel.SetTheme(GetParam());
    }
    ~CompletionSoundTest() override { m_lookAndFeel.SetTheme(m_startTheme); }

private:
    Ordane::Core::ILookAndFeelManager& m_lookAndFeel;
    const std::string m_startTheme = m_lookAndFeel.GetCurrentTheme();
};

// A short chime the theme carries itself: 16-bit PCM, 0.3 s, audible, and starting and ending on silence, so that
// it does not click.
TEST_P(CompletionSoundTest, TheThemeCarriesAShortChimeWithoutClicks)
{
    QFile file(kSound);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    Wave wave;
    ASSERT_EQ(ReadWave(file.readAll(), wave), "");
    EXPECT_TRUE(wave.channels == 1 || wave.channels == 2) << wave.channels;
    EXPECT_TRUE(wave.sampleRate == 44100 || wave.sampleRate == 48000) << wave.sampleRate;
    ASSERT_GT(wave.channels, 0);
    ASSERT_GT(wave.sampleRate, 0);
    const auto frames = static_cast<int>(wave.samples.size()) / wave.channels;
    EXPECT_NEAR(static_cast<double>(frames) / wave.sampleRate, 0.3, 0.003);

    int peak = 0;
    for (const std::int16_t sample : wave.samples)
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    // A quarter of full scale and more: heard over other sounds, with room left below clipping.
    EXPECT_GT(peak, 8192);
    ASSERT_GE(frames, 2);
    for (int channel = 0; channel < wave.channels; ++channel) {
        SCOPED_TRACE(channel);
        EXPECT_LE(std::abs(wave.samples[channel]), 64);
        EXPECT_LE(std::abs(wave.samples[wave.samples.size() - wave.channels + channel]), 64);
    }
}

// The sound is found where the program plays it from: it plays where there is an audio output device, and
// fails only for want of one where there is none.
TEST_P(CompletionSoundTest, TheProgramFindsTheSoundToPlay)
{
    Ordane::Testing::LogRecorder recorder(google::GLOG_WARNING);
    if (HasAudioOutput()) {
        EXPECT_TRUE(Ordane::Gui::PlaySoundFromResourceFile(kSound));
        EXPECT_EQ(recorder.Messages(), std::vector<std::string>());
    } else {
        EXPECT_FALSE(Ordane::Gui::PlaySoundFromResourceFile(kSound));
        EXPECT_EQ(recorder.Messages(), std::vector<std::string>{std::string("Cannot play the sound [") + kSound +
                                                                "]: there is no audio output device."});
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, CompletionSoundTest, ::testing::Values("Light", "Dark"));

} // namespace
