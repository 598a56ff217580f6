#include "Gui/Frontkit/Base/UnixSignalNotifier.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include <sys/socket.h>
#include <unistd.h>

#include <boost/throw_exception.hpp>

#include <QSocketNotifier>

#include "Gui/Frontkit/Base/AddStackForms.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"

namespace Ordane {
namespace Gui {

namespace {

// The handler's end of the living notifier's pair; -1 while none lives.
std::atomic<int> g_writeEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "A signal handler may only read a lock-free atomic");

// Async-signal-safe: one write, errno kept for the code the signal interrupted.
void WriteSignalNumber(int signalNumber)
{
    const int interruptedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pair already holds more signals than its reader has taken: this one is dropped.
    const ssize_t written = ::write(g_writeEnd.load(), &number, 1);
    static_cast<void>(written);
    errno = interruptedErrno;
}

[[noreturn]] void ThrowSystemError(const std::string& what, int error)
{
    BOOST_THROW_EXCEPTION(AddStack(Exception() << TagDescription(what + ": " + std::strerror(error))));
}

} // namespace

UnixSignalNotifier::UnixSignalNotifier(const std::vector<int>& signalNumbers)
{
    if (g_writeEnd.load() != -1)
        BOOST_THROW_EXCEPTION(AddStack(std::logic_error("Another UnixSignalNotifier already handles signals")));
    int ends[2];
    // Non-blocking: the handler must never wait, and the reader takes what is there.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0)
        ThrowSystemError("Cannot make the socket pair for the signals", errno);
    m_writeEnd = ends[0];
    m_readEnd = ends[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_readEnd, QSocketNotifier::Read);
    CheckConnection(connect(m_notifier.get(), &QSocketNotifier::activated, this, &UnixSignalNotifier::OnReadable),
                    "the signal socket's notifier");
    g_writeEnd.store(m_writeEnd);

    struct sigaction action = {};
    action.sa_handler = &WriteSignalNumber;
    sigemptyset(&action.sa_mask);
    // A call that a signal interrupts on any thread resumes instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : signalNumbers) {
        TakenSignal taken{number, {}};
        if (::sigaction(number, &action, &taken.previous) != 0) {
            const int error = errno;
            RestoreDispositions();
            CloseSockets();
            ThrowSystemError("Cannot handle the signal " + std::to_string(number), error);
        }
        m_taken.push_back(taken);
    }
}

UnixSignalNotifier::~UnixSignalNotifier()
{
    RestoreDispositions();
    CloseSockets();
}

void UnixSignalNotifier::OnReadable()
{
    unsigned char number = 0;
    while (::read(m_readEnd, &number, 1) == 1)
        emit Received(number);
}

void UnixSignalNotifier::RestoreDispositions()
{
    for (auto taken = m_taken.rbegin(); taken != m_taken.rend(); ++taken)
        ::sigaction(taken->number, &taken->previous, nullptr);
    m_taken.clear();
}

void UnixSignalNotifier::CloseSockets()
{
    g_writeEnd.store(-1);
    m_notifier.reset();
    ::close(m_writeEnd);
    ::close(m_readEnd);
}

} // namespace Gui
} // namespace Ordane
