// Analyses the same 200 small media files with the extractor queue (as the program asks: a preview picture each)
// and with "ffprobe -show_streams -show_format" run one after the other, and prints files per second for both and
// their ratio. Both start one process per file; the queue runs a few at once.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include <boost/algorithm/string/split.hpp>
#include <boost/filesystem/operations.hpp>

#include "Sdk/Frontdoor/CreateMediaInfoExtractor.h"
#include "Sdk/Frontdoor/MediaInfoExtractorQueue.h"
#include "Sdk/Frontdoor/ProbeProcess.h"

using namespace Ordane::Frontdoor;
using Ordane::Core::Property;

namespace {

const int kFiles = 200;
// Used in rotation: 200 files from five sources make 40 copies of each.
const char* const kSources[] = {"h264_aac.mp4", "video_only.mkv", "sine.mp3", "multitrack.mkv", "red.mp4"};
// The time limit for the fixture script and for each single ffprobe run.
const std::chrono::minutes kGenerous(5);

// Counts the reports and their failures until all have come.
class Counter : public IMediaInfoExtractorQueueEvent {
public:
    void OnMediaInfoExtracted(const std::string&, const ExtractionResult& result) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_reports;
        m_failures += result.status == ExtractionResult::STATUS_OK ? 0 : 1;
        // Notified with the lock still held, so the waiter cannot return, and its owner destroy
        // the counter, in the middle of this call.
        m_changed.notify_all();
    }

    // The failures once count reports have come.
    int WaitFor(int count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is tested before sleeping, so reports that came earlier count too. There
        // is no time limit: count must not exceed the number of files added.
        m_changed.wait(lock, [this, count] { return m_reports >= count; });
        return m_failures;
    }

private:
    // Guards both counts below.
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_reports = 0;
    int m_failures = 0;
};

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Print(const std::string& what, double seconds, int failures)
{
    // The rate covers all kFiles, failed ones included: 200 files in 8 s print as 25.0 files/s.
    std::printf("%-36s %d files in %6.2f s = %7.1f files/s", what.c_str(), kFiles, seconds, kFiles / seconds);
    // Without failures the format is a bare newline and the extra argument is ignored, as printf
    // allows.
    std::printf(failures ? " (%d failed)\n" : "\n", failures);
}

// Seconds for the queue to analyse every file with that many probes at once.
double RunQueue(const std::vector<std::string>& files, int workers)
{
    Property request("");
    request.SetChildT<long long>(IMediaInfoExtractor::PREVIEW_WIDTH, 85);
    request.SetChildT<long long>(IMediaInfoExtractor::PREVIEW_HEIGHT, 64);
    request.SetChildT<long long>(IMediaInfoExtractor::PREVIEW_PERCENT, 10);
    request.SetChildT<long long>(IMediaInfoExtractor::PREVIEW_LIMIT, 60000);
    // Declared before the queue, so it is destroyed after it; the queue is given only its plain
    // address.
    Counter counter;
    const auto queue =
        MediaInfoExtractorQueue::Create(CreateMediaInfoExtractor(IMediaInfoExtractor::EXTRACTOR_REMOTE), workers);
    // Registered before the first Add, so that no report is missed and WaitFor can reach its
    // count.
    queue->RegisterEventHandler(&counter);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& file : files)
        queue->Add(file, file, request);
    const int failures = counter.WaitFor(kFiles);
    // Taken before unregistering, so the clean-up does not count as analysis time.
    const double seconds = Seconds(start);
    queue->UnregisterEventHandler(&counter);
    Print("queue, " + std::to_string(workers) + (workers == 1 ? " probe at a time:" : " probes at once:"), seconds,
          failures);
    return seconds;
}

// The first folder with an executable match wins, as in a shell. Empty PATH entries are skipped,
// an unset PATH means /usr/bin, and an empty result means not found.
std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::vector<std::string> folders;
    boost::algorithm::split(folders, std::string(path ? path : "/usr/bin"), [](char c) { return c == ':'; });
    for (const std::string& folder : folders) {
        if (!folder.empty() && ::access((folder + "/" + program).c_str(), X_OK) == 0)
            return folder + "/" + program;
    }
    return "";
}

} // namespace

int main()
{
    const CancelToken never;
    const std::string fixtures = REELFORGE_MEDIA_FIXTURES_DIR;
    // Must come first: the copies below are made from the files in this folder.
    const ProbeProcess::Result made =
        ProbeProcess::Run(REELFORGE_FIXTURE_SCRIPT, {fixtures}, std::chrono::milliseconds(kGenerous), never);
    // Both checks are needed: the exit code is looked at only for a process that ended by exiting.
    if (made.ending != ProbeProcess::ENDED_EXITED || made.code != 0) {
        std::fprintf(stderr, "Cannot make the media files in [%s]: %s\n", fixtures.c_str(), made.errorTail.c_str());
        return 1;
    }
    // Looked up before the temporary folder is created, so this early return leaves nothing
    // behind.
    const std::string ffprobe = FindOnPath("ffprobe");
    if (ffprobe.empty()) {
        std::fprintf(stderr, "No ffprobe on the PATH\n");
        return 1;
    }

    // Each percent sign becomes a random hexadecimal digit, which keeps runs at the same time in
    // separate folders.
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("reelforge-analysis-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    std::vector<std::string> files;
    for (int index = 0; index < kFiles; ++index) {
        // Index 7 takes source 7 % 5 = 2, sine.mp3, and becomes file-007.mp3; the copy keeps its
        // source's extension.
        const boost::filesystem::path source = fixtures + "/" + kSources[index % std::size(kSources)];
        char name[32];
        std::snprintf(name, sizeof name, "file-%03d", index);
        files.push_back((folder / (name + source.extension().string())).string());
        boost::filesystem::copy_file(source, files.back());
    }

    std::printf("Analysing %d small files (%zu kinds, 1-2 s each):\n", kFiles, std::size(kSources));
    // Only this run, with the default number of workers, enters the ratio; the single-worker run
    // after it is just printed.
    const double queue = RunQueue(files, MediaInfoExtractorQueue::DEFAULT_WORKER_COUNT);
    RunQueue(files, 1);
    const auto start = std::chrono::steady_clock::now();
    int failures = 0;
    for (const std::string& file : files) {
        const std::vector<std::string> arguments = {"-v", "quiet", "-show_streams", "-show_format", file};
        const ProbeProcess::Result run =
            ProbeProcess::Run(ffprobe, arguments, std::chrono::milliseconds(kGenerous), never);
        // A failed run is counted but its time stays in the total.
        failures += run.ending == ProbeProcess::ENDED_EXITED && run.code == 0 ? 0 : 1;
    }
    const double reference = Seconds(start);
    Print("ffprobe, one after another:", reference, failures);
    // Both handle the same files, so the speed ratio is the times' ratio inverted: 10 s for
    // ffprobe and 4 s for the queue give 2.50, and above 1 the queue is faster.
    std::printf("%-36s %.2f\n", "ratio, queue over ffprobe:", reference / queue);

    // With an error code remove_all does not throw, so a folder that cannot be deleted does not
    // spoil a finished benchmark.
    boost::system::error_code ignored;
    boost::filesystem::remove_all(folder, ignored);
    return 0;
}
