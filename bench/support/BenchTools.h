#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Sdk/Pipeworks/IDataVideo.h"

namespace Ordane {
namespace Bench {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration);

// User and system time this process has used so far.
double CpuSeconds();
// User and system time of the tools this process ran to their end so far (RunTool).
double ChildCpuSeconds();

// Runs the tool (found on PATH) to its end with no input; its output and errors go into the log file when one is
// named, else where the benchmark's go. True when it ran and exited with 0.
bool RunTool(const std::vector<std::string>& arguments, const std::string& log = std::string());

// Generates a 1920x1080 H.264/AAC MP4 of the test pattern and a 440 Hz tone at the rate, for the seconds, with
// B-frames and the index first, as a player meets it; ffmpeg's messages go to the log. True when it was made.
bool MakeTestClip(int rate, int seconds, const std::string& path, const std::string& log = std::string());

// A mid-grey I420 frame of that size (even numbers): what a renderer does with a frame does not depend on the
// picture.
boost::intrusive_ptr<Proc::IDataVideo> GreyFrame(int width, int height);

} // namespace Bench
} // namespace Ordane
