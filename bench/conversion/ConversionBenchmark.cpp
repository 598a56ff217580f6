// Converts through the real Transcoder, each measure in a child process of its own, and runs the ffmpeg command
// with the same encoder settings the same way, the two in turn:
// - one generated 20 s 1920x1080 25 fps H.264/AAC clip with the shipped MP4 H.264/AAC preset, and in the lossless
//   (stream copy) mode against "ffmpeg -c copy"; where HandBrakeCLI is on the PATH, the clip with it too (x264 at the
//   same bitrate and size, its default preset);
// - a list of six generated 10 s 1280x720 25 fps clips against the ffmpeg commands one after another and three at a
//   time;
// - a 2 s trim at the start of a generated 90 s 1920x1080 25 fps clip against the whole conversion of that clip, both
//   through the Transcoder with the preset: its time and peak memory should follow the cut, not the source; the
//   same for its video as a raw H.264 stream, whose packets tell no time;
// - three passes of a list of 50 short clips in one Transcoder: the resident memory after each, which should level
//   off after the first.
// Prints the best wall time of a few runs of each, the speed ratio to ffmpeg, the processor time and utilisation
// (cpu / (wall x cores)) of that run, and the peak resident memory (ru_maxrss of the child; for the list, the
// Transcoder's peak divided by the items it converts at once, against the largest peak of one ffmpeg command).
// The Transcoder's wall and processor times are its conversion's, from Start to the end of the run, without the
// analysis before it.

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "Sdk/Dialset/Preset.h"
#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Mintworks/ConcurrencyRule.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Mintworks/Transcoder.h"
#include "Sdk/Mintworks/tests/ModelTestData.h"
#include "Sdk/Mintworks/tests/SilentModelEvents.h"
#include "Sdk/Paneline/tests/MemorySettingsManager.h"

extern char** environ;

using namespace Ordane;

namespace {

const int kRuns = 4;
// The list takes longer: fewer runs.
const int kListRuns = 2;
const int kListItems = 6;
const int kReferencesAtOnce = 3;
// The long clip's whole conversion takes long: one run of it and of its trim.
const int kTrimRuns = 1;
const int kLongClipSeconds = 90;
const avTime kTrimEnd = 2000000;
const int kPasses = 3;
const int kPassItems = 50;
const char* const kPreset = "mp4_h264_aac";
// What the preset's encoders are given for these clips: its automatic video bitrate (8 Mbit/s at 1080p30, scaled to
// the picture and to 25 fps), its audio bitrate, libx264's and FFmpeg AAC's defaults otherwise.
const char* const kVideoBitrate = "6666666";
const char* const kVideoBitrate720 = "2962962";
const char* const kAudioBitrate = "160000";

struct Measure {
    double seconds = 0;
    double cpuSeconds = 0;
    long peakKilobytes = 0;
    bool ok = false;
};

// Waits for the child and takes its wall time since start and its peak memory.
Measure Wait(pid_t child, std::chrono::steady_clock::time_point start)
{
    Measure measure;
    int status = 0;
    struct rusage usage {};
    if (wait4(child, &status, 0, &usage) != child)
        return measure;
    measure.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    measure.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    measure.peakKilobytes = usage.ru_maxrss;
    measure.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return measure;
}

// The command started; 0 when it cannot be.
pid_t Spawn(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? child : 0;
}

Measure RunCommand(const std::vector<std::string>& arguments)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = Spawn(arguments);
    return child ? Wait(child, start) : Measure();
}

