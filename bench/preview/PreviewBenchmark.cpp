// Plays a generated 20 s 1920x1080 25 fps H.264/AAC clip through the preview player as the program wires it: the
// item analysed by the engine with the mp4_h264_aac_1080p preset, the player controller's real preview graph, the
// player system, SDL's audio device on the dummy driver and the OpenGL surface in a 1920x1080 window (llvmpipe under
// xvfb-run). In one run: the decoded source straight into the same engine and surface (the reference, as
// bench/player plays it), the output view without effects, the output view with rotate 90, a colour balance, a
// watermark and captions, and the input view; beside them mpv on the same GL (x11egl) in a window of the same size,
// playing the clip plainly and through the same four filters, when it is installed (bench/debian-packages.txt).
// Prints for each the frames shown per second and the frames dropped, each against real time (25 per second), the
// A/V drift (shown frame time - audio clock) mean and largest against the 40 ms bound, the processor time, the
// machine's load, and the processor time over mpv's: the source's over mpv's plain playback, the four effects' over
// mpv's with the filters. The loop waits for the engine's end without spending processor time of its own. Run as:
// xvfb-run -a build/bin/PreviewBenchmark

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/make_shared.hpp>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QStackedWidget>
#include <QTimer>
#include <QWidget>

#include "Applications/Reelforge/Player/Effects/EffectController.h"
#include "Applications/Reelforge/Player/PlayerControlPanel.h"
#include "Applications/Reelforge/Player/PlayerController.h"
#include "Gui/Frontkit/Application.h"
#include "Proc/Pictorium/CreateVideoOutputDevice.h"
#include "Proc/Screenbox/IPlayerEventObserver.h"
#include "Proc/Screenbox/PlayerSystem.h"
#include "Proc/Sonorium/CreateAudioOutputDevice.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Keystone/RefCounted.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"
#include "Sdk/Pipeworks/DecodedMediaSource.h"
#include "Sdk/Pipeworks/FindFontFile.h"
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
// The aims: the share of real time the four effects keep, and the processor time over mpv's.
constexpr double kRealTimeAim = 0.99;
constexpr double kEffectsOverMpvAim = 1.3;
constexpr double kSourceOverMpvAim = 1.1;
// Long enough that only a hang reaches it (ms).
constexpr int kWatchdog = 180000;

using Ordane::Bench::ChildCpuSeconds;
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

// Notes the engine's end and wakes the event loop that waits for it; called on the engine's job thread.
class EndWatcher : public Proc::IPlayerEventObserver {
public:
    void HandlePosChange(long long) override {}
    void HandleStatusChange(Proc::IPlayerControl::Statuses status) override
    {
        if (status != Proc::IPlayerControl::psPlaybackStoppedOnEOS)
            return;
        ended = true;
        QMetaObject::invokeMethod(QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
    }

    std::atomic<bool> ended{false};
};

// The engine the controller makes, kept for the reference run and the measurements.
struct Engine {
    boost::intrusive_ptr<Proc::IPlayerSystem> system;
    boost::intrusive_ptr<Proc::IAudioOutputDevice> audio;
    boost::intrusive_ptr<TimingOutput> output;
    EndWatcher observer;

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
    bool ran = true;
    bool ended = false;
    double shownPerSecond = 0;
    long dropped = 0;
    double meanDriftMs = 0;
    double maxDriftMs = 0;
    double cpuSeconds = 0;
    double wallSeconds = 0;
    double load = 0;
};

double Load()
{
    double averages[1] = {0};
    return getloadavg(averages, 1) == 1 ? averages[0] : std::nan("");
}

// Runs the event loop (the surface's context passes between threads through it), asleep between its events, until
// the engine reports the end.
Figures Measure(Engine& engine, const std::function<void()>& start)
{
    const std::size_t from = engine.output->Count();
    Figures figures;
    engine.observer.ended = false;
    bool late = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&late] { late = true; });
    watchdog.start(kWatchdog);
    const double cpuBefore = CpuSeconds();
    const Clock::time_point begin = Clock::now();
    start();
    // Sleeps between the events the program's own widgets and the watcher post.
    while (!engine.observer.ended && !late)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    figures.ended = engine.observer.ended;
    figures.wallSeconds = Seconds(Clock::now() - begin);
    figures.cpuSeconds = CpuSeconds() - cpuBefore;
    figures.load = Load();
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

