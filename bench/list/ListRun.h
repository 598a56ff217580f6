#pragma once

#include <string>
#include <vector>

// What one run of the program in this process measured; times in seconds from the process's start.
struct ListRunFigures {
    double shown = 0;
    double added = 0;
    double analysed = 0;
    // Resident memory in bytes: the process's peak, at rest after the analysis, after Remove All.
    double peakBytes = 0;
    double restBytes = 0;
    double removedBytes = 0;
    // The longest pauses of the GUI thread's event loop, in seconds.
    double addPause = 0;
    double analysisPause = 0;
    int rows = 0;
    int analysedRows = 0;

    // One line of "name=value" pairs, and back.
    std::string Format() const;
    static ListRunFigures Parse(const std::string& line);
};

// Runs the real program (its start-up, window and Mediator) in this process with the files on its command line, as
// a user starts it; the list scrolls while it fills. Returns once every row is analysed and then removed with
// Remove All. startedNs: the process's start on CLOCK_MONOTONIC.
ListRunFigures RunListInProcess(const std::string& program, const std::vector<std::string>& files,
                                long long startedNs);

// Now on CLOCK_MONOTONIC, in nanoseconds.
long long MonotonicNs();
