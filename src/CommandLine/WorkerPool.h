#pragma once

#include "CommandLine/RenderWorker.h"

#include <QString>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The service's drawing workers: a thread for each, which keeps its worker process
// running, hands it the next document waiting, reports the outcome and replaces the
// process when it was killed, crashed or has drawn its share of documents. Documents are
// drawn in the order they came; one that waits past its deadline is answered as timed out
// without being drawn.
class WorkerPool
{
public:
    using Clock = RenderWorker::Clock;
    using Done = std::function<void(const RenderWorker::Outcome&)>; // called on a thread of the pool

    struct Settings
    {
        int workers = 1;
        qint64 memoryLimitBytes = 0;
        int documentsPerWorker = 100; // then the process is replaced by a fresh one
        QByteArray executable;
    };

    explicit WorkerPool(Settings settings);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Starts every worker and waits until each is ready or has failed; false and `error`
    // when none could start.
    bool start(QString* error);
    void submit(workerProtocol::Job job, Clock::time_point deadline, Done done);
    // Answers as timed out the documents that waited past their deadline. From any thread.
    void expireOverdue();
    // Ends the workers, once those drawing are done; what still waits is answered as not drawn.
    void stop();

    int runningWorkers() const { return m_running; }
    int busyWorkers() const { return m_busy; }
    // Workers replaced because their document took too long, took too much memory, or
    // the process ended otherwise; and those retired after their share of documents.
    struct Replacements
    {
        std::atomic<quint64> time { 0 }, memory { 0 }, ended { 0 }, retired { 0 };
    };
    const Replacements& replacements() const { return m_replacements; }

private:
    struct Waiting
    {
        workerProtocol::Job job;
        Clock::time_point deadline;
        Done done;
    };

    void run();
    // Starts `worker`, trying again every little while until it runs or the pool stops.
    bool startWorker(RenderWorker& worker, QString* error);
    bool takeNext(Waiting& next);
    void noteReplacement(const RenderWorker::Outcome& outcome, bool retired);

    Settings m_settings;
    std::vector<std::thread> m_threads;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Waiting> m_waiting;
    bool m_stopping = false;
    int m_started = 0; // workers that started or failed to, at the pool's start
    QString m_startError;
    std::atomic<int> m_running { 0 };
    std::atomic<int> m_busy { 0 };
    Replacements m_replacements;
};
