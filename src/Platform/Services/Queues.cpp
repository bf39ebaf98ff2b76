/*
 * Posts closures to the application object's event loop, at once or after a delay, or hands them
 * to a thread pool of this file's own, so that waiting for idle does not wait for Qt's global
 * pool.
 */
#include "Platform/Services/Queues.h"

#include <QCoreApplication>
#include <QThreadPool>
#include <QTimer>

#include <climits>
#include <cmath>

namespace platform {

namespace {
QThreadPool& backgroundPool()
{
    static QThreadPool pool;
    return pool;
}
} // namespace

void MainQueue::async(std::function<void()> work)
{
    asyncAfter(0, std::move(work));
}

bool MainQueue::asyncAfter(double seconds, std::function<void()> work)
{
    auto* app = QCoreApplication::instance();
    if (!app || !std::isfinite(seconds) || seconds < 0 || seconds * 1000.0 > double(INT_MAX))
        return false;
    // A timer owned by the application object fires on the main thread from any caller.
    QMetaObject::invokeMethod(app, [app, seconds, work = std::move(work)]() mutable {
        // The delay counts from when the main loop reaches this call. It is rounded to whole
        // milliseconds, so 0.0004 seconds becomes 0.
        QTimer::singleShot(int(std::lround(seconds * 1000.0)), app, std::move(work));
    }, Qt::QueuedConnection);
    return true;
}

void BackgroundQueue::async(std::function<void()> work)
{
    backgroundPool().start(std::move(work));
}

void BackgroundQueue::waitForIdle()
{
    backgroundPool().waitForDone();
}

} // namespace platform
