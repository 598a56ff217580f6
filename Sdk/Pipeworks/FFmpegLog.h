#pragma once

// FFmpeg writes its messages to stderr by default; this library hands them to the program's log (glog) instead, at
// the matching severity, from the first FFmpeg call on. Before the program has started its log (a helper process
// that reports through its stderr) the lines go to stderr as FFmpeg writes them.

namespace Ordane {
namespace Proc {

// While one lives on a thread, FFmpeg's errors on that thread belong to a probe that may well fail (a missing GPU
// driver): they are logged at INFO.
class ExpectedFFmpegFailures {
public:
    ExpectedFFmpegFailures();
    ~ExpectedFFmpegFailures();
    ExpectedFFmpegFailures(const ExpectedFFmpegFailures&) = delete;
    ExpectedFFmpegFailures& operator=(const ExpectedFFmpegFailures&) = delete;
};

} // namespace Proc
} // namespace Ordane
