/*
 * Runs a signal notifier against real signals in the test process and checks what it reports, on
 * which thread, and which dispositions it leaves behind. Where signals are raised, Reports gathers
 * the numbers and WaitFor turns the event loop until enough have come. Dispositions belong to the
 * whole process, so a case must leave them as it found them or the next one starts from a wrong
 * state. The code needs a QCoreApplication to exist, because its thread is what counts as the GUI
 * thread.
 */
#include <signal.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>

#include "Gui/Frontkit/Base/UnixSignalNotifier.h"
#include "Sdk/Keystone/Exception.h"

using Ordane::Gui::UnixSignalNotifier;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Generous for a loaded machine; a case that waits this long has failed.
const int kPatienceMs = 10000;

// The notifier's reports, and whether each came on the GUI thread.
struct Reports {
    explicit Reports(UnixSignalNotifier& notifier)
    {
        // Without a context object the lambda runs directly on the emitting thread, so
        // currentThread() shows where the notifier emitted. The lambda keeps this object's
        // address, so a Reports must stay where it was built.
        QObject::connect(&notifier, &UnixSignalNotifier::Received, [this](int number) {
            numbers.push_back(number);
            onGuiThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        });
    }

    bool WaitFor(std::size_t count)
    {
        // qWaitFor handles events while it polls; a plain sleep would never let a queued report
        // arrive. It returns once count is reached, so surplus reports may still be pending.
        return QTest::qWaitFor([&] { return numbers.size() >= count; }, kPatienceMs);
    }

    std::vector<int> numbers;
    std::vector<bool> onGuiThread;
};

using Handler = void (*)(int);

Handler Disposition(int number)
{
    // With no new action given, sigaction only reads, so asking changes nothing.
    struct sigaction current = {};
    ::sigaction(number, nullptr, &current);
    return current.sa_handler;
}

// Sets the disposition for the case and puts the one found back at its end.
class ScopedDisposition {
public:
    // One call both installs and remembers: signal() returns the handler it replaced.
    ScopedDisposition(int number, Handler handler) : m_number(number), m_previous(::signal(number, handler)) {}
    ~ScopedDisposition() { ::signal(m_number, m_previous); }
    ScopedDisposition(const ScopedDisposition&) = delete;
    ScopedDisposition& operator=(const ScopedDisposition&) = delete;

private:
    const int m_number;
    const Handler m_previous;
};

// The default action of all three ends the process, so one that is not taken over would kill the
// test run.
const std::vector<int> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};

} // namespace

TEST(UnixSignalNotifierTest, ARaisedSignalReachesTheGuiThreadOnlyAfterTheHandlerReturned)
{
    UnixSignalNotifier notifier(kEndingSignals);
    Reports reports(notifier);

    // raise() returns after the handler has run on this thread, so the next check sees the moment
    // between the handler and the event loop.
    ASSERT_EQ(::raise(SIGTERM), 0);
    // The process is still here, and the handler did no more than hand the number over.
    EXPECT_THAT(reports.numbers, IsEmpty());
    ASSERT_TRUE(reports.WaitFor(1));
    EXPECT_THAT(reports.numbers, ElementsAre(SIGTERM));
    EXPECT_THAT(reports.onGuiThread, ElementsAre(true));
}

TEST(UnixSignalNotifierTest, SignalsCaughtOnAWorkerReachTheGuiThreadOnceEachInTheirOrder)
{
    UnixSignalNotifier notifier(kEndingSignals);
    Reports reports(notifier);

    // raise() delivers to the calling thread: the handler runs on the worker.
    std::thread worker([] {
        for (const int number : {SIGINT, SIGHUP, SIGTERM, SIGINT})
            ::raise(number);
    });
    worker.join();
    ASSERT_TRUE(reports.WaitFor(4));
    // WaitFor stops at the fourth report; one more turn lets a duplicate show up. SIGINT is sent
    // twice, so merging equal numbers would fail too.
    QCoreApplication::processEvents();
    EXPECT_THAT(reports.numbers, ElementsAre(SIGINT, SIGHUP, SIGTERM, SIGINT));
    EXPECT_THAT(reports.onGuiThread, ElementsAre(true, true, true, true));
}

TEST(UnixSignalNotifierTest, TakesOnlyItsSignalsAndHandsThemBackAsFound)
{
    // The two signals handed over start from different dispositions, so a restore that used one
    // value for both would fail. SIGPIPE and SIGINT are not handed over and must stay untouched
    // throughout.
    const ScopedDisposition hangUp(SIGHUP, SIG_IGN);
    const ScopedDisposition terminate(SIGTERM, SIG_DFL);
    const ScopedDisposition pipe(SIGPIPE, SIG_IGN);
    const ScopedDisposition interrupt(SIGINT, SIG_DFL);
    {
        UnixSignalNotifier notifier({SIGHUP, SIGTERM});
        EXPECT_NE(Disposition(SIGHUP), SIG_IGN);
        EXPECT_NE(Disposition(SIGTERM), SIG_DFL);
        EXPECT_EQ(Disposition(SIGHUP), Disposition(SIGTERM));
        EXPECT_EQ(Disposition(SIGPIPE), SIG_IGN);
        EXPECT_EQ(Disposition(SIGINT), SIG_DFL);
    }
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);
    EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
    EXPECT_EQ(Disposition(SIGPIPE), SIG_IGN);
    EXPECT_EQ(Disposition(SIGINT), SIG_DFL);
}

TEST(UnixSignalNotifierTest, OneLivesAtATime)
{
    {
        UnixSignalNotifier first({SIGHUP});
        Reports reports(first);
        EXPECT_THROW(UnixSignalNotifier({SIGTERM}), std::logic_error);
        EXPECT_EQ(Disposition(SIGTERM), SIG_DFL);
        // The refused one left the first as it was.
        ::raise(SIGHUP);
        ASSERT_TRUE(reports.WaitFor(1));
        EXPECT_THAT(reports.numbers, ElementsAre(SIGHUP));
    }
    // The end of the block destroyed the first notifier, which frees the place for this one.
    UnixSignalNotifier next({SIGTERM});
    Reports reports(next);
    ::raise(SIGTERM);
    ASSERT_TRUE(reports.WaitFor(1));
    EXPECT_THAT(reports.numbers, ElementsAre(SIGTERM));
}

TEST(UnixSignalNotifierTest, ASignalThatCannotBeHandledFailsAndHandsBackWhatWasTaken)
{
    const ScopedDisposition hangUp(SIGHUP, SIG_IGN);
    try {
        // SIGHUP comes first, so it is already taken when SIGKILL, which no process can catch,
        // makes the constructor fail.
        UnixSignalNotifier notifier({SIGHUP, SIGKILL});
        ADD_FAILURE() << "SIGKILL was taken over";
    } catch (const Ordane::Exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot handle the signal " + std::to_string(SIGKILL) + ": " + std::strerror(EINVAL));
    }
    // No destructor runs for an object whose constructor threw, so the constructor itself must
    // have put SIGHUP back.
    EXPECT_EQ(Disposition(SIGHUP), SIG_IGN);

    // Nothing of the failed one is left in the way.
    UnixSignalNotifier notifier({SIGTERM});
    Reports reports(notifier);
    ::raise(SIGTERM);
    ASSERT_TRUE(reports.WaitFor(1));
    EXPECT_THAT(reports.numbers, ElementsAre(SIGTERM));
}
