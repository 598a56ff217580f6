// Plays generated 20 s 1080p H.264/AAC clips at 25 and 60 fps through the player's whole chain, as the preview wires
// it: the player system, SDL's audio device on the dummy driver and the OpenGL output in a 1920x1080 window (llvmpipe
// under xvfb-run). Prints per clip the frames shown per second against the frames expected (the clip's rate, at most
// one new frame per 20 ms tick: 50), the frames dropped, wall time over media time, the mean and largest
// |time stamp - audio clock| at display and the processor time; for reference in the same run ffplay's last A-V
// figure and frame drops, and decoding alone (DecodedVideoStream::Read as fast as it goes, and ffmpeg -benchmark).
// Then the latency of a paused seek (SetPosition to the target frame's display), mean of 10, on the GOP 12 and GOP
// 250 fixtures. Run as: xvfb-run -a build/bin/PlayerBenchmark


#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <boost/filesystem/operations.hpp>

#include "Proc/Pictorium/CreateConfigurators.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Pictorium/IOpenglUser.h"
#include "Proc/Pictorium/tests/support/QtGlTestProvider.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Proc/Sonorium/tests/SdlAudioSession.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "bench/support/BenchTools.h"
#include "bench/support/TimingOutput.h"

namespace Proc = Ordane::Proc;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kClipSeconds = 20;
// The player shows at most one new frame per 20 ms tick.
constexpr double kMostFramesPerSecond = 50;
constexpr int kSeeks = 10;
// Long enough that only a hang reaches it (ms).
constexpr unsigned int kWatchdog = 120000;

using Ordane::Bench::Clock;
using Ordane::Bench::CpuSeconds;
using Ordane::Bench::Display;
using Ordane::Bench::RunTool;
using Ordane::Bench::Seconds;
using Ordane::Bench::TimingOutput;

std::string ReadText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The number after the last occurrence of the key in the text; NaN when there is none.
double LastNumberAfter(const std::string& text, const std::string& key)
{
    const std::size_t at = text.rfind(key);
    if (at == std::string::npos)
        return std::nan("");
    return std::strtod(text.c_str() + at + key.size(), nullptr);
}

// The player chain on one file, ended in the preview's order: player system, devices, window.
class Chain {
public:
    explicit Chain(const std::string& file)
        : m_gl(kWidth, kHeight, false, Ordane::Testing::QtGlTestProvider::Presented::notKept),
          m_audioDevice(Proc::CreateAudioOutputDevice()),
          m_videoDevice(Proc::CreateVideoOutputDevice(Proc::dtOpenGL))
    {
        m_videoDevice->GetControl()->SetParams(Proc::CreateOpenGLConfigurator(&m_gl));
        m_gl.OpenglUser()->CreateOpenglObjects();
        m_gl.OpenglUser()->OnResizeEvent(kWidth, kHeight);
        const boost::intrusive_ptr<Proc::IAudioRenderer> audio = m_audioDevice->GetRenderer();
        output = new TimingOutput(m_videoDevice->GetRenderer(), audio);
        m_system = Proc::PlayerSystem::Create();
        m_system->GetEventSender().RegisterEventHandler(&observer);
        control = m_system->GetControl();
        const boost::intrusive_ptr<Proc::IPlayerCore> core = m_system->GetCore();
        core->SetRenderer(audio);
        core->SetRenderer(boost::intrusive_ptr<Proc::IVideoRenderer>(output));
        m_source = Proc::DecodedMediaSource::Open(file, 0, 1);
        core->SetStreams(m_source->GetVideoStream(), m_source->GetAudioStream());
    }
    ~Chain()
    {
        m_system->GetEventSender().UnregisterEventHandler(&observer);
        control.reset();
        m_system.reset();
        output.reset();
        m_videoDevice.reset();
        m_audioDevice.reset();
    }
    Chain(const Chain&) = delete;
    Chain& operator=(const Chain&) = delete;

    Ordane::Testing::RecordingPlayerObserver observer;
    boost::intrusive_ptr<Proc::IPlayerControl> control;
    boost::intrusive_ptr<TimingOutput> output;

private:
    Ordane::Testing::QtGlTestProvider m_gl;
    boost::intrusive_ptr<Proc::IAudioOutputDevice> m_audioDevice;
    boost::intrusive_ptr<Proc::IVideoOutputDevice> m_videoDevice;
    boost::intrusive_ptr<Proc::DecodedMediaSource> m_source;
    boost::intrusive_ptr<Proc::IPlayerSystem> m_system;
};

