/*
 * Spawns a program with its output on two pipes and follows it in a single poll loop that also
 * watches a pidfd for the child and the cancel token's descriptor. Run sets up the pipes, starts
 * the child, closes its own write ends and loops until the child ends, or until the time limit, a
 * cancellation or too much output breaks the loop. After a successful spawn, the way out leads
 * through KillAndReap, even when watching fails, so no child is left unreaped. The small owner
 * types release descriptors and spawn structures when an exception leaves Run.
 */
#include "Sdk/Frontdoor/ProbeProcess.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
extern "C" {
// glibc 2.36 declares pidfd_open without C linkage.
#include <sys/pidfd.h>
}

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Keystone/IOException.h"

extern char** environ;

namespace Ordane {
namespace Frontdoor {

namespace {

// The error number is a parameter because posix_spawn returns its error instead of setting errno,
// and because cleanup before the throw may overwrite errno.
[[noreturn]] void ThrowSystem(const std::string& action, const std::string& program, int error)
{
    BOOST_THROW_EXCEPTION(AddStack(Core::IOException() << TagDescription("Cannot " + action + " the media probe [" +
                                                                         program + "] [" + std::strerror(error) +
                                                                         "]")));
}

// A descriptor closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : m_descriptor(descriptor) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return m_descriptor; }
    // Closes the descriptor held so far and takes ownership of the new one. Negative means none,
    // so a call without an argument just closes.
    void Reset(int descriptor = -1)
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = descriptor;
    }

private:
    int m_descriptor;
};

// A pipe whose ends are closed on exec, so that probes started at the same time on other threads inherit none.
struct Pipe {
    explicit Pipe(const std::string& program)
    {
        int ends[2];
        // Both members already hold -1 when the body runs, so a throw here leaves their
        // destructors nothing to close.
        if (::pipe2(ends, O_CLOEXEC) != 0)
            ThrowSystem("connect", program, errno);
        read.Reset(ends[0]);
        write.Reset(ends[1]);
    }

    Descriptor read;
    Descriptor write;
};

// The spawn's attributes and file actions, released with their owner.
class SpawnSetup {
public:
    SpawnSetup(const Pipe& output, const Pipe& errors)
    {
        posix_spawn_file_actions_init(&m_actions);
        posix_spawn_file_actions_addopen(&m_actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        // A descriptor made by dup2 does not inherit close-on-exec, so the child keeps its
        // standard streams while the pipe's original ends close at exec.
        posix_spawn_file_actions_adddup2(&m_actions, output.write.Get(), STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&m_actions, errors.write.Get(), STDERR_FILENO);
        posix_spawnattr_init(&m_attributes);
        // Its own process group, every signal at its default and none blocked, whatever this process set.
        posix_spawnattr_setflags(&m_attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        // Group 0 means a new group numbered like the child itself, which is what lets KillAndReap
        // address the group as -child.
        posix_spawnattr_setpgroup(&m_attributes, 0);
        sigset_t all;
        sigfillset(&all);
        // Ignored signals and the blocked mask survive exec, so without these settings the probe
        // would inherit them from this process.
        posix_spawnattr_setsigdefault(&m_attributes, &all);
        sigset_t none;
        sigemptyset(&none);
        posix_spawnattr_setsigmask(&m_attributes, &none);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&m_attributes);
        posix_spawn_file_actions_destroy(&m_actions);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    const posix_spawn_file_actions_t* Actions() const { return &m_actions; }
    const posix_spawnattr_t* Attributes() const { return &m_attributes; }

private:
    posix_spawn_file_actions_t m_actions;
    posix_spawnattr_t m_attributes;
};

// Appends what the (non-blocking) descriptor holds now; false once it is at its end or fails.
bool ReadAvailable(int descriptor, std::string& into)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            into.append(buffer, static_cast<std::size_t>(count));
            continue;
        }
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 is the end of the stream and gives false. EAGAIN means that the pipe is
        // empty for now but still has a writer, and gives true.
        return count < 0 && errno == EAGAIN;
    }
}

void KeepTail(std::string& text)
{
    // Drops bytes from the front: a text of 5000 bytes loses its first 904 and keeps the last
    // 4096.
    if (text.size() > ProbeProcess::ERROR_TAIL)
        text.erase(0, text.size() - ProbeProcess::ERROR_TAIL);
}