// The processor time over mpv's as text, "-" without mpv.
std::string OverMpv(const Figures& ours, const Figures& mpv)
{
    if (!mpv.ran || mpv.cpuSeconds <= 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx mpv", ours.cpuSeconds / mpv.cpuSeconds);
    return text;
}

void Print(const char* name, const Figures& f, const std::string& overMpv = "-")
{
    std::printf("%-28s %8.2f %8.3f %7ld %8.3f %8.1fms %8.1fms %5s %7.2f %7.2f %6.2f %10s%s\n", name, f.shownPerSecond,
                f.shownPerSecond / kRate, f.dropped, f.dropped / (kRate * kClipSeconds), f.meanDriftMs, f.maxDriftMs,
                f.meanDriftMs <= kDriftBoundMs ? "yes" : "no", f.cpuSeconds, f.wallSeconds, f.load, overMpv.c_str(),
                f.ended ? "" : "  (did not reach its end)");
}

// mpv's figures: the frames it reports dropped, its processor and its wall time.
void PrintMpv(const char* name, const Figures& f)
{
    if (!f.ran) {
        std::printf("%-28s skipped: mpv is not installed (see bench/debian-packages.txt)\n", name);
        return;
    }
    std::printf("%-28s %8s %8s %7ld %8.3f %10s %10s %5s %7.2f %7.2f %6.2f %10s%s\n", name, "-", "-", f.dropped,
                f.dropped / (kRate * kClipSeconds), "-", "-", "-", f.cpuSeconds, f.wallSeconds, f.load, "-",
                f.ended ? "" : "  (failed)");
}

// The last count of dropped frames in mpv's status lines; 0 when it reported none.
long MpvDropped(const std::string& log)
{
    std::ifstream file(log, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::string key = "Dropped: ";
    const std::size_t at = text.rfind(key);
    return at == std::string::npos ? 0 : std::strtol(text.c_str() + at + key.size(), nullptr, 10);
}

bool MpvInstalled()
{
    return RunTool({"mpv", "--no-config", "--version"}, "/dev/null");
}

// mpv on the same GL as the surface (Mesa's under xvfb-run) in a window of the surface's size, the sound to no device
// at the device's pace, the video through the filters given as a lavfi graph (none: plain playback).
Figures Mpv(const std::string& clip, const std::string& graph, const std::string& log)
{
    Figures figures;
    std::vector<std::string> command = {"mpv", "--no-config", "--vo=gpu", "--gpu-context=x11egl",
                                        "--hwdec=no", "--ao=null", "--no-osc", "--osd-level=0",
                                        "--geometry=" + std::to_string(kWidth) + "x" + std::to_string(kHeight) + "+0+0"};
    if (!graph.empty())
        command.push_back("--lavfi-complex=" + graph);
    command.push_back(clip);
    const double cpuBefore = ChildCpuSeconds();
    const Clock::time_point begin = Clock::now();
    figures.ended = RunTool(command, log);
    figures.wallSeconds = Seconds(Clock::now() - begin);
    figures.cpuSeconds = ChildCpuSeconds() - cpuBefore;
    figures.load = Load();
    figures.dropped = MpvDropped(log);
    return figures;
}

// The filters the preview's graph builds for the four effects of the run below, in its order, as one lavfi graph:
// the quarter turn scaled to cover the 1080p frame and cut to it, the colour balance, the watermark sized by the
// frame and the captions.
std::string FourEffectsGraph(const std::string& logo, const std::string& font)
{
    return "[vid1]transpose=dir=clock,scale=w=1920:h=3414,crop=w=1920:h=1080,setsar=sar=1,"
           "eq=brightness=60/255:contrast=157/127:saturation=50/100,hue=h=45[main];"
           "movie=filename=" + logo + ",format=pix_fmts=rgba,colorchannelmixer=aa=1[logo];"
           "[logo][main]scale2ref=w='max(1,min(iw*0.8,ih*0.8*main_dar))':h='max(1,min(ih*0.8,iw*0.8/main_dar))'"
           "[mark][base];"
           "[base][mark]overlay=x='main_w*0.1+(main_w*0.8-overlay_w)/2':y='main_h*0.1+(main_h*0.8-overlay_h)/2'"
           ":eof_action=repeat,"
           "drawtext=fontfile=" + font + ":text='Preview benchmark':expansion=none:fontsize=h/12:fontcolor=0xFFFFFFFF"
           ":bordercolor=0x000000FF:borderw=2:x=(w-text_w)/2:y=h-text_h-h/20[vo];"
           "[aid1]anull[ao]";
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
    const std::string mpvLog = (folder / "mpv.log").string();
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

    const bool mpvInstalled = MpvInstalled();
    Figures mpvPlain;
    Figures mpvEffects;
    mpvPlain.ran = mpvEffects.ran = mpvInstalled;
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
        // Each mpv run next to the run it is compared with, so that both see much the same load.
        if (mpvInstalled)
            mpvPlain = Mpv(clip, std::string(), mpvLog);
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
        if (mpvInstalled)
            mpvEffects = Mpv(clip, FourEffectsGraph(logo, Proc::FindFontFile(QFont().family().toStdString(), false,
                                                                             false)),
                             mpvLog);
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
    std::printf("%-28s %8s %8s %7s %8s %10s %10s %5s %7s %7s %6s %10s\n", "run", "shown/s", "/25", "dropped", "/500",
                "drift mean", "drift max", "<40ms", "cpu s", "wall s", "load", "cpu/mpv");
    Print("source (reference)", reference, OverMpv(reference, mpvPlain));
    PrintMpv("mpv, plain", mpvPlain);
    Print("output view, no effects", output);
    Print("output view, four effects", outputEffects, OverMpv(outputEffects, mpvEffects));
    PrintMpv("mpv, four filters", mpvEffects);
    Print("input view", input);
    std::printf("drift: |shown frame time - audio clock| at display; mpv: --vo=gpu --gpu-context=x11egl --ao=null, "
                "dropped as it reports; cpu/mpv: the processor time over mpv's in the run beside it\n");
    const double realTime = outputEffects.shownPerSecond / kRate;
    std::printf("aim: four effects at least %.2f of real time with 0 dropped: %.3f, %ld dropped: %s\n", kRealTimeAim,
                realTime, outputEffects.dropped, realTime >= kRealTimeAim && outputEffects.dropped == 0 ? "met" : "not met");
    if (mpvInstalled) {
        const double effectsRatio = mpvEffects.cpuSeconds > 0 ? outputEffects.cpuSeconds / mpvEffects.cpuSeconds : 0;
        const double sourceRatio = mpvPlain.cpuSeconds > 0 ? reference.cpuSeconds / mpvPlain.cpuSeconds : 0;
        std::printf("aim: four effects' processor time at most %.1fx mpv's with the filters: %.2fx: %s\n",
                    kEffectsOverMpvAim, effectsRatio,
                    mpvEffects.ended && effectsRatio > 0 && effectsRatio <= kEffectsOverMpvAim ? "met" : "not met");
        std::printf("aim: the source's processor time at most %.1fx mpv's plain playback: %.2fx: %s\n",
                    kSourceOverMpvAim, sourceRatio,
                    mpvPlain.ended && sourceRatio > 0 && sourceRatio <= kSourceOverMpvAim ? "met" : "not met");
    } else {
        std::printf("aims against mpv skipped: mpv is not installed\n");
    }
    boost::filesystem::remove_all(folder);
    return reference.ended && output.ended && outputEffects.ended && input.ended &&
                   (!mpvInstalled || (mpvPlain.ended && mpvEffects.ended))
               ? 0
               : 1;
}