struct Playback {
    bool ok = false;
    double shownPerSecond = 0;
    double expectedPerSecond = 0;
    long dropped = 0;
    double realTimeRatio = 0;
    double meanDriftMs = 0;
    double maxDriftMs = 0;
    double maxDriftAt = 0;  // the media time of that display, s
    double cpuSeconds = 0;
};

Playback Play(const std::string& clip, double rate)
{
    Playback result;
    Chain chain(clip);
    const double cpuBefore = CpuSeconds();
    const Clock::time_point start = Clock::now();
    chain.control->Start();
    result.ok = chain.observer.WaitForStatuses({4}, kWatchdog);
    const double wall = Seconds(Clock::now() - start);
    result.cpuSeconds = CpuSeconds() - cpuBefore;
    const std::vector<Display> displays = chain.output->Displays();
    double sum = 0;
    for (const Display& display : displays) {
        const double drift = std::fabs(static_cast<double>(display.clock - display.frameTime)) / 1000.0;
        sum += drift;
        if (drift > result.maxDriftMs) {
            result.maxDriftMs = drift;
            result.maxDriftAt = static_cast<double>(display.frameTime) / 1e6;
        }
    }
    result.meanDriftMs = displays.empty() ? 0 : sum / static_cast<double>(displays.size());
    result.expectedPerSecond = std::min(rate, kMostFramesPerSecond);
    result.shownPerSecond = wall > 0 ? static_cast<double>(displays.size()) / wall : 0;
    result.dropped = std::lround(result.expectedPerSecond * kClipSeconds) - static_cast<long>(displays.size());
    result.realTimeRatio = wall / kClipSeconds;
    return result;
}

// The mean time from a paused SetPosition to the display of its frame.
double SeekLatencyMs(const std::string& file, double mediaSeconds)
{
    Chain chain(file);
    double sum = 0;
    int done = 0;
    for (int seek = 0; seek < kSeeks; ++seek) {
        // Spread over the file, on frame times of 25 fps, away from key frames.
        const long long target = (static_cast<long long>(mediaSeconds * (seek + 0.5) / kSeeks * 25) + 3) * 40000;
        const std::size_t before = chain.output->Count();
        const Clock::time_point start = Clock::now();
        chain.control->SetPosition(target);
        const std::unique_ptr<Display> shown = chain.output->WaitForFrame(before, target - 20000, kWatchdog);
        if (!shown)
            continue;
        sum += Seconds(shown->at - start) * 1000.0;
        ++done;
    }
    return done > 0 ? sum / done : std::nan("");
}

double DecodeFramesPerSecond(const std::string& clip)
{
    const boost::intrusive_ptr<Proc::DecodedMediaSource> source = Proc::DecodedMediaSource::Open(clip, 0, -1);
    const boost::intrusive_ptr<Proc::IStreamVideo> stream = source->GetVideoStream();
    const Clock::time_point start = Clock::now();
    long frames = 0;
    while (stream->Read())
        ++frames;
    const double seconds = Seconds(Clock::now() - start);
    return seconds > 0 ? frames / seconds : 0;
}

struct Reference {
    bool ran = false;
    double value = std::nan("");
    double second = std::nan("");
};

// ffplay's last "A-V" figure (s) and its frame drops.
Reference Ffplay(const std::string& clip, const std::string& log)
{
    Reference reference;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    reference.ran = RunTool({"ffplay", "-hide_banner", "-autoexit", "-stats", clip}, log);
    const std::string text = ReadText(log);
    reference.value = LastNumberAfter(text, "A-V:");
    reference.second = LastNumberAfter(text, "fd=");
    reference.ran = reference.ran && !std::isnan(reference.value);
    return reference;
}

// ffmpeg -benchmark's decoding rate: its last frame count over its real time.
Reference FfmpegDecode(const std::string& clip, const std::string& log)
{
    Reference reference;
    reference.ran = RunTool({"ffmpeg", "-nostdin", "-benchmark", "-i", clip, "-f", "null", "-"}, log);
    const std::string text = ReadText(log);
    const double frames = LastNumberAfter(text, "frame=");
    const double seconds = LastNumberAfter(text, "rtime=");
    reference.value = seconds > 0 ? frames / seconds : std::nan("");
    reference.ran = reference.ran && !std::isnan(reference.value);
    return reference;
}

