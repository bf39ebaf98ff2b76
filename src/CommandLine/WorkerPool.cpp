/*
 * Keeps a queue of documents that a fixed set of threads empties, each thread owning one worker
 * process. submit adds at the back, takeNext hands the front to run, and run draws it and calls
 * its callback; expireOverdue and stop answer what no thread has taken. m_mutex guards the queue,
 * the stopping flag and the start results, while the running, busy and replacement counts are
 * atomics. Callbacks are called with the lock released, so one may call submit.
 */
#include "CommandLine/WorkerPool.h"

#include "CommandLine/ScratchFolder.h"

namespace {
// How long a worker that cannot start waits before it tries again.
constexpr auto restartPause = std::chrono::seconds(1);

RenderWorker::Outcome timedOut()
{
    RenderWorker::Outcome outcome;
    outcome.ending = RenderWorker::Outcome::Ending::timedOut;
    return outcome;
}
} // namespace

WorkerPool::WorkerPool(Settings settings)
    : m_settings(std::move(settings))
{
}

WorkerPool::~WorkerPool()
{
    stop();
}

void WorkerPool::stop()
{
    std::deque<Waiting> unanswered;
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // Taken out under the lock, so expireOverdue can no longer reach them and none is answered
        // twice.
        unanswered.swap(m_waiting);
    }
    m_changed.notify_all();
    // A later call, such as the destructor's, finds no threads left to join.
    for (std::thread& thread : m_threads)
        thread.join();
    m_threads.clear();
    RenderWorker::Outcome stopped;
    stopped.why = QStringLiteral("the service stopped");
    for (Waiting& waiting : unanswered)
        waiting.done(stopped);
}

bool WorkerPool::start(QString* error)
{
    for (int i = 0; i < m_settings.workers; ++i)
        m_threads.emplace_back([this] { run(); });
    std::unique_lock lock(m_mutex);
    // A failed start counts in m_started too, so this wait ends even when no worker runs.
    m_changed.wait(lock, [this] { return m_started == m_settings.workers; });
    if (m_running > 0)
        return true;
    *error = m_startError;
    return false;
}

void WorkerPool::submit(workerProtocol::Job job, Clock::time_point deadline, Done done)
{
    {
        std::lock_guard lock(m_mutex);
        m_waiting.push_back({ std::move(job), deadline, std::move(done) });
    }
    m_changed.notify_one();
}

void WorkerPool::expireOverdue()
{
    std::vector<Done> overdue;
    {
        std::lock_guard lock(m_mutex);
        const Clock::time_point now = Clock::now();
        // Deadlines need not rise along the queue, so the whole of it is looked through.
        for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();)
            if (waiting->deadline <= now) {
                overdue.push_back(std::move(waiting->done));
                waiting = m_waiting.erase(waiting);
            } else {
                ++waiting;
            }
    }
    for (const Done& done : overdue)
        done(timedOut());
}

void WorkerPool::run()
{
    RenderWorker worker(m_settings.executable, m_settings.memoryLimitBytes);
    QString error;
    const bool started = worker.start(&error);
    {
        std::lock_guard lock(m_mutex);
        ++m_started;
        if (started)
            ++m_running;
        else
            m_startError = error;
    }
    m_changed.notify_all();
    int drawn = 0;
    Waiting next;
    while (takeNext(next)) {
        // A worker that failed at the pool's start is tried again here; false means the pool is
        // stopping.
        if (!worker.isRunning() && !startWorker(worker, &error)) {
            RenderWorker::Outcome failed;
            failed.why = error;
            next.done(failed);
            continue;
        }
        if (Clock::now() >= next.deadline) {
            // It waited its whole time: nobody is left to take its picture.
            next.done(timedOut());
            continue;
        }
        ++m_busy;
        const RenderWorker::Outcome outcome = worker.draw(next.job, next.deadline);
        next.done(outcome);
        // Lets go of the document and its callback before the replacement and the wait for the
        // next one.
        next = {};
        // Only a worker still running counts the document: with a share of 100, the hundredth
        // retires it.
        const bool retired = worker.isRunning() && ++drawn >= m_settings.documentsPerWorker;
        if (!worker.isRunning() || retired) {
            noteReplacement(outcome, retired);
            worker.stop();
            --m_running;
            drawn = 0;
            // What a killed worker left in the temporary folder goes; a fresh one is made ready now,
            // not when the next document waits for it.
            ScratchFolder::sweepAbandoned();
            // The result can be ignored: false comes only when the pool stops, and takeNext then
            // ends the loop.
            startWorker(worker, &error);
        }
        --m_busy;
    }
    if (worker.isRunning())
        --m_running;
    worker.stop();
}

bool WorkerPool::startWorker(RenderWorker& worker, QString* error)
{
    for (;;) {
        if (worker.start(error)) {
            ++m_running;
            return true;
        }
        // Waiting on the condition instead of sleeping lets stop cut the pause short.
        std::unique_lock lock(m_mutex);
        if (m_changed.wait_for(lock, restartPause, [this] { return m_stopping; }))
            return false;
    }
}

bool WorkerPool::takeNext(Waiting& next)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
    if (m_stopping)
        return false;
    next = std::move(m_waiting.front());
    m_waiting.pop_front();
    return true;
}

void WorkerPool::noteReplacement(const RenderWorker::Outcome& outcome, bool retired)
{
    using Ending = RenderWorker::Outcome::Ending;
    // Tested first: a retired worker was still running, so its outcome is not why it is replaced.
    if (retired)
        ++m_replacements.retired;
    else if (outcome.ending == Ending::timedOut)
        ++m_replacements.time;
    else if (outcome.ending == Ending::outOfMemory)
        ++m_replacements.memory;
    else
        ++m_replacements.ended;
}
