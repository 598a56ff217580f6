// Plays a generated 20 s 1920x1080 25 fps H.264/AAC clip through the preview player as the program wires it: the
// item analysed by the engine with the mp4_h264_aac_1080p preset, the player controller's real preview graph, the
// player system, SDL's audio device on the dummy driver and the OpenGL surface in a 1920x1080 window (llvmpipe under
// xvfb-run). In one run: the decoded source straight into the same engine and surface (the reference, as
// bench/player plays it), the output view without effects, the output view with rotate 90, a colour balance, a
// watermark and captions, and the input view. Prints for each the frames shown per second and the frames dropped,
// each against real time (25 per second), the A/V drift (shown frame time - audio clock) mean and largest against
// the 40 ms bound, the processor time and the machine's load. Run as: xvfb-run -a build/bin/PreviewBenchmark


#include <functional>
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStackedWidget>
#include <QWidget>

#include "Applications/Reelforge/Player/EffectController.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Gui/Frontkit/Application.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Screenbox/tests/support/RecordingPlayerObserver.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/tests/ConversionTestSupport.h"
#include "bench/support/BenchTools.h"
#include "bench/support/TimingOutput.h"

namespace Proc = Ordane::Proc;

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kClipSeconds = 20;
constexpr double kRate = 25;
constexpr double kDriftBoundMs = 40;
// Long enough that only a hang reaches it (ms).
constexpr int kWatchdog = 180000;

using Ordane::Bench::Clock;
using Ordane::Bench::CpuSeconds;
using Ordane::Bench::Display;
using Ordane::Bench::RunTool;
using Ordane::Bench::Seconds;
using Ordane::Bench::TimingOutput;

class TimingDevice : public Proc::IVideoOutputDevice, public Ordane::RefCounted {
public:
    TimingDevice(boost::intrusive_ptr<Proc::IVideoOutputDevice> device, boost::intrusive_ptr<TimingOutput> output)
        : m_device(std::move(device)), m_output(std::move(output))
    {
    }
    boost::intrusive_ptr<Proc::IVideoRendererControl> GetControl() override { return m_device->GetControl(); }
    boost::intrusive_ptr<Proc::IVideoRenderer> GetRenderer() override { return m_output; }

private:
    const boost::intrusive_ptr<Proc::IVideoOutputDevice> m_device;
    const boost::intrusive_ptr<TimingOutput> m_output;
};

// The engine the controller makes, kept for the reference run and the measurements.
struct Engine {
    boost::intrusive_ptr<Proc::IPlayerSystem> system;
    boost::intrusive_ptr<Proc::IAudioOutputDevice> audio;
    boost::intrusive_ptr<TimingOutput> output;
    Ordane::Testing::RecordingPlayerObserver observer;

    PlayerEngineFactory Factory()
    {
        PlayerEngineFactory factory;
        factory.createPlayerSystem = [this] {
            system = Proc::PlayerSystem::Create();
            system->GetEventSender().RegisterEventHandler(&observer);
            return system;
        };
        factory.createAudioDevice = [this] { return audio = Proc::CreateAudioOutputDevice(); };
        factory.createVideoDevice = [this](Proc::DeviceTypes type) {
            const auto device = Proc::CreateVideoOutputDevice(type);
            output = new TimingOutput(device->GetRenderer(), audio ? audio->GetRenderer() : nullptr);
            return boost::intrusive_ptr<Proc::IVideoOutputDevice>(new TimingDevice(device, output));
        };
        return factory;
    }
};

struct Figures {
    bool ended = false;
    double shownPerSecond = 0;
    long dropped = 0;
    double meanDriftMs = 0;
    double maxDriftMs = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double load = 0;
};

// Runs the event loop (the surface's context passes between threads through it) until the engine reports the end.
Figures Measure(Engine& engine, const std::function<void()>& start)
{
    const std::size_t from = engine.output->Count();
    Figures figures;
    const std::size_t reports = engine.observer.Statuses().size();
    const double cpuBefore = CpuSeconds();
    const Clock::time_point begin = Clock::now();
    start();
    QElapsedTimer watchdog;
    watchdog.start();
    while (watchdog.elapsed() < kWatchdog) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        const std::vector<int> statuses = engine.observer.Statuses();
        if (statuses.size() > reports && statuses.back() == Proc::IPlayerControl::psPlaybackStoppedOnEOS) {
            figures.ended = true;
            break;
        }
    }
    figures.wallSeconds = Seconds(Clock::now() - begin);
    figures.cpuSeconds = CpuSeconds() - cpuBefore;
    double averages[1] = {0};
    figures.load = getloadavg(averages, 1) == 1 ? averages[0] : std::nan("");
    const std::vector<Display> displays = engine.output->Displays(from);
    double sum = 0;
    for (const Display& display : displays) {
        const double drift = std::fabs(static_cast<double>(display.frameTime - display.clock)) / 1000.0;
        sum += drift;
        figures.maxDriftMs = std::max(figures.maxDriftMs, drift);
    }
    figures.meanDriftMs = displays.empty() ? 0 : sum / static_cast<double>(displays.size());
    figures.shownPerSecond = figures.wallSeconds > 0 ? static_cast<double>(displays.size()) / figures.wallSeconds : 0;
    // A frame shown again (the paused first one, a re-display) counts once.
    std::set<long long> shown;
    for (const Display& display : displays)
        shown.insert(display.frameTime);
    figures.dropped = std::max(0L, std::lround(kRate * kClipSeconds) - static_cast<long>(shown.size()));
    return figures;
}

