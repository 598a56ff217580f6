// The list with many small files, as a user gives them on the command line: the program's window and Mediator run
// in a child process of this one (under Xvfb or offscreen), once with 20 files and once with COUNT (default 1,000):
// time to the first shown window, until every row is listed and until every row is analysed, rows per second, peak
// memory, memory at rest and after Remove All, memory per row (the difference of the two runs), the wheel's way from
// the top of the list to its end, and the longest pause of the GUI thread's event loop while the rows are added,
// analysed, scrolled and removed. In the same run, "ffprobe" over the same files one after another and with one
// process per core ("xargs -P"), with the ratios; the aims are printed beside their figures. Last, the Reelforge
// program's own start to its mapped window, the median of five, when an X display is there.
//
// Usage: ListBenchmark [COUNT]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <xcb/xcb.h>

#include "Sdk/Frontdoor/ProbeConcurrencyRule.h"
#include "Sdk/Frontdoor/ProbeProcess.h"
#include "bench/list/ListRun.h"

extern char** environ;

using Ordane::Frontdoor::CancelToken;
using Ordane::Frontdoor::ProbeProcess;

namespace {

const char* const kRunMode = "--run";
const int kSmallCount = 20;
const int kStarts = 5;
// Seconds a start may take before it counts as failed.
const double kStartPatience = 60;
const std::chrono::minutes kGenerous(10);
const double kMiB = 1024.0 * 1024.0;

// The three kinds of clip, one second of 160x120 each: ffmpeg's arguments after its input options.
const struct {
    const char* name;
    std::vector<std::string> arguments;
} kKinds[] = {
    {"clip.mp4",
     {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i", "sine=duration=1",
      "-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest"}},
    {"clip.mp3",
     {"-f", "lavfi", "-i", "sine=duration=1", "-f", "lavfi", "-i", "testsrc=size=160x120:duration=1", "-map", "0",
      "-map", "1", "-frames:v", "1", "-c:a", "libmp3lame", "-c:v", "mjpeg", "-disposition:v", "attached_pic",
      "-id3v2_version", "3"}},
    {"clip.mkv",
     {"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=1", "-f", "lavfi", "-i", "sine=duration=1",
      "-f", "lavfi", "-i", "sine=frequency=880:duration=1", "-map", "0", "-map", "1", "-map", "2", "-c:v",
      "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest"}},
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The program on the PATH, or empty.
std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/bin";
    for (std::size_t start = 0; start <= folders.size();) {
        const std::size_t end = std::min(folders.find(':', start), folders.size());
        const std::string candidate = folders.substr(start, end - start) + "/" + program;
        if (end > start && ::access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return "";
}

bool Succeeded(const ProbeProcess::Result& run)
{
    return run.ending == ProbeProcess::ENDED_EXITED && run.code == 0;
}

// count clips in folder, made once and kept for the next runs: the three kinds in turn, each file its own copy.
std::vector<std::string> MakeClips(const std::string& ffmpeg, const boost::filesystem::path& folder, int count)
{
    boost::filesystem::create_directories(folder / "kinds");
    const CancelToken never;
    std::vector<std::string> files;
    for (int index = 0; index < count; ++index) {
        const auto& kind = kKinds[index % std::size(kKinds)];
        const boost::filesystem::path source = folder / "kinds" / kind.name;
        if (!boost::filesystem::exists(source)) {
            std::vector<std::string> arguments = {"-v", "error", "-y"};
            arguments.insert(arguments.end(), kind.arguments.begin(), kind.arguments.end());
            arguments.push_back(source.string());
            const ProbeProcess::Result made =
                ProbeProcess::Run(ffmpeg, arguments, std::chrono::milliseconds(kGenerous), never);
            if (!Succeeded(made))
                throw std::runtime_error("ffmpeg cannot make [" + source.string() + "]: " + made.errorTail);
        }
        char name[32];
        std::snprintf(name, sizeof name, "clip-%04d", index);
        const boost::filesystem::path file = folder / (name + source.extension().string());
        if (!boost::filesystem::exists(file))
            boost::filesystem::copy_file(source, file);
        files.push_back(file.string());
    }
    return files;
}

// The program in a child process, as ListRun measures it, over the first count files.
ListRunFigures RunList(const std::string& self, const std::vector<std::string>& files, int count)
{
    std::vector<std::string> arguments = {kRunMode, std::to_string(MonotonicNs())};
    arguments.insert(arguments.end(), files.begin(), files.begin() + count);
    const ProbeProcess::Result run =
        ProbeProcess::Run(self, arguments, std::chrono::milliseconds(kGenerous), CancelToken());
    const std::size_t line = run.output.rfind("FIGURES ");
    if (!Succeeded(run) || line == std::string::npos)
        throw std::runtime_error("The list run of " + std::to_string(count) + " files failed: " + run.errorTail);
    return ListRunFigures::Parse(run.output.substr(line + 8));
}

// Seconds for ffprobe over every file one after another.
double FfprobeOneByOne(const std::string& ffprobe, const std::vector<std::string>& files)
{
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& file : files) {
        if (!Succeeded(ProbeProcess::Run(ffprobe, {"-v", "quiet", "-show_streams", "-show_format", file},
                                         std::chrono::milliseconds(kGenerous), CancelToken())))
            std::fprintf(stderr, "ffprobe failed on [%s]\n", file.c_str());
    }
    return Seconds(start);
}

// Seconds for "xargs -P processes" running ffprobe over every file.
double FfprobeInParallel(const std::string& ffprobe, const std::vector<std::string>& files,
                         const boost::filesystem::path& folder, unsigned int processes)
{
    const boost::filesystem::path list = folder / "files.txt";
    {
        std::ofstream out(list.string());
        for (const std::string& file : files)
            out << file << '\0';
    }
    const std::string command = "xargs -0 -n 1 -P " + std::to_string(processes) + " " + ffprobe +
                                " -v quiet -show_streams -show_format < '" + list.string() + "' > /dev/null";
    const auto start = std::chrono::steady_clock::now();
    if (!Succeeded(ProbeProcess::Run("/bin/sh", {"-c", command}, std::chrono::milliseconds(kGenerous), CancelToken())))
        std::fprintf(stderr, "xargs with ffprobe failed\n");
    return Seconds(start);
}

// Seconds from starting the program until the X server maps its first top-level window; negative without X.
double StartToMappedWindow(const std::string& program)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return -1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &events);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t pid = 0;
    if (::posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        xcb_disconnect(connection);
        return -1;
    }
    double seconds = -1;
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (seconds < 0 && Seconds(start) < kStartPatience && !xcb_connection_has_error(connection)) {
        xcb_generic_event_t* event = xcb_poll_for_event(connection);
        if (!event) {
            ::poll(&readable, 1, 100);
            continue;
        }
        if ((event->response_type & ~0x80) == XCB_MAP_NOTIFY &&
            !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect)
            seconds = Seconds(start);
        std::free(event);
    }
    xcb_disconnect(connection);
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double LoadAverage()
{
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

void Row(const char* what, const std::string& figure)
{
    std::printf("  %-58s %s\n", what, figure.c_str());
}

std::string Format(const char* format, double value, double other = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, format, value, other);
    return text;
}

// An aim's mark beside its figure.
std::string Aim(bool met, const char* aim)
{
    return std::string(met ? "  (aim " : "  (MISSED aim ") + aim + ")";
}

void PrintList(const ListRunFigures& small, const ListRunFigures& large, int count, double parallel)
{
    const double rows = static_cast<double>(count - kSmallCount);
    const double perRow = (large.peakBytes - small.peakBytes) / rows / kMiB;
    const double longest =
        std::max({large.addPause, large.analysisPause, large.scrollPause, large.removePause}) * 1000;
    Row("first shown window, from process start (20 files / all)", Format("%.2f s / %.2f s", small.shown, large.shown));
    Row("every row listed, from process start", Format("%.2f s", large.listed));
    Row("every row analysed, from process start", Format("%.2f s", large.analysed));
    Row("rows per second (analysed, from process start)", Format("%.1f", count / large.analysed));
    Row("rows analysed without failure", Format("%.0f of %.0f", large.analysedRows, large.rows));
    Row("the wheel from the top to the end of the list",
        Format("%.0f notches in %.2f s", large.scrollSteps, large.scrolled));
    Row("peak resident memory (20 files / all)",
        Format("%.0f MiB / %.0f MiB", small.peakBytes / kMiB, large.peakBytes / kMiB) +
            Aim(large.peakBytes / kMiB <= 400, "<= 400 MiB"));
    Row("resident memory at rest after the analysis (20 files / all)",
        Format("%.0f MiB / %.0f MiB", small.restBytes / kMiB, large.restBytes / kMiB));
    Row("resident memory after Remove All (20 files / all)",
        Format("%.0f MiB / %.0f MiB", small.removedBytes / kMiB, large.removedBytes / kMiB));
    Row("memory per row, at the peak / at rest",
        Format("%.3f MiB / %.3f MiB", perRow, (large.restBytes - small.restBytes) / rows / kMiB) +
            Aim(perRow <= 0.25, "<= 0.25 MiB at the peak"));
    Row("longest event-loop pause adding / analysing / scrolling / removing",
        Format("%.0f ms / %.0f ms", large.addPause * 1000, large.analysisPause * 1000) +
            Format(" / %.0f ms / %.0f ms", large.scrollPause * 1000, large.removePause * 1000) +
            Aim(longest <= 100, "<= 100 ms"));
    Row("ratio, every row listed over xargs -P ffprobe",
        Format("%.2f", large.listed / parallel) + Aim(large.listed <= 1.5 * parallel, "<= 1.5"));
    Row("ratio, every row analysed over xargs -P ffprobe",
        Format("%.2f", large.analysed / parallel) + Aim(large.analysed <= 1.5 * parallel, "<= 1.5"));
}

int Benchmark(const std::string& self, int count)
{
    const std::string ffmpeg = FindOnPath("ffmpeg");
    const std::string ffprobe = FindOnPath("ffprobe");
    const std::string reelforge = boost::filesystem::path(self).parent_path().string() + "/Reelforge";
    if (ffmpeg.empty() || ffprobe.empty()) {
        std::fprintf(stderr, "ffmpeg and ffprobe must be on the PATH\n");
        return 1;
    }
    const boost::filesystem::path folder = REELFORGE_BENCH_MEDIA_DIR;
    const std::vector<std::string> files = MakeClips(ffmpeg, folder, count);
    // A new user's folders for every run.
    const boost::filesystem::path home =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("reelforge-list-%%%%%%%%");
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        const boost::filesystem::path place = home / variable;
        boost::filesystem::create_directories(place);
        ::setenv(variable, place.c_str(), 1);
    }
    const unsigned int cores = std::thread::hardware_concurrency();
    std::printf("%d files of 160x120, one second each (H.264/AAC MP4, MP3 with a cover, MKV with two audio tracks)\n"
                "machine: %u cores, load average %.1f at the start; the program runs %d probes at once\n",
                count, cores, LoadAverage(), Ordane::Frontdoor::ProbeConcurrencyRule::ProbesAtOnceHere());

