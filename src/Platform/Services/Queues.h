#pragma once

#include <functional>

namespace platform {

// The main queue runs work on the main thread's event loop; the background queue
// runs it on a worker thread. Work posted to the main queue after the application
// object is gone is dropped.
class MainQueue
{
public:
    static void async(std::function<void()> work);
    // Runs `work` on the main thread after `seconds`; false (and nothing scheduled)
    // when the delay is negative, not finite, or longer than a timer can hold.
    static bool asyncAfter(double seconds, std::function<void()> work);
};

class BackgroundQueue
{
public:
    static void async(std::function<void()> work);
    // Blocks until every piece of background work queued so far has finished.
    static void waitForIdle();
};

} // namespace platform
