#pragma once

#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Core/View.h"

namespace platform {
class ScrollView;
}

#include <QPointF>
#include <QPointer>
#include <QTimer>
#include <QTouchEvent>

#include <functional>

// A container that shrinks while it is pressed and reports taps and long presses,
// from the mouse or from a finger. One touch takes exactly one path:
// - released before `pressDuration`: a tap (shrink and back, then onTap);
// - held past `pressDuration` and released inside: shrink, grow on release, onTap;
// - held past `pressDuration` and dragged outside: shrink, grow on leaving, nothing;
// - held to `realLongPressDuration` (with long presses on): a deeper shrink and a
//   pop back, then onLongPress (or onTap without one); the release does nothing.
// A touch that moves away before anything was recognised is a scroll, not a press:
// it goes to the scroll view around the control. Actions run `actionDelay` after the
// event that caused them, never inside it, and not at all once the control is gone.
class MBButtonView : public platform::View
{
    Q_OBJECT

public:
    static constexpr double animationsDuration = 0.12;
    static constexpr double scale = 0.075;
    static constexpr double realLongPressDuration = 0.7;
    static constexpr double pressDuration = 0.12;
    static constexpr double actionDelay = 0.03;
    // How far a touch may wander before it is no longer a tap or a pending press.
    static constexpr double allowableMovement = 10;
    static constexpr platform::AnimationCurve shrinkCurve = platform::AnimationCurve::EaseInOut;
    static constexpr platform::AnimationCurve growCurve = platform::AnimationCurve::EaseOut;

    explicit MBButtonView(QWidget* parent = nullptr);

    // Forgets any touch in progress. Disabled, the control lets every touch through
    // to the views beneath; `longPress` adds the long-press path.
    void setupGestures(bool enabled, bool longPress);
    bool hasGestures() const { return m_gesturesEnabled; }
    bool hasLongPressGesture() const { return m_gesturesEnabled && m_longPressEnabled; }

    std::function<void()> onTap;
    std::function<void()> onLongPress;

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Phase {
        Idle, // no touch
        Possible, // touching, nothing recognised yet: a tap or a press may follow
        Pressed, // the press was recognised and the control is shrunk
        Over, // this touch's gesture is decided; the rest of it is ignored
        Scrolling, // this touch became a drag and goes to the scroll view around
    };

    struct TouchPoint
    {
        QPointF position; // in the control's coordinates
        QPointF globalPosition;
        quint64 timestamp = 0;
    };

    bool touchBegan(const TouchPoint& point);
    void touchMoved(const TouchPoint& point);
    void touchEnded(const TouchPoint& point);
    void touchCancelled();
    bool handleTouchEvent(QTouchEvent* event);

    void pressDidBegin();
    void longPressDidBegin();
    void discardGesture();
    bool isInside(const QPointF& position) const;
    void handToScrollView(const TouchPoint& point);
    void forwardToScrollView(QEvent::Type type, const TouchPoint& point);

    void scheduleAction(bool longPress);
    void fireAction(bool longPress);

    // Each step adds `delta` to the scale the control is heading for, so steps that
    // overlap still come back to rest.
    void playStep(double delta, platform::AnimationCurve curve, platform::AnimationCompletion completion = {});
    void playReversingStep(double delta, platform::AnimationCurve curve);
    void applyScale(double target, platform::AnimationCurve curve, platform::AnimationCompletion completion);

    bool m_gesturesEnabled = false;
    bool m_longPressEnabled = false;

    Phase m_phase = Phase::Idle;
    bool m_longPressPossible = false;
    TouchPoint m_start;
    TouchPoint m_last;
    int m_touchId = -1; // the finger followed, or -1 for the mouse
    QTimer m_pressTimer;
    QTimer m_longPressTimer;
    QPointer<platform::ScrollView> m_scrollView;

    double m_scale = 1.0;
};
