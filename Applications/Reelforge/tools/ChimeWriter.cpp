// Writes the completion sound, a short two-tone chime, as a 16-bit PCM WAV file: ChimeWriter <output.wav>.
// A build tool: the program's themes carry what it writes.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <QSaveFile>
#include <QString>

namespace {

const int kSampleRate = 48000;
const int kFrames = kSampleRate * 3 / 10; // 0.3 s
const double kPi = 3.14159265358979323846;

// A5 and the E above it, the fifth softer; the bell-like decay keeps it short and bright.
const struct {
    double frequency;
    double level;
} kTones[] = {{880.0, 0.42}, {1318.51, 0.18}};
const double kDecaySeconds = 0.12;
// Raised-cosine ramps, so that neither end starts or stops on a step (a click).
const int kFadeInFrames = kSampleRate * 5 / 1000;
const int kFadeOutFrames = kSampleRate * 60 / 1000;

double Ramp(int position, int length)
{
    return position >= length ? 1.0 : 0.5 * (1.0 - std::cos(kPi * position / length));
}

std::vector<std::int16_t> MakeChime()
{
    std::vector<std::int16_t> samples(kFrames);
    for (int frame = 0; frame < kFrames; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate;
        double value = 0.0;
        for (const auto& tone : kTones)
            value += tone.level * std::sin(2.0 * kPi * tone.frequency * time);
        // The last frame's ramp position is 0, so the sound ends on silence exactly.
        value *= std::exp(-time / kDecaySeconds) * Ramp(frame, kFadeInFrames) *
                 Ramp(kFrames - 1 - frame, kFadeOutFrames);
        samples[frame] = static_cast<std::int16_t>(std::lround(value * 32767.0));
    }
    return samples;
}

void PutLittleEndian(std::string& bytes, std::uint32_t value, int size)
{
    for (int index = 0; index < size; ++index)
        bytes.push_back(static_cast<char>((value >> (8 * index)) & 0xFF));
}

// The canonical 44-byte RIFF/WAVE header (format 1, PCM) and the mono samples.
std::string WaveFile(const std::vector<std::int16_t>& samples)
{
    const std::uint32_t channels = 1;
    const std::uint32_t bytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample * channels);
    std::string bytes = "RIFF";
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * channels * bytesPerSample, 4);
    PutLittleEndian(bytes, channels * bytesPerSample, 2);
    PutLittleEndian(bytes, 8 * bytesPerSample, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    for (const std::int16_t sample : samples)
        PutLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
    return bytes;
}

// QSaveFile writes beside path and renames over it, so that path never holds half a sound, not even after an
// interrupted build.
void ReplaceFile(const std::string& path, const std::string& bytes)
{
    QSaveFile file(QString::fromLocal8Bit(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
        !file.commit())
        throw std::runtime_error("cannot write [" + path + "]: " + file.errorString().toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::cerr << "usage: ChimeWriter <output.wav>\n";
        return EXIT_FAILURE;
    }
    try {
        ReplaceFile(argv[1], WaveFile(MakeChime()));
    } catch (const std::exception& e) {
        std::cerr << "ChimeWriter: " << e.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