// Runs the commands, at most that many at a time, the next one started as one ends: the wall time of them all, their
// processor times added up, and the largest peak of one.
Measure RunCommands(const std::vector<std::vector<std::string>>& commands, int atOnce)
{
    Measure all;
    all.ok = true;
    const auto start = std::chrono::steady_clock::now();
    std::size_t next = 0;
    int running = 0;
    while (next < commands.size() || running > 0) {
        if (next < commands.size() && running < atOnce) {
            const pid_t child = Spawn(commands[next++]);
            all.ok = all.ok && child != 0;
            running += child != 0 ? 1 : 0;
            continue;
        }
        int status = 0;
        struct rusage usage {};
        if (wait4(-1, &status, 0, &usage) <= 0)
            return Measure();
        --running;
        all.cpuSeconds += usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        all.peakKilobytes = std::max(all.peakKilobytes, usage.ru_maxrss);
        all.ok = all.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    all.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return all;
}

double CpuSecondsOfThisProcess()
{
    struct rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the work in a forked child, which ends with 0 on success and tells that many figures of what it measured
// through a pipe (the first two: its wall and processor seconds); the peak is the child's.
Measure RunChild(std::size_t count, const std::function<bool(std::vector<double>& figures)>& work,
                 std::vector<double>& figures)
{
    figures.assign(count, 0.0);
    const auto size = static_cast<ssize_t>(count * sizeof(double));
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return Measure();
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return Measure();
    if (child == 0) {
        close(pipeEnds[0]);
        bool ok = false;
        try {
            ok = work(figures);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        ok = ok && figures.size() == count && write(pipeEnds[1], figures.data(), count * sizeof(double)) == size;
        _exit(ok ? 0 : 1);
    }
    close(pipeEnds[1]);
    const bool told = read(pipeEnds[0], figures.data(), count * sizeof(double)) == size;
    close(pipeEnds[0]);
    Measure measure = Wait(child, start);
    measure.ok = measure.ok && told;
    measure.seconds = figures[0];
    measure.cpuSeconds = figures[1];
    return measure;
}

Measure RunChild(const std::function<bool(double& seconds, double& cpuSeconds)>& work)
{
    std::vector<double> times;
    return RunChild(2, [&work](std::vector<double>& figures) { return work(figures[0], figures[1]); }, times);
}

// This process's resident memory now, in megabytes.
double ResidentMegabytes()
{
    long pages = 0;
    long resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Keeps the fastest run's times and the highest peak; a failed run fails the figure.
void Keep(Measure& best, const Measure& measure)
{
    if (!measure.ok) {
        best.ok = false;
        best.seconds = -1;
        return;
    }
    if (best.seconds == 0 || measure.seconds < best.seconds) {
        best.seconds = measure.seconds;
        best.cpuSeconds = measure.cpuSeconds;
    }
    best.peakKilobytes = std::max(best.peakKilobytes, measure.peakKilobytes);
}

// Runs ours and the reference in turn, so that a change of the machine's load falls on both alike.
void Compare(int runs, const std::vector<std::function<Measure()>>& commands, std::vector<Measure>& best)
{
    best.assign(commands.size(), Measure());
    for (Measure& measure : best)
        measure.ok = true;
    const auto allOk = [&best] {
        return std::all_of(best.begin(), best.end(), [](const Measure& measure) { return measure.ok; });
    };
    for (int i = 0; i < runs && allOk(); ++i) {
        for (std::size_t c = 0; c < commands.size(); ++c)
            Keep(best[c], commands[c]());
    }
}

boost::intrusive_ptr<const Conf::IPreset> LoadPreset(const std::string& id)
{
    Core::Property file;
    Core::PropertySerializer::Deserialize(file, Core::DataInputFile::Create(REELFORGE_SHIPPED_PRESETS));
    for (std::size_t i = 0; i < file.Count(); ++i) {
        boost::intrusive_ptr<const Conf::IPreset> preset = Conf::Preset::Create(file[i]);
        if (preset->GetId() == id)
            return preset;
    }
    return nullptr;
}

// Waits for the analysis of the items and for the end of the run.
class RunWaiter : public Testing::SilentModelEvents {
public:
    explicit RunWaiter(TranscoderModel& model) : m_model(model) { m_model.RegisterEventHandler(this); }
    ~RunWaiter() override { m_model.UnregisterEventHandler(this); }

    void OnItemChanged(const std::string&) override { Notify([] {}); }
    void OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>&) override
    {
        Notify([&] {
            m_ended = true;
            m_success = isSuccess;
        });
    }

    bool WaitForAnalysis(const std::vector<std::string>& uids)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::minutes(5), [&] {
            return std::all_of(uids.begin(), uids.end(), [&](const std::string& uid) {
                return m_model.GetItem(uid).GetStatus() == ITranscoderDataItemInfo::STATUS_READY;
            });
        });
    }
    // Waits for the end of the run started last.
    bool WaitForEnd()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const bool ended = m_changed.wait_for(lock, std::chrono::minutes(30), [&] { return m_ended; });
        m_ended = false;
        return ended && m_success;
    }

private:
    void Notify(const std::function<void()>& change)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            change();
        }
        m_changed.notify_all();
    }

    TranscoderModel& m_model;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_ended = false;
    bool m_success = false;
};

