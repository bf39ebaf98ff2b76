#include "Platform/UI/Core/Animator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEasingCurve>
#include <QHash>
#include <QTimer>
#include <QVariantAnimation>

#include <cmath>

namespace platform {

namespace {

double globalTimeScale = 1.0;

// One animate() call: counts its running animations and delivers the completion once.
struct Transaction
{
    double duration = 0;
    double delay = 0;
    std::function<double(double)> easing;
    AnimationCompletion completion;
    int pending = 0;
    bool finished = true;
    bool closed = false;

    void settleIfDone()
    {
        if (!closed || pending > 0 || !completion)
            return;
        auto done = std::move(completion);
        completion = {};
        const bool ok = finished;
        QTimer::singleShot(0, QCoreApplication::instance(), [done = std::move(done), ok] { done(ok); });
    }
};

std::shared_ptr<Transaction>& currentTransaction()
{
    static std::shared_ptr<Transaction> transaction;
    return transaction;
}

struct Running
{
    QPointer<QVariantAnimation> animation;
    std::shared_ptr<Transaction> transaction;
};

QHash<QPair<QObject*, QByteArray>, Running>& runningAnimations()
{
    static QHash<QPair<QObject*, QByteArray>, Running> running;
    return running;
}

int pendingCompletions = 0;

std::function<double(double)> curveEasing(AnimationCurve curve)
{
    QEasingCurve::Type type = QEasingCurve::InOutQuad;
    switch (curve) {
    case AnimationCurve::EaseInOut: type = QEasingCurve::InOutCubic; break;
    case AnimationCurve::EaseIn: type = QEasingCurve::InCubic; break;
    case AnimationCurve::EaseOut: type = QEasingCurve::OutCubic; break;
    case AnimationCurve::Linear: type = QEasingCurve::Linear; break;
    }
    QEasingCurve easing(type);
    return [easing](double t) { return easing.valueForProgress(t); };
}

// A damped spring that settles within the animation's duration, as the platform's
// spring animations do: the damping ratio shapes the overshoot, velocity the start.
std::function<double(double)> springEasing(SpringTiming spring)
{
    const double zeta = std::clamp(spring.dampingRatio, 0.05, 1.0);
    const double omega = std::log(1000.0) / zeta; // decays to 0.1 % by the end
    const double v0 = spring.initialVelocity;
    return [zeta, omega, v0](double t) {
        if (t >= 1.0)
            return 1.0;
        if (zeta >= 0.999) {
            const double x = (1.0 + (omega - v0) * t) * std::exp(-omega * t);
            return 1.0 - x;
        }
        const double wd = omega * std::sqrt(1.0 - zeta * zeta);
        const double b = (zeta * omega - v0) / wd;
        const double x = std::exp(-zeta * omega * t) * (std::cos(wd * t) + b * std::sin(wd * t));
        return 1.0 - x;
    };
}

void runTransaction(double duration, double delay, std::function<double(double)> easing,
                    const std::function<void()>& changes, AnimationCompletion completion)
{
    auto transaction = std::make_shared<Transaction>();
    transaction->duration = std::max(0.0, duration) * globalTimeScale;
    transaction->delay = std::max(0.0, delay) * globalTimeScale;
    transaction->easing = std::move(easing);
    transaction->completion = std::move(completion);
    if (transaction->completion) {
        ++pendingCompletions;
        transaction->completion = [inner = std::move(transaction->completion)](bool finished) {
            --pendingCompletions;
            inner(finished);
        };
    }

    auto previous = std::exchange(currentTransaction(), transaction);
    if (changes)
        changes();
    currentTransaction() = previous;

    transaction->closed = true;
    transaction->settleIfDone();
}

} // namespace

void animate(double duration, double delay, AnimationCurve curve, const std::function<void()>& changes,
             AnimationCompletion completion)
{
    runTransaction(duration, delay, curveEasing(curve), changes, std::move(completion));
}

void animate(double duration, const std::function<void()>& changes, AnimationCompletion completion)
{
    animate(duration, 0, AnimationCurve::EaseInOut, changes, std::move(completion));
}

void animateSpring(double duration, double delay, SpringTiming spring, const std::function<void()>& changes,
                   AnimationCompletion completion)
{
    runTransaction(duration, delay, springEasing(spring), changes, std::move(completion));
}

void Animator::setTimeScale(double scale)
{
    globalTimeScale = std::isfinite(scale) ? std::max(0.0, scale) : 1.0;
}

double Animator::timeScale()
{
    return globalTimeScale;
}

bool Animator::isInsideTransaction()
{
    return currentTransaction() != nullptr;
}

int Animator::runningCount()
{
    return int(runningAnimations().size());
}

void Animator::waitUntilIdle(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (runningAnimations().isEmpty() && pendingCompletions == 0)
            break;
    }
    QCoreApplication::processEvents();
}

void Animator::stop(QObject* owner, const QByteArray& key)
{
    const auto it = runningAnimations().find({ owner, key });
    if (it == runningAnimations().end())
        return;
    Running running = it.value();
    runningAnimations().erase(it);
    if (running.animation) {
        running.animation->disconnect();
        running.animation->stop();
        running.animation->deleteLater();
    }
    running.transaction->finished = false;
    --running.transaction->pending;
    running.transaction->settleIfDone();
}

void Animator::animateProperty(QObject* owner, const QByteArray& key, std::function<void(double)> step)
{
    stop(owner, key);
    const auto transaction = currentTransaction();
    if (!transaction || (transaction->duration <= 0 && transaction->delay <= 0)) {
        step(1.0);
        return;
    }

    auto* animation = new QVariantAnimation(owner);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    animation->setDuration(std::max(1, int(std::lround(transaction->duration * 1000.0))));
    const auto easing = transaction->easing;
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner,
                     [step, easing](const QVariant& value) { step(easing(value.toDouble())); });

    const QPair<QObject*, QByteArray> slot { owner, key };
    QObject::connect(animation, &QVariantAnimation::finished, owner, [slot, step, animation] {
        const auto it = runningAnimations().find(slot);
        if (it == runningAnimations().end() || it->animation != animation)
            return;
        const auto done = it->transaction;
        runningAnimations().erase(it);
        step(1.0);
        animation->deleteLater();
        --done->pending;
        done->settleIfDone();
    });
    // An owner destroyed mid-animation ends it as not finished.
    QObject::connect(owner, &QObject::destroyed, animation, [slot] {
        const auto it = runningAnimations().find(slot);
        if (it == runningAnimations().end())
            return;
        const auto done = it->transaction;
        runningAnimations().erase(it);
        done->finished = false;
        --done->pending;
        done->settleIfDone();
    });

    ++transaction->pending;
    runningAnimations().insert(slot, Running { animation, transaction });
    step(0.0);
    if (transaction->delay > 0)
        QTimer::singleShot(int(std::lround(transaction->delay * 1000.0)), animation,
                           [animation] { animation->start(); });
    else
        animation->start();
}

} // namespace platform
