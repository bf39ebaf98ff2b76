#pragma once

#include "CommandLine/WorkerProtocol.h"

#include <QByteArray>
#include <QString>

#include <chrono>

#include <sys/types.h>

// One drawing worker of the service as the service holds it: a child process of this
// program (`serve-worker`) that draws one document at a time, with the system's limit on
// the memory it may take. Whatever the document does to it — eat memory, take too long,
// crash — ends that process alone. Used from one thread at a time.
class RenderWorker
{
public:
    using Clock = workerProtocol::Clock;

    struct Outcome
    {
        enum class Ending {
            answered,    // `answer` says how the document went
            timedOut,    // killed when the deadline came
            outOfMemory, // the document took more memory than the process may have
            ended,       // the process ended without an answer; `why` says how
        };
        Ending ending = Ending::ended;
        workerProtocol::Answer answer;
        QString why;
    };

    RenderWorker(QByteArray executable, qint64 memoryLimitBytes);
    ~RenderWorker();
    RenderWorker(const RenderWorker&) = delete;
    RenderWorker& operator=(const RenderWorker&) = delete;

    // Starts the process; false and `error` when it cannot.
    bool start(QString* error);
    bool isRunning() const { return m_pid > 0; }
    // Draws `job` in the process, which must be running. Unless it answers in time, the
    // process is gone afterwards.
    Outcome draw(const workerProtocol::Job& job, Clock::time_point deadline);
    // Ends the process: asks it to, then kills it if it does not within a moment.
    void stop();

private:
    // Waits for the process that is ending and says how it ended.
    QString reap(bool* outOfMemory = nullptr);
    void kill();
    void closeChannels();

    QByteArray m_executable;
    qint64 m_memoryLimitBytes;
    pid_t m_pid = -1;
    int m_toWorker = -1;
    int m_fromWorker = -1;
};
