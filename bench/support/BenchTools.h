#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Ordane {
namespace Bench {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration);

// User and system time this process has used so far.
double CpuSeconds();

// Runs the tool (found on PATH) to its end with no input; its output and errors go into the log file when one is
// named, else where the benchmark's go. True when it ran and exited with 0.
bool RunTool(const std::vector<std::string>& arguments, const std::string& log = std::string());

} // namespace Bench
} // namespace Ordane