    const ListRunFigures small = RunList(self, files, kSmallCount);
    const ListRunFigures large = RunList(self, files, count);
    const double oneByOne = FfprobeOneByOne(ffprobe, files);
    const double parallel = FfprobeInParallel(ffprobe, files, folder, cores);
    Row("ffprobe one after another", Format("%.2f s (%.1f files/s)", oneByOne, count / oneByOne));
    Row(("ffprobe with xargs -P " + std::to_string(cores)).c_str(),
        Format("%.2f s (%.1f files/s)", parallel, count / parallel));
    Row("ratio, list's analysis over ffprobe one after another", Format("%.2f", large.analysed / oneByOne));
    PrintList(small, large, count, parallel);

    std::vector<double> starts;
    for (int start = 0; start < kStarts; ++start)
        starts.push_back(StartToMappedWindow(reelforge));
    if (Median(starts) < 0)
        Row("Reelforge, start to its mapped window", "no X display");
    else
        Row("Reelforge, start to its mapped window (median of 5)", Format("%.2f s", Median(starts)));
    std::printf("load average at the end: %.1f\n", LoadAverage());

    boost::system::error_code ignored;
    boost::filesystem::remove_all(home, ignored);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        if (argc >= 3 && std::string(argv[1]) == kRunMode) {
            const ListRunFigures figures =
                RunListInProcess(argv[0], std::vector<std::string>(argv + 3, argv + argc), std::stoll(argv[2]));
            std::printf("FIGURES %s\n", figures.Format().c_str());
            return figures.analysed > 0 ? 0 : 1;
        }
        const int count = argc >= 2 ? std::stoi(argv[1]) : 1000;
        if (count <= kSmallCount) {
            std::fprintf(stderr, "Usage: %s [COUNT above %d]\n", argv[0], kSmallCount);
            return 1;
        }
        return Benchmark(boost::filesystem::canonical("/proc/self/exe").string(), count);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
