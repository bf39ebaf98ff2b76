#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

namespace platform {

// Runs work in the order it was queued, one piece at a time, on a thread of its
// own. Work may be queued from any thread, including from work on the queue.
class SerialQueue
{
public:
    explicit SerialQueue(const QString& name);
    // Finishes the work queued so far, then stops the thread.
    ~SerialQueue();

    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> work);
    // Blocks until every piece of work queued so far, and any work it queues in
    // turn, has finished. On the queue's own thread it returns at once, as the
    // queue cannot wait for itself.
    void waitForIdle();
    bool isCurrentThread() const;

private:
    QThread m_thread;
    QObject* m_context;
    QMutex m_mutex;
    QWaitCondition m_idle;
    int m_pending = 0;
};

} // namespace platform
