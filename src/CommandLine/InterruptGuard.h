#pragma once

#include <csignal>
#include <iterator>

// For the length of a run that writes files, turns the signals that ask a program to
// stop (Ctrl-C, SIGTERM, a closed terminal) into a request the run answers between two
// steps, so that it undoes its work as a failure does instead of dying with its
// temporary files left behind. The handler only writes the signal's number to a pipe;
// a second signal of the same kind ends the program at once. One guard at a time.
class InterruptGuard
{
public:
    InterruptGuard();
    ~InterruptGuard();
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

    // The signal that asked the run to stop, or 0 while none did.
    int caughtSignal();

    // The status a run stopped by `signal` exits with, as shells report a program it ended.
    static int exitStatus(int signal) { return 128 + signal; }

private:
    static constexpr int guardedSignals[] { SIGINT, SIGTERM, SIGHUP };

    int m_readEnd = -1;
    int m_caught = 0;
    struct sigaction m_previous[std::size(guardedSignals)] {};
};
