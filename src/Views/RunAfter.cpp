#include "Views/RunAfter.h"

#include "Platform/Services/Queues.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace {

using Clock = std::chrono::steady_clock;

// Longer waits are taken a day at a time, well inside what one timer can hold.
constexpr double longestSingleWait = 24 * 60 * 60;
constexpr double nanosecondsLimit = 0x1p63;

bool runAt(Clock::time_point deadline, std::function<void()> action)
{
    const double remaining = std::chrono::duration<double>(deadline - Clock::now()).count();
    return platform::MainQueue::asyncAfter(std::clamp(remaining, 0.0, longestSingleWait),
                                           [deadline, action = std::move(action)]() mutable {
        // Timers round to milliseconds and long ones may fire early; the action may not.
        if (Clock::now() < deadline)
            runAt(deadline, std::move(action));
        else
            action();
    });
}

} // namespace

bool runAfter(double seconds, std::function<void()> action)
{
    if (!action || !std::isfinite(seconds) || std::abs(seconds * 1e9) >= nanosecondsLimit)
        return false;
    const Clock::time_point now = Clock::now();
    const auto delay = std::chrono::nanoseconds(std::int64_t(std::max(seconds, 0.0) * 1e9));
    if (now.time_since_epoch() > Clock::duration::max() - delay)
        return false;
    return runAt(now + delay, std::move(action));
}