void Print(const char* name, const Figures& f)
{
    std::printf("%-28s %8.2f %8.3f %7ld %8.3f %8.1fms %8.1fms %5s %7.2f %7.2f %6.2f%s\n", name, f.shownPerSecond,
                f.shownPerSecond / kRate, f.dropped, f.dropped / (kRate * kClipSeconds), f.meanDriftMs, f.maxDriftMs,
                f.meanDriftMs <= kDriftBoundMs ? "yes" : "no", f.cpuSeconds, f.wallSeconds, f.load,
                f.ended ? "" : "  (did not reach its end)");
}

std::string Analysed(TranscoderModel& model, const std::string& folder, const std::string& path)
{
    const std::string uid =
        model.AddListItems({path}, folder, Ordane::Testing::ShippedPreset("mp4_h264_aac_1080p"), {}, {}).at(0);
    QElapsedTimer watchdog;
    watchdog.start();
    while (watchdog.elapsed() < kWatchdog &&
           model.GetItem(uid).GetStatus() == ITranscoderDataItemInfo::STATUS_ANALYZING)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return model.GetItem(uid).GetStatus() == ITranscoderDataItemInfo::STATUS_READY ? uid : std::string();
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "xcb", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Ordane::Gui::Application application(argc, argv);
    application.SetSettingsManager(boost::make_shared<Ordane::Testing::MemorySettingsManager>());
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("reelforge-preview-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    const std::string clip = (folder / "1080p25.mp4").string();
    const std::string logo = (folder / "logo.png").string();
    if (!Ordane::Bench::MakeTestClip(static_cast<int>(kRate), kClipSeconds, clip) ||
        !RunTool({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
              "color=c=green:size=192x128:rate=1:duration=1", "-frames:v", "1", logo})) {
        std::fprintf(stderr, "Cannot make the clip with the ffmpeg command\n");
        return 1;
    }

    Ordane::Testing::MemorySettingsManager engineSettings;
    Transcoder transcoder(engineSettings, {0, 0, 0, 0});
    transcoder.SetMediaInfoExtractionQueue(Ordane::Frontdoor::MediaInfoExtractorQueue::Create(
        Ordane::Frontdoor::CreateMediaInfoExtractor(Ordane::Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE)));
    EffectController effects(transcoder.GetModel());
    const std::string uid = Analysed(transcoder.GetModel(), folder.string(), clip);
    if (uid.empty()) {
        std::fprintf(stderr, "The engine did not take the clip\n");
        return 1;
    }
    effects.ChangeSelectedItems({uid});

    QWidget window;
    window.resize(kWidth, kHeight);
    QStackedWidget* const pages = new QStackedWidget(&window);
    pages->setGeometry(0, 0, kWidth, kHeight);
    for (int page = 0; page < 3; ++page)
        pages->addWidget(new QLabel(QString::number(page)));
    PlayerControlPanel panel(&window);
    PlayerControlPanel fullscreenPanel(nullptr);
    window.show();

    Engine engine;
    Figures reference;
    Figures output;
    Figures outputEffects;
    Figures input;
    {
        PlayerController controller(effects, engine.Factory());
        controller.SetPlayerStackedWidget(pages);
        controller.SetPlaybackControlPanel(&panel, &fullscreenPanel);
        controller.Initialize();
        controller.playerShown = true;
        pages->setCurrentIndex(1);
        pages->show();

        // The reference: the decoded source straight into the controller's engine and surface.
        const auto source = Proc::DecodedMediaSource::Open(clip, 0, 1);
        reference = Measure(engine, [&] {
            engine.system->GetCore()->SetStreams(source->GetVideoStream(), source->GetAudioStream());
            engine.system->GetControl()->Start();
        });
        controller.SetScreenboxMode(PlayerController::OutputMode);
        output = Measure(engine, [&] {
            controller.SetFileForPlayback(uid);
            controller.StartPlayback();
        });
        effects.ChangePlayingItem(uid);
        effects.ChangeRotateSettings(90, false, false);
        effects.ChangeAdjustVideoSettings(60, 30, 45, -50);
        effects.ChangeWatermarkSettings(0, logo, true);
        effects.ChangeCaptionsSettings(Qt::white, Qt::black, QFont(), "Preview benchmark");
        effects.ApplyEffect();
        outputEffects = Measure(engine, [&] {
            controller.SetFileForPlayback(uid);
            controller.StartPlayback();
        });
        controller.SetScreenboxMode(PlayerController::InputMode);
        input = Measure(engine, [&] {
            controller.SetFileForPlayback(uid);
            controller.StartPlayback();
        });
        engine.system->GetEventSender().UnregisterEventHandler(&engine.observer);
    }
    // The engine goes before the window it draws in.
    engine.output.reset();
    engine.system.reset();

    std::printf("20 s 1920x1080 25 fps H.264/AAC, preset mp4_h264_aac_1080p, through the player controller, SDL's "
                "dummy audio and the OpenGL surface in a %dx%d window\n",
                kWidth, kHeight);
    std::printf("%-28s %8s %8s %7s %8s %10s %10s %5s %7s %7s %6s\n", "run", "shown/s", "/25", "dropped", "/500",
                "drift mean", "drift max", "<40ms", "cpu s", "wall s", "load");
    Print("source (reference)", reference);
    Print("output view, no effects", output);
    Print("output view, four effects", outputEffects);
    Print("input view", input);
    std::printf("drift: |shown frame time - audio clock| at display; aims: four effects at least 0.95 of real time "
                "with a mean drift within 40 ms\n");
    boost::filesystem::remove_all(folder);
    return reference.ended && output.ended && outputEffects.ended && input.ended ? 0 : 1;
}
