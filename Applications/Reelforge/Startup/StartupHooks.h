#pragma once

#include <string>

#include <boost/function.hpp>

class MainForm;
class QMessageBox;

// Seams for the tests that run the whole start-up and shutdown. A default-built one is the program's behaviour.
struct StartupHooks {
    // When not empty, the folder that stands for <executable folder>/../share/reelforge for the whole process.
    std::string resourcesRoot;
    // When set, answers every modal message box of the run: called from a zero-timer with the box, which it reads
    // and closes.
    boost::function<void(QMessageBox&)> alertAnswerer;
    // Quits the event loop with a zero-timer right after the main window's first show.
    bool quitAfterFirstShow = false;
    // When set, called with the main window from a zero-timer right after its first show (before that quit), once
    // the event loop has run what the start-up left queued.
    boost::function<void(MainForm&)> windowShown;
};
