#pragma once

#include <string>
#include <vector>

// What one run of the program in this process measured; times in seconds from the process's start.
struct ListRunFigures {
    double shown = 0;
    // Every row in the view and a widget for each row on screen.
    double listed = 0;
    // No item analysing any more, from the items' statuses alone.
    double analysed = 0;
    // Seconds the wheel took from the top of the list to its end, in steps of one notch.
    double scrolled = 0;
    int scrollSteps = 0;
    // Resident memory in bytes: the process's peak, at rest after the analysis, after Remove All.
    double peakBytes = 0;
    double restBytes = 0;
    double removedBytes = 0;
    // The longest pauses of the GUI thread's event loop, in seconds: until every row is listed, then until every
    // row is analysed, while the wheel scrolls, and while Remove All takes the rows.
    double addPause = 0;
    double analysisPause = 0;
    double scrollPause = 0;
    double removePause = 0;
    int rows = 0;
    int analysedRows = 0;

    // One line of "name=value" pairs, and back.
    std::string Format() const;
    static ListRunFigures Parse(const std::string& line);
};

// Runs the real program (its start-up, window and Mediator) in this process with the files on its command line, as
// a user starts it; the list scrolls a page at a time while it fills. Once every row is listed and analysed, the
// wheel scrolls it from top to bottom; then Remove All takes every row, and this returns. startedNs: the process's
// start on CLOCK_MONOTONIC.
ListRunFigures RunListInProcess(const std::string& program, const std::vector<std::string>& files,
                                long long startedNs);

// Now on CLOCK_MONOTONIC, in nanoseconds.
long long MonotonicNs();
