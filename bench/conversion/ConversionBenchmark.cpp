// Converts one generated 20 s 1920x1080 25 fps H.264/AAC clip with the shipped MP4 H.264/AAC preset and in the
// lossless (stream copy) mode, each in a child process of its own, and runs the ffmpeg command with the same
// encoder settings (and with "-c copy") the same way, the two in turn. Prints the best wall time of a few runs of
// each, the speed ratio to ffmpeg, the processor time of that run, and the peak resident memory (ru_maxrss of the
// child) against ffmpeg's.

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "Sdk/Dialset/Preset.h"
#include "Sdk/Io/DataInputFile.h"
#include "Sdk/Keystone/PropertySerializer.h"
#include "Sdk/Pipeworks/ConversionRequest.h"
#include "Sdk/Pipeworks/LosslessCopy.h"
#include "Sdk/Pipeworks/MediaConverter.h"

extern char** environ;

using namespace Ordane;

namespace {

const int kRuns = 4;
const char* const kPreset = "mp4_h264_aac";
// What the preset's encoders are given for this clip: its automatic video bitrate (8 Mbit/s at 1080p30, scaled to
// 25 fps), its audio bitrate, libx264's and FFmpeg AAC's defaults otherwise, codec threads on all cores.
const char* const kVideoBitrate = "6666666";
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

Measure RunCommand(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return Measure();
    return Wait(child, start);
}

// Runs the work in a forked child, which ends with 0 on success.
Measure RunChild(const std::function<bool()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        return Measure();
    if (child == 0) {
        bool ok = false;
        try {
            ok = work();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
        }
        _exit(ok ? 0 : 1);
    }
    return Wait(child, start);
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
void Compare(const std::function<Measure()>& ours, const std::function<Measure()>& reference, Measure& bestOurs,
             Measure& bestReference)
{
    bestOurs.ok = bestReference.ok = true;
    for (int i = 0; i < kRuns && bestOurs.ok && bestReference.ok; ++i) {
        Keep(bestOurs, ours());
        Keep(bestReference, reference());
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

bool Convert(const std::string& input, const std::string& output, bool lossless)
{
    Proc::ConversionRequest request;
    request.preset = LoadPreset(kPreset);
    Proc::ConversionStream video;
    video.sourceFiles = {input};
    video.streamIndex = 0;
    Proc::ConversionStream audio = video;
    audio.streamIndex = 1;
    request.videoStreams = {video};
    request.audioStreams = {audio};
    request.outputPath = output;
    if (lossless && !Proc::LosslessCopy::Apply(request)) {
        std::fprintf(stderr, "The clip cannot be copied losslessly\n");
        return false;
    }
    const std::atomic<bool> stop(false);
    Proc::MediaConverter(request).Run(Proc::MediaConverter::ProgressCallback(), stop);
    return true;
}

std::vector<std::string> Ffmpeg(const std::vector<std::string>& arguments)
{
    std::vector<std::string> command = {"ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error", "-y"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

void PrintRow(const char* what, const Measure& ours, const Measure& reference)
{
    std::printf("%-28s %9.2f s %9.2f s %8.2fx   %8.1f s %8.1f s   %8.1f MB %8.1f MB %8.2fx\n", what, ours.seconds,
                reference.seconds, ours.seconds > 0 ? reference.seconds / ours.seconds : 0.0, ours.cpuSeconds,
                reference.cpuSeconds, ours.peakKilobytes / 1024.0,
                reference.peakKilobytes / 1024.0,
                reference.peakKilobytes > 0 ? static_cast<double>(ours.peakKilobytes) / reference.peakKilobytes
                                            : 0.0);
}

} // namespace

int main()
{
    const boost::filesystem::path folder =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("reelforge-conversion-%%%%%%%%");
    boost::filesystem::create_directories(folder);
    const std::string input = (folder / "input.mp4").string();
    const std::string ours = (folder / "ours.mp4").string();
    const std::string reference = (folder / "reference.mp4").string();

    const Measure made = RunCommand(Ffmpeg({"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=20", "-f",
                                            "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=20", "-c:v",
                                            "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                                            "-b:a", "160k", "-shortest", input}));
    if (!made.ok) {
        std::fprintf(stderr, "Cannot make the input clip with the ffmpeg command\n");
        return 1;
    }
    std::printf("Input: 20 s 1920x1080 25 fps H.264/AAC; best of %d runs; preset %s; ffmpeg -c:v libx264 -b:v %s "
                "-c:a aac -b:a %s\n",
                kRuns, kPreset, kVideoBitrate, kAudioBitrate);

    Measure converted, encoded, copied, streamCopied;
    Compare([&] { return RunChild([&] { return Convert(input, ours, false); }); },
            [&] {
                return RunCommand(Ffmpeg({"-i", input, "-map", "0", "-c:v", "libx264", "-b:v", kVideoBitrate,
                                          "-pix_fmt", "yuv420p", "-c:a", "aac", "-b:a", kAudioBitrate, reference}));
            },
            converted, encoded);
    Compare([&] { return RunChild([&] { return Convert(input, ours, true); }); },
            [&] { return RunCommand(Ffmpeg({"-i", input, "-map", "0", "-c", "copy", reference})); }, copied,
            streamCopied);
    int failed = 0;
    for (const Measure* measure : {&converted, &encoded, &copied, &streamCopied})
        failed += measure->ok ? 0 : 1;

    std::printf("%-28s %11s %11s %9s   %10s %10s   %11s %11s %9s\n", "", "ours", "ffmpeg", "speed", "ours cpu",
                "ffmpeg cpu", "ours peak", "ffmpeg peak", "memory");
    PrintRow("MP4 H.264/AAC conversion", converted, encoded);
    PrintRow("lossless copy", copied, streamCopied);
    std::printf("goals: conversion speed >= 1.0, copy speed >= 0.9, memory <= 1.2\n");
    if (failed)
        std::printf("%d of the runs failed\n", failed);

    boost::system::error_code ignored;
    boost::filesystem::remove_all(folder, ignored);
    return failed ? 1 : 0;
}
