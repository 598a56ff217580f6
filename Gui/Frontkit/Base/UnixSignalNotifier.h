#pragma once

#include <signal.h>
#include <memory>
#include <vector>

#include <QObject>

class QSocketNotifier;

namespace Ordane {
namespace Gui {

// Turns Unix signals into a Qt signal on the thread that constructed the notifier (the GUI thread). While it lives,
// the signals it was given have a handler that only writes the signal's number into a socket pair; the pair's
// reading end wakes that thread's event loop, which emits Received once per signal caught, in the order caught, never
// inside the handler. Construction takes the signals over from their previous dispositions, destruction hands them
// back. Signals caught while so many are unread that the pair is full are dropped.
//
// Threads: a signal may arrive on any thread. Construct and destroy on the owning thread; at most one notifier
// lives in a process, as the handler knows one socket pair.
class UnixSignalNotifier : public QObject {
    Q_OBJECT

public:
    // Throws std::logic_error when another notifier lives, or Ordane::Exception when the pair cannot be made or a
    // handler cannot be installed (the signals taken over so far are handed back).
    explicit UnixSignalNotifier(const std::vector<int>& signalNumbers);
    ~UnixSignalNotifier() override;
    UnixSignalNotifier(const UnixSignalNotifier&) = delete;
    UnixSignalNotifier& operator=(const UnixSignalNotifier&) = delete;

signals:
    void Received(int signalNumber);

private slots:
    void OnReadable();

private:
    // Hands the signals taken over back to their previous dispositions, the last taken first.
    void RestoreDispositions();
    void CloseSockets();

    struct TakenSignal {
        int number;
        struct sigaction previous;
    };
    std::vector<TakenSignal> m_taken;
    // The handler's end and the owning thread's end of the pair.
    int m_writeEnd = -1;
    int m_readEnd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace Gui
} // namespace Ordane
