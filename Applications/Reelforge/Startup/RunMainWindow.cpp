#include "Applications/Reelforge/Startup/RunMainWindow.h"

#include <signal.h>

#include <cstring>
#include <vector>

#include <glog/logging.h>

#include <QApplication>
#include <QTimer>

#include "Applications/Reelforge/Window/MainForm.h"
#include "Applications/Reelforge/Mediator.h"
#include "Gui/Frontkit/Base/SlotGuard.h"
#include "Gui/Frontkit/Base/UnixSignalNotifier.h"

using Ordane::Gui::UnixSignalNotifier;

namespace {

// What the desktop sends at logout or shutdown, a terminal's Ctrl+C and a terminal that closes: each ends the program
// as a close answered with Yes does.
const std::vector<int> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};
// A program that a signal ended answers the shells' status for it: this plus the signal's number.
const int kSignalStatusBase = 128;

// The first ending signal is kept in endingSignal; each one quits the window and leaves every event loop, a modal
// dialog's included, as a dialog may refuse to close.
void QuitOnEndingSignals(const UnixSignalNotifier& notifier, MainForm& window, int& endingSignal)
{
    QObject::connect(&notifier, &UnixSignalNotifier::Received, &window, [&window, &endingSignal](int number) {
        LOG(INFO) << "Quitting on signal " << number << " (" << ::strsignal(number) << ")";
        if (endingSignal == 0)
            endingSignal = number;
        Ordane::Gui::GuardSlot("The start-up", "quit on a signal", [&window] { window.Quit(); });
        QCoreApplication::exit();
    });
}

} // namespace

int RunMainWindow(const QStringList& files, const StartupHooks& hooks)
{
    // Before the window: until the engine has gone with it, an ending signal stops the run rather than the process.
    const UnixSignalNotifier endingSignals(kEndingSignals);
    int endingSignal = 0;
    MainForm window;
    QuitOnEndingSignals(endingSignals, window, endingSignal);
    int result = 0;
    {
        Mediator mediator(window);
        if (!files.isEmpty())
            window.AddFiles(files);
        // A signal taken while the files were added has ended the program already.
        if (endingSignal == 0) {
            window.show();
            if (hooks.windowShown)
                QTimer::singleShot(0, &window, [&hooks, &window] { hooks.windowShown(window); });
            if (hooks.quitAfterFirstShow)
                QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            result = QApplication::exec();
        }
    }
    return endingSignal == 0 ? result : kSignalStatusBase + endingSignal;
}