// Ends the child and its group while the (possibly already ended) child is not yet reaped, so that its number
// cannot be another process's.
void KillAndReap(pid_t child, int* status)
{
    ::kill(-child, SIGKILL);
    ::kill(child, SIGKILL);
    // A signal handled by this thread can interrupt the wait, which is then repeated, as the child
    // would otherwise stay a zombie.
    while (::waitpid(child, status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

ProbeProcess::Result ProbeProcess::Run(const std::string& program, const std::vector<std::string>& arguments,
                                       std::chrono::milliseconds limit, const CancelToken& cancel)
{
    // Taken before the spawn, so that starting the program counts against the limit. The steady
    // clock keeps the limit independent of changes to the system time.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    Pipe output(program);
    Pipe errors(program);
    std::vector<char*> argv;
    // posix_spawn wants pointers to non-const characters but does not write through them. The
    // strings belong to the caller and outlive the call.
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    {
        const SpawnSetup setup(output, errors);
        const int error =
            ::posix_spawn(&child, program.c_str(), setup.Actions(), setup.Attributes(), argv.data(), environ);
        if (error != 0)
            ThrowSystem("start", program, error);
    }
    // As long as this process held a write end, the pipe would never report its end, even after
    // the child had closed its own.
    output.write.Reset();
    errors.write.Reset();
    // The descriptor becomes readable when the child ends, so one poll can wait for that along
    // with the pipes and the token. The child is not reaped yet, so its number still refers to it.
    const Descriptor process(::pidfd_open(child, 0));
    if (process.Get() < 0) {
        // Saved first, because the calls in KillAndReap may change errno.
        const int error = errno;
        KillAndReap(child, nullptr);
        ThrowSystem("watch", program, error);
    }
    ::fcntl(output.read.Get(), F_SETFL, O_NONBLOCK);
    ::fcntl(errors.read.Get(), F_SETFL, O_NONBLOCK);

    Result result;
    pollfd watched[] = {{output.read.Get(), POLLIN, 0},
                        {errors.read.Get(), POLLIN, 0},
                        {process.Get(), POLLIN, 0},
                        {cancel.GetDescriptor(), POLLIN, 0}};
    bool running = true;
    while (running) {
        // Rounded up, so that a remaining 0.4 ms waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.ending = ENDED_TIMED_OUT;
            break;
        }
        // The cap, about 12 days in milliseconds, keeps the value within poll's int. A longer
        // limit still holds, because the remaining time is computed anew in each round.
        if (::poll(watched, 4, static_cast<int>(std::min<long long>(left.count(), 1 << 30))) < 0) {
            const int error = errno;
            if (error == EINTR)
                continue;
            KillAndReap(child, nullptr);
            ThrowSystem("watch", program, error);
        }
        // Tested before the child's end, so a run that is cancelled and finished in the same
        // wake-up reports the cancellation.
        if (watched[3].revents) {
            result.ending = ENDED_CANCELLED;
            break;
        }
        // Once the program has ended, what it wrote last is read before its end is reported.
        running = !watched[2].revents;
        // In the last round both pipes are read even without an event. They are non-blocking, so a
        // descendant that still holds a write end cannot stall this.
        for (int stream = 0; stream < 2; ++stream) {
            std::string& into = stream == 0 ? result.output : result.errorTail;
            if ((watched[stream].revents || !running) && watched[stream].fd >= 0 &&
                !ReadAvailable(watched[stream].fd, into))
                watched[stream].fd = -1;  // at its end: poll skips it
        }
        KeepTail(result.errorTail);
        if (result.output.size() > OUTPUT_LIMIT) {
            result.ending = ENDED_OUTPUT_TOO_LONG;
            break;
        }
    }
    int status = 0;
    // Also needed after a normal end: the child's own status is already fixed and survives the
    // kill, while anything it left running in its group is ended.
    KillAndReap(child, &status);
    // Still true means that the loop was left early. The status may then just show the SIGKILL
    // sent above, so it is not reported and code stays 0.
    if (running)
        return result;
    if (WIFSIGNALED(status)) {
        result.ending = ENDED_SIGNALLED;
        result.code = WTERMSIG(status);
    } else {
        result.code = WEXITSTATUS(status);
    }
    return result;
}

} // namespace Frontdoor
} // namespace Ordane
