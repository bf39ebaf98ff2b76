#include "CommandLine/RenderWorker.h"

#include "CommandLine/ServeWorkerCommand.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The largest answer a worker may send: a picture at the largest scale is far below it.
constexpr qint64 largestAnswerBytes = 512 * 1024 * 1024;
// How long a new worker may take to be ready to draw.
constexpr auto readyTimeout = std::chrono::seconds(30);
// How long a worker asked to end may take before it is killed.
constexpr auto stopGrace = std::chrono::seconds(2);

// Only what is safe between fork and exec in a program with threads: system calls.
[[noreturn]] void becomeWorker(const char* executable, int jobs, int answers, rlim_t memoryLimit)
{
    // A worker never outlives the service, and a Ctrl-C at a terminal reaches the service
    // alone, which answers what it took before it ends its workers.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    ::setpgid(0, 0);
#ifndef __SANITIZE_ADDRESS__
    const struct rlimit limit { memoryLimit, memoryLimit };
    ::setrlimit(RLIMIT_DATA, &limit);
#else
    // AddressSanitizer maps terabytes of shadow memory as the process starts: a worker of a
    // sanitized build could not start under any limit, so it runs without one.
    (void)memoryLimit;
#endif
    ::dup2(jobs, STDIN_FILENO);
    ::dup2(answers, STDOUT_FILENO);
    ::close_range(3, ~0U, 0);
    char* const arguments[] = { const_cast<char*>(executable), const_cast<char*>("serve-worker"), nullptr };
    ::execv(executable, arguments);
    ::_exit(127);
}

} // namespace

RenderWorker::RenderWorker(QByteArray executable, qint64 memoryLimitBytes)
    : m_executable(std::move(executable))
    , m_memoryLimitBytes(memoryLimitBytes)
{
}

RenderWorker::~RenderWorker()
{
    stop();
}

bool RenderWorker::start(QString* error)
{
    int jobs[2];
    int answers[2];
    if (::pipe2(jobs, O_CLOEXEC) != 0)
        return *error = QString::fromLocal8Bit(std::strerror(errno)), false;
    if (::pipe2(answers, O_CLOEXEC) != 0) {
        ::close(jobs[0]);
        ::close(jobs[1]);
        return *error = QString::fromLocal8Bit(std::strerror(errno)), false;
    }
    const pid_t pid = ::fork();
    if (pid == 0)
        becomeWorker(m_executable.constData(), jobs[0], answers[1], rlim_t(m_memoryLimitBytes));
    ::close(jobs[0]);
    ::close(answers[1]);
    if (pid < 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        ::close(jobs[1]);
        ::close(answers[0]);
        return false;
    }
    m_pid = pid;
    m_toWorker = jobs[1];
    m_fromWorker = answers[0];
    // The worker says it is ready with an empty frame once it can draw.
    bool timedOut = false;
    const std::optional<QByteArray> ready = workerProtocol::readFrame(m_fromWorker, 0, Clock::now() + readyTimeout, &timedOut);
    if (ready && ready->isEmpty())
        return true;
    kill();
    const QString how = reap();
    *error = timedOut ? QStringLiteral("a drawing worker did not start within %1 seconds").arg(readyTimeout.count())
                      : QStringLiteral("a drawing worker could not start: it %1").arg(how);
    return false;
}

RenderWorker::Outcome RenderWorker::draw(const workerProtocol::Job& job, Clock::time_point deadline)
{
    Outcome outcome;
    bool timedOut = false;
    std::optional<QByteArray> payload;
    if (workerProtocol::writeAll(m_toWorker, workerProtocol::frame(job))
        && (payload = workerProtocol::readFrame(m_fromWorker, largestAnswerBytes, deadline, &timedOut))) {
        if (std::optional<workerProtocol::Answer> answer = workerProtocol::readAnswer(*payload)) {
            outcome.answer = std::move(*answer);
            if (outcome.answer.kind != workerProtocol::Answer::Kind::outOfMemory) {
                outcome.ending = Outcome::Ending::answered;
                return outcome;
            }
            // A worker out of memory ends after its answer.
            reap();
            outcome.ending = Outcome::Ending::outOfMemory;
            return outcome;
        }
    }
    // No answer in time, or one that makes no sense: the process is of no more use.
    kill();
    bool outOfMemory = false;
    outcome.why = reap(&outOfMemory);
    outcome.ending = timedOut ? Outcome::Ending::timedOut
        : outOfMemory         ? Outcome::Ending::outOfMemory
                              : Outcome::Ending::ended;
    return outcome;
}

void RenderWorker::stop()
{
    if (m_pid <= 0)
        return;
    // Closing its input is the worker's sign to end.
    ::close(m_toWorker);
    m_toWorker = -1;
    const Clock::time_point deadline = Clock::now() + stopGrace;
    while (::waitpid(m_pid, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= deadline) {
            kill();
            reap();
            return;
        }
        ::usleep(10 * 1000);
    }
    m_pid = -1;
    closeChannels();
}

void RenderWorker::kill()
{
    if (m_pid > 0)
        ::kill(m_pid, SIGKILL);
}

QString RenderWorker::reap(bool* outOfMemory)
{
    QString how;
    if (m_pid > 0) {
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) { }
        const bool ranOut = WIFEXITED(status) && WEXITSTATUS(status) == ServeWorkerCommand::outOfMemoryStatus;
        if (outOfMemory)
            *outOfMemory = ranOut;
        if (ranOut)
            how = QStringLiteral("ran out of memory");
        else if (WIFEXITED(status))
            how = QStringLiteral("exited with status %1").arg(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            how = QStringLiteral("was ended by signal %1 (%2)").arg(WTERMSIG(status)).arg(QString::fromLocal8Bit(strsignal(WTERMSIG(status))));
    }
    m_pid = -1;
    closeChannels();
    return how;
}

void RenderWorker::closeChannels()
{
    for (int* fd : { &m_toWorker, &m_fromWorker })
        if (*fd >= 0) {
            ::close(*fd);
            *fd = -1;
        }
}