std::string Figure(double value, const char* format)
{
    if (std::isnan(value))
        return "n/a";
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    QGuiApplication application(argc, argv);
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("reelforge-player-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    const std::string log = (folder / "command.log").string();

    const std::string fixtures = REELFORGE_MEDIA_FIXTURES_DIR;
    if (!RunTool({REELFORGE_FIXTURE_SCRIPT, fixtures}, log)) {
        std::fprintf(stderr, "Cannot make the media files in [%s]:\n%s\n", fixtures.c_str(), ReadText(log).c_str());
        return 1;
    }

    std::printf("20 s 1920x1080 H.264/AAC clips through the player system, SDL's dummy audio and the OpenGL output in "
                "a %dx%d window\n",
                kWidth, kHeight);
    std::printf("%-8s %8s %8s %7s %9s %10s %10s %7s %8s %8s %8s %8s %10s %8s %8s\n", "clip", "shown/s", "expect/s",
                "dropped", "wall/media", "drift mean", "drift max", "cpu s", "ffplay", "ffpl. fd", "decode/s",
                "ffmpeg/s", "shown/exp", "drift/ff", "dec/ff");
    int failed = 0;
    for (const int rate : {25, 60}) {
        const std::string name = "1080p" + std::to_string(rate);
        const std::string clip = (folder / (name + ".mp4")).string();
        if (!Ordane::Bench::MakeTestClip(rate, kClipSeconds, clip, log)) {
            std::fprintf(stderr, "Cannot make %s with the ffmpeg command:\n%s\n", clip.c_str(), ReadText(log).c_str());
            return 1;
        }
        Playback ours;
        {
            const Ordane::Testing::SdlAudioSession sound;
            ours = Play(clip, rate);
        }
        failed += ours.ok ? 0 : 1;
        const Reference ffplay = Ffplay(clip, log);
        const double decode = DecodeFramesPerSecond(clip);
        const Reference ffmpeg = FfmpegDecode(clip, log);
        const double ffplayDriftMs = ffplay.ran ? std::fabs(ffplay.value) * 1000.0 : std::nan("");
        std::printf("%-8s %8.2f %8.2f %7ld %9.3f %8.1fms %8.1fms %7.2f %8s %8s %8.1f %8s %10.3f %8s %8s\n",
                    name.c_str(), ours.shownPerSecond, ours.expectedPerSecond, ours.dropped, ours.realTimeRatio,
                    ours.meanDriftMs, ours.maxDriftMs, ours.cpuSeconds,
                    ffplay.ran ? Figure(ffplayDriftMs, "%.1fms").c_str() : "not run",
                    ffplay.ran ? Figure(ffplay.second, "%.0f").c_str() : "-", decode,
                    ffmpeg.ran ? Figure(ffmpeg.value, "%.1f").c_str() : "not run",
                    ours.expectedPerSecond > 0 ? ours.shownPerSecond / ours.expectedPerSecond : 0.0,
                    Figure(ffplayDriftMs > 0 ? ours.meanDriftMs / ffplayDriftMs : std::nan(""), "%.2f").c_str(),
                    Figure(ffmpeg.ran && ffmpeg.value > 0 ? decode / ffmpeg.value : std::nan(""), "%.2f").c_str());
        std::printf("  (largest drift at the frame of %.2f s", ours.maxDriftAt);
        std::printf(ffplay.ran ? ")\n" : "; ffplay was not available)\n");
    }
    std::printf("drift: |displayed time stamp - audio clock| at display; ffplay: its last A-V figure and frame drops\n");

    for (const int gop : {12, 250}) {
        const std::string file = fixtures + "/h264_1080p_gop" + std::to_string(gop) + ".mp4";
        const Ordane::Testing::SdlAudioSession sound;
        std::printf("seek latency, 10 s 1080p25 GOP %3d: %s ms (mean of %d paused seeks, SetPosition to the display "
                    "of the target)\n",
                    gop, Figure(SeekLatencyMs(file, 10), "%.1f").c_str(), kSeeks);
    }
    boost::filesystem::remove_all(folder);
    if (failed > 0)
        std::fprintf(stderr, "%d playbacks did not reach their end\n", failed);
    return failed > 0 ? 1 : 0;
}
