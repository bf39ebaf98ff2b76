/*
 * Posts each closure to an object that lives on the queue's thread, whose event loop runs them in
 * turn, while a count under the mutex tells waiters when none is left.
 */
#include "Platform/Services/SerialQueue.h"

#include <QMutexLocker>

namespace platform {

SerialQueue::SerialQueue(const QString& name)
    : m_context(new QObject)
{
    m_thread.setObjectName(name);
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

SerialQueue::~SerialQueue()
{
    waitForIdle();
    m_thread.quit();
    m_thread.wait();
    delete m_context;
}

void SerialQueue::async(std::function<void()> work)
{
    {
        QMutexLocker lock(&m_mutex);
        // Counted before posting, so that the work cannot finish before it is counted.
        ++m_pending;
    }
    // Events posted to one receiver are delivered in the order they were posted.
    QMetaObject::invokeMethod(m_context, [this, work = std::move(work)] {
        if (work)
            work();
        // Locked only after the work has run, as the work may itself call async().
        QMutexLocker lock(&m_mutex);
        if (--m_pending == 0)
            m_idle.wakeAll();
    }, Qt::QueuedConnection);
}

void SerialQueue::waitForIdle()
{
    if (isCurrentThread())
        return;
    QMutexLocker lock(&m_mutex);
    while (m_pending > 0)
        m_idle.wait(&m_mutex);
}

bool SerialQueue::isCurrentThread() const
{
    return QThread::currentThread() == &m_thread;
}

} // namespace platform
