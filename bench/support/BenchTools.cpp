/*
 * Shared helpers for the benchmarks: durations in seconds, CPU time read with getrusage, tools run
 * with posix_spawnp, and a test clip and a grey frame as input. RunTool waits for its child, and
 * the kernel adds a child's usage to RUSAGE_CHILDREN only once it has been waited for, so the
 * difference of ChildCpuSeconds before and after a call is that tool's cost. MakeTestClip goes
 * through RunTool, so the encoding counts there too, not in CpuSeconds.
 */
#include "bench/support/BenchTools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "Sdk/Pipeworks/MediaDataVideo.h"

extern char** environ;

namespace Ordane {
namespace Bench {

double Seconds(Clock::duration duration)
{
    return std::chrono::duration<double>(duration).count();
}

namespace {

double UsedSeconds(int who)
{
    struct rusage usage {};
    getrusage(who, &usage);
    // Whole seconds and microseconds come apart: 1 s + 300000 us of user and 2 s + 400000 us of
    // system time give 3.7.
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

double CpuSeconds()
{
    return UsedSeconds(RUSAGE_SELF);
}

double ChildCpuSeconds()
{
    return UsedSeconds(RUSAGE_CHILDREN);
}

bool RunTool(const std::vector<std::string>& arguments, const std::string& log)
{
    std::vector<char*> argv;
    // The pointers borrow the strings of arguments, which outlive the spawn; the cast only suits
    // the char* signature.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (!log.empty()) {
        posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Duplicating descriptor 1 gives both streams one file offset, so they do not overwrite
        // each other. Actions run in the order added, so the log must be opened first.
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
    }
    pid_t child = 0;
    const bool started = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!started)
        return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        // A signal may interrupt the wait while the child still runs; only then is it repeated.
        if (errno != EINTR)
            return false;
    }
    // A tool ended by a signal has no exit code and counts as failed.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool MakeTestClip(int rate, int seconds, const std::string& path, const std::string& log)
{
    const std::string duration = std::to_string(seconds);
    return RunTool({"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                    "testsrc2=size=1920x1080:rate=" + std::to_string(rate) + ":duration=" + duration, "-f", "lavfi",
                    "-i", "sine=frequency=440:sample_rate=48000:duration=" + duration, "-c:v", "libx264", "-preset",
                    "ultrafast", "-bf", "2", "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", "128k", "-movflags",
                    "+faststart", path},
                   log);
}

boost::intrusive_ptr<Proc::IDataVideo> GreyFrame(int width, int height)
{
    const std::vector<std::uint8_t> luma(static_cast<std::size_t>(width) * height, 128);
    // Each chroma plane has half the width and half the height: 2073600 luma bytes at 1920x1080 go
    // with 518400. U and V are equal, so one buffer serves both.
    const std::vector<std::uint8_t> chroma(luma.size() / 4, 128);
    const std::uint8_t* const planes[4] = {luma.data(), chroma.data(), chroma.data(), nullptr};
    const int strides[4] = {width, width / 2, width / 2, 0};
    return Proc::MediaDataVideo::CreateFromPlanes(AV_PIX_FMT_YUV420P, width, height, 1, 1, planes, strides, 0, 40000);
}

} // namespace Bench
} // namespace Ordane
