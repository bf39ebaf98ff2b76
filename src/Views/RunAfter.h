#pragma once

#include <functional>

// Runs `action` on the main thread once `seconds` have passed: never earlier, and
// never inside the caller's own call, from whichever thread it is called. A delay
// below zero runs it as soon as the main loop comes round. Returns false, with
// nothing scheduled, for an empty action, a delay that is not finite or does not
// fit in signed 64-bit nanoseconds, or when there is no application to run it.
bool runAfter(double seconds, std::function<void()> action);
