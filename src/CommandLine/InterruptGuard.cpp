#include "CommandLine/InterruptGuard.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Where the handler writes; only ever read or written as a whole int.
volatile std::sig_atomic_t writeEnd = -1;

void noteSignal(int signal)
{
    // Only what is safe in a handler: one write, with errno kept for the code it interrupted.
    const int savedErrno = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = savedErrno;
}
} // namespace

InterruptGuard::InterruptGuard()
{
    int ends[2];
    if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0)
        return; // the signals keep their usual effect
    m_readEnd = ends[0];
    writeEnd = ends[1];
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on; the run looks at the pipe when a step is done.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (size_t i = 0; i < std::size(guardedSignals); ++i)
        ::sigaction(guardedSignals[i], &action, &m_previous[i]);
}

InterruptGuard::~InterruptGuard()
{
    if (m_readEnd < 0)
        return;
    for (size_t i = 0; i < std::size(guardedSignals); ++i)
        ::sigaction(guardedSignals[i], &m_previous[i], nullptr);
    ::close(writeEnd);
    writeEnd = -1;
    ::close(m_readEnd);
}

int InterruptGuard::caughtSignal()
{
    unsigned char number = 0;
    while (m_caught == 0 && m_readEnd >= 0 && ::read(m_readEnd, &number, 1) == 1)
        m_caught = number;
    return m_caught;
}