// Converts the files through the Transcoder into the folder, with the settings as the program's defaults and
// overwriting on, each cut from its start to cutEnd (avTimeNone: whole), the whole list that many times over, with
// afterPass called after each pass; the times are the runs', from the first Start to the last one's end.
bool ConvertList(const std::vector<std::string>& inputs, const std::string& folder, bool lossless, double& seconds,
                 double& cpuSeconds, avTime cutEnd = avTimeNone, int passes = 1,
                 const std::function<void()>& afterPass = std::function<void()>())
{
    Testing::MemorySettingsManager settings;
    settings.SetBool(Settings::enableMultiCoreSupport, true);
    settings.SetBool(Settings::overWriteExistingFiles, true);
    Transcoder transcoder(settings, {0, 0, 0, 0});
    transcoder.SetMediaInfoExtractionQueue(Frontdoor::MediaInfoExtractorQueue::Create(
        Frontdoor::CreateMediaInfoExtractor(Frontdoor::IMediaInfoExtractor::EXTRACTOR_REMOTE)));
    TranscoderModel& model = transcoder.GetModel();
    RunWaiter waiter(model);
    model.SetLosslessConversionEnabled(lossless);
    const std::vector<std::string> uids = model.AddListItems(inputs, folder, LoadPreset(kPreset), {}, {});
    if (!waiter.WaitForAnalysis(uids)) {
        std::fprintf(stderr, "The clips were not analysed\n");
        return false;
    }
    if (cutEnd != avTimeNone) {
        for (const std::string& uid : uids)
            model.AddGlobalEffectForItem(uid, Testing::CutEntry(0, cutEnd));
    }
    const double cpuBefore = CpuSecondsOfThisProcess();
    const auto start = std::chrono::steady_clock::now();
    bool ok = true;
    for (int pass = 0; pass < passes && ok; ++pass) {
        // The last run's thread ends a moment after its report.
        while (!transcoder.ReadyToStart())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        transcoder.Start();
        ok = waiter.WaitForEnd();
        if (afterPass)
            afterPass();
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds = CpuSecondsOfThisProcess() - cpuBefore;
    return ok;
}

std::vector<std::string> Ffmpeg(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

unsigned int Cores()
{
    return std::max(1u, std::thread::hardware_concurrency());
}

double Utilisation(const Measure& measure)
{
    return measure.seconds > 0 ? measure.cpuSeconds / (measure.seconds * Cores()) : 0.0;
}

// Ours against a reference: wall times and speed, processor time and utilisation, peak memory (ours divided by
// perItemDivisor) and its ratio.
void PrintRow(const char* what, const Measure& ours, const Measure& reference, long perItemDivisor = 1)
{
    const double oursPeak = static_cast<double>(ours.peakKilobytes) / static_cast<double>(perItemDivisor);
    std::printf("%-36s %8.2f s %8.2f s %7.2fx   %7.1f s %4.0f%% %7.1f s %4.0f%%   %8.1f MB %8.1f MB %6.2fx\n", what,
                ours.seconds, reference.seconds, ours.seconds > 0 ? reference.seconds / ours.seconds : 0.0,
                ours.cpuSeconds, 100.0 * Utilisation(ours), reference.cpuSeconds, 100.0 * Utilisation(reference),
                oursPeak / 1024.0, reference.peakKilobytes / 1024.0,
                reference.peakKilobytes > 0 ? oursPeak / static_cast<double>(reference.peakKilobytes) : 0.0);
}

// The program of that name in a folder of the PATH; empty when there is none.
std::string FindOnPath(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

std::vector<std::string> FfmpegX264(const std::string& input, const char* bitrate, const std::string& output)
{
    return Ffmpeg({"-i", input, "-map", "0", "-c:v", "libx264", "-b:v", bitrate, "-pix_fmt", "yuv420p", "-c:a", "aac",
                   "-b:a", kAudioBitrate, output});
}

} // namespace

int main()
{
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("reelforge-conversion-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    const std::string input = (folder / "input.mp4").string();
    const std::string oursFolder = (folder / "ours").string();
    const std::string reference = (folder / "reference.mp4").string();

    const auto makeClip = [](const std::string& size, int seconds, const std::string& path,
                             const std::string& x264Preset = "veryfast") {
        const std::string duration = std::to_string(seconds);
        return RunCommand(Ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=" + size + ":rate=25:duration=" + duration,
                                  "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + duration,
                                  "-c:v", "libx264", "-preset", x264Preset, "-pix_fmt", "yuv420p", "-c:a", "aac",
                                  "-b:a", "160k", "-shortest", path}))
            .ok;
    };
    std::vector<std::string> clips;
    const std::string longClip = (folder / "long.mp4").string();
    const std::string rawLongClip = (folder / "long.h264").string();
    bool made = makeClip("1920x1080", 20, input) && makeClip("1920x1080", kLongClipSeconds, longClip, "ultrafast") &&
                RunCommand(Ffmpeg({"-i", longClip, "-map", "0:v", "-c", "copy", "-bsf:v", "h264_mp4toannexb",
                                   rawLongClip}))
                    .ok;
    for (int i = 0; i < kListItems && made; ++i) {
        clips.push_back((folder / ("clip" + std::to_string(i) + ".mp4")).string());
        made = makeClip("1280x720", 10, clips.back());
    }
    std::vector<std::string> shortClips;
    for (int i = 0; i < kPassItems && made; ++i) {
        shortClips.push_back((folder / ("short" + std::to_string(i) + ".mp4")).string());
        made = makeClip("320x240", 2, shortClips.back(), "ultrafast");
    }
    if (!made) {
        std::fprintf(stderr, "Cannot make the input clips with the ffmpeg command\n");
        return 1;
    }
    std::vector<std::vector<std::string>> references;
    for (int i = 0; i < kListItems; ++i)
        references.push_back(
            FfmpegX264(clips[static_cast<std::size_t>(i)], kVideoBitrate720,
                       (folder / ("reference" + std::to_string(i) + ".mp4")).string()));
    const std::size_t listAtOnce = ConcurrencyRule::ForItem(1280LL * 720, kListItems, Cores()).itemsAtOnce;
    std::printf("%u cores. Preset %s through the Transcoder; ffmpeg -c:v libx264 -b:v (%s at 1080p, %s at 720p) -c:a "
                "aac -b:a %s\n",
                Cores(), kPreset, kVideoBitrate, kVideoBitrate720, kAudioBitrate);
    std::printf("Single: 20 s 1920x1080 25 fps H.264/AAC, best of %d runs. List: %d clips of 10 s 1280x720 25 fps, "
                "best of %d runs; the Transcoder converts %zu at once\n",
                kRuns, kListItems, kListRuns, listAtOnce);

    std::vector<Measure> single, copy, list, trim, rawTrim;
    Compare(kRuns,
            {[&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList({input}, oursFolder, false, seconds, cpu);
                 });
             },
             [&] { return RunCommand(FfmpegX264(input, kVideoBitrate, reference)); }},
            single);
    Compare(kRuns,
            {[&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList({input}, oursFolder, true, seconds, cpu);
                 });
             },
             [&] { return RunCommand(Ffmpeg({"-i", input, "-map", "0", "-c", "copy", reference})); }},
            copy);
    Compare(kListRuns,
            {[&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList(clips, oursFolder, false, seconds, cpu);
                 });
             },
             [&] { return RunCommands(references, 1); }, [&] { return RunCommands(references, kReferencesAtOnce); }},
            list);
    Compare(kTrimRuns,
            {[&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList({longClip}, oursFolder, false, seconds, cpu, kTrimEnd);
                 });
             },
             [&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList({longClip}, oursFolder, false, seconds, cpu);
                 });
             }},
            trim);
    Compare(kTrimRuns,
            {[&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList({rawLongClip}, oursFolder, false, seconds, cpu, kTrimEnd);
                 });
             },
             [&] {
                 return RunChild([&](double& seconds, double& cpu) {
                     return ConvertList({rawLongClip}, oursFolder, false, seconds, cpu);
                 });
             }},
            rawTrim);
    // The wall and processor seconds of the passes, then the resident memory after each.
    std::vector<double> passFigures;
    const Measure passes = RunChild(
        2 + kPasses,
        [&](std::vector<double>& figures) {
            std::vector<double> resident;
            const bool ok = ConvertList(shortClips, oursFolder, false, figures[0], figures[1], avTimeNone, kPasses,
                                        [&resident] { resident.push_back(ResidentMegabytes()); });
            std::copy(resident.begin(), resident.end(), figures.begin() + 2);
            return ok && resident.size() == static_cast<std::size_t>(kPasses);
        },
        passFigures);
    int failed = passes.ok ? 0 : 1;
    for (const std::vector<Measure>* measures : {&single, &copy, &list, &trim, &rawTrim}) {
        for (const Measure& measure : *measures)
            failed += measure.ok ? 0 : 1;
    }

    std::printf("%-36s %10s %10s %8s   %14s %14s   %11s %11s %7s\n", "", "ours", "reference", "speed", "ours cpu",
                "reference cpu", "ours peak", "ref. peak", "memory");
    PrintRow("1080p MP4 H.264/AAC vs ffmpeg", single[0], single[1]);
    PrintRow("1080p lossless copy vs ffmpeg -c copy", copy[0], copy[1]);
    PrintRow("6x720p list vs ffmpeg one by one", list[0], list[1], static_cast<long>(listAtOnce));
    PrintRow("6x720p list vs ffmpeg 3 at a time", list[0], list[2], static_cast<long>(listAtOnce));
    std::printf("(list peak: the Transcoder's peak / %zu items at once, against one ffmpeg command's)\n", listAtOnce);
    PrintRow("2 s trim of 90 s 1080p vs its whole", trim[0], trim[1]);
    std::printf("(trim: %d run each of the trim and of the whole %d s clip through the Transcoder; trim / whole: time "
                "%.3f, peak memory %.2f)\n",
                kTrimRuns, kLongClipSeconds, trim[1].seconds > 0 ? trim[0].seconds / trim[1].seconds : 0.0,
                trim[1].peakKilobytes > 0 ? static_cast<double>(trim[0].peakKilobytes) / trim[1].peakKilobytes : 0.0);
    PrintRow("2 s trim of 90 s raw H.264 vs whole", rawTrim[0], rawTrim[1]);
    std::printf("(raw trim: the same clip's video as an elementary stream without times; trim / whole: time %.3f, "
                "peak memory %.2f)\n",
                rawTrim[1].seconds > 0 ? rawTrim[0].seconds / rawTrim[1].seconds : 0.0,
                rawTrim[1].peakKilobytes > 0
                    ? static_cast<double>(rawTrim[0].peakKilobytes) / rawTrim[1].peakKilobytes
                    : 0.0);
    std::printf("%d passes of %d clips of 2 s 320x240 in one Transcoder: %.1f s; resident memory after each pass:",
                kPasses, kPassItems, passFigures[0]);
    for (int pass = 0; pass < kPasses; ++pass)
        std::printf(" %.1f MB", passFigures[static_cast<std::size_t>(2 + pass)]);
    std::printf("; growth per pass after the first:");
    for (int pass = 1; pass < kPasses; ++pass) {
        const double before = passFigures[static_cast<std::size_t>(1 + pass)];
        std::printf(" %+.1f%%", before > 0 ? 100.0 * (passFigures[static_cast<std::size_t>(2 + pass)] - before) / before
                                           : 0.0);
    }
    std::printf("\n");

    const std::string handBrake = FindOnPath("HandBrakeCLI");
    if (handBrake.empty()) {
        std::printf("HandBrakeCLI: not on the PATH, skipped\n");
    } else {
        const std::string kilobits = std::to_string(std::atoll(kVideoBitrate) / 1000);
        std::vector<Measure> second;
        Compare(kRuns,
                {[&] {
                     return RunChild([&](double& seconds, double& cpu) {
                         return ConvertList({input}, oursFolder, false, seconds, cpu);
                     });
                 },
                 [&] {
                     return RunCommand({handBrake, "-i", input, "-o", reference, "-e", "x264", "-b", kilobits,
                                        "--width", "1920", "--height", "1080", "-E", "av_aac", "-B", "160"});
                 }},
                second);
        PrintRow("1080p MP4 H.264/AAC vs HandBrakeCLI", second[0], second[1]);
        failed += second[0].ok && second[1].ok ? 0 : 1;
    }
    std::printf("goals: 1080p speed >= 1.0, copy speed >= 0.9, list speed vs one by one >= 1.6, memory <= 1.2; trim "
                "time <= 0.2 of the whole's (speed >= 5), trim memory <= 1.0 (raw too); each pass after the first "
                "adds <= 5%% resident memory\n");
    if (failed)
        std::printf("%d of the figures failed\n", failed);

    boost::system::error_code ignored;
    boost::filesystem::remove_all(folder, ignored);
    return failed ? 1 : 0;
}
