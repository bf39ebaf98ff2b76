#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace platform {

enum class AnimationCurve { EaseInOut, EaseIn, EaseOut, Linear };

struct SpringTiming
{
    double dampingRatio = 1.0;
    double initialVelocity = 0.0;
};

using AnimationCompletion = std::function<void(bool finished)>;

// Implicit animation: `changes` runs at once, and every animatable property set
// inside it (alpha, transform, background colour, constraint constants, frames)
// moves from its old value to the new one over `duration` seconds after `delay`.
// The completion runs once, on a later turn of the event loop, with `finished`
// false when one of its animations was replaced or stopped before the end.
void animate(double duration, double delay, AnimationCurve curve, const std::function<void()>& changes,
             AnimationCompletion completion = {});
void animate(double duration, const std::function<void()>& changes, AnimationCompletion completion = {});
void animateSpring(double duration, double delay, SpringTiming spring, const std::function<void()>& changes,
                   AnimationCompletion completion = {});

class Animator
{
public:
    // Scales every duration and delay; 0 makes every animation instant.
    static void setTimeScale(double scale);
    static double timeScale();

    // True while an animate() call's `changes` block is running.
    static bool isInsideTransaction();
    // Number of animations still running.
    static int runningCount();
    // Spins the event loop until no animation runs and completions have been delivered.
    static void waitUntilIdle(int timeoutMs = 5000);

    // Animatable properties call this from their setters. Outside a transaction the
    // step runs once with progress 1. Inside, an animation for (owner, key) replaces
    // any earlier one and calls `step` with eased progress from 0 to 1.
    static void animateProperty(QObject* owner, const QByteArray& key, std::function<void(double progress)> step);
    // Stops the animation of (owner, key) where it stands; its completion reports false.
    static void stop(QObject* owner, const QByteArray& key);
};

} // namespace platform
