#include "Views/MBButtonView.h"

#include "Platform/UI/Lists/ScrollView.h"
#include "Views/RunAfter.h"

#include <QCoreApplication>
#include <QLineF>
#include <QMouseEvent>

#include <chrono>

using platform::AnimationCurve;
using platform::LayerTransform;

namespace {
std::chrono::milliseconds milliseconds(double seconds)
{
    return std::chrono::milliseconds(qRound64(seconds * 1000));
}
} // namespace

MBButtonView::MBButtonView(QWidget* parent)
    : View(parent)
{
    setAttribute(Qt::WA_AcceptTouchEvents);
    for (QTimer* timer : { &m_pressTimer, &m_longPressTimer }) {
        timer->setSingleShot(true);
        // A coarse timer may fire early; a press must never begin before its time.
        timer->setTimerType(Qt::PreciseTimer);
    }
    m_pressTimer.setInterval(milliseconds(pressDuration));
    m_longPressTimer.setInterval(milliseconds(realLongPressDuration));
    connect(&m_pressTimer, &QTimer::timeout, this, &MBButtonView::pressDidBegin);
    connect(&m_longPressTimer, &QTimer::timeout, this, &MBButtonView::longPressDidBegin);
    setupGestures(true, true);
}

void MBButtonView::setupGestures(bool enabled, bool longPress)
{
    discardGesture();
    m_gesturesEnabled = enabled;
    m_longPressEnabled = longPress;
    if (enabled)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

void MBButtonView::discardGesture()
{
    m_pressTimer.stop();
    m_longPressTimer.stop();
    // A touch already handed to a scroll view stays with it.
    if (m_phase == Phase::Idle || m_phase == Phase::Scrolling)
        return;
    // Left shrunk, the control would look pressed for good.
    if (m_phase == Phase::Pressed)
        playStep(+scale, growCurve);
    m_phase = Phase::Over;
}

bool MBButtonView::touchBegan(const TouchPoint& point)
{
    if (!m_gesturesEnabled)
        return false;
    if (m_phase != Phase::Idle)
        touchCancelled();
    m_phase = Phase::Possible;
    m_start = point;
    m_last = point;
    m_scrollView = nullptr;
    m_longPressPossible = m_longPressEnabled;
    m_pressTimer.start();
    if (m_longPressPossible)
        m_longPressTimer.start();
    return true;
}

void MBButtonView::touchMoved(const TouchPoint& point)
{
    m_last = point;
    const bool wandered = QLineF(m_start.globalPosition, point.globalPosition).length() > allowableMovement;
    switch (m_phase) {
    case Phase::Possible:
        if (wandered) {
            m_pressTimer.stop();
            m_longPressTimer.stop();
            handToScrollView(point);
        }
        break;
    case Phase::Pressed:
        if (wandered && m_longPressPossible) {
            m_longPressPossible = false;
            m_longPressTimer.stop();
        }
        if (!isInside(point.position)) {
            // Leaving the control ends the whole touch, the long press included.
            m_longPressTimer.stop();
            m_phase = Phase::Over;
            playStep(+scale, growCurve);
        }
        break;
    case Phase::Scrolling:
        forwardToScrollView(QEvent::MouseMove, point);
        break;
    case Phase::Idle:
    case Phase::Over:
        break;
    }
}

void MBButtonView::touchEnded(const TouchPoint& point)
{
    // A release away from the last move is a move first: it may leave the control.
    if (m_phase == Phase::Pressed || m_phase == Phase::Scrolling)
        touchMoved(point);
    m_pressTimer.stop();
    m_longPressTimer.stop();
    switch (m_phase) {
    case Phase::Possible:
        scheduleAction(false);
        playReversingStep(-scale, shrinkCurve);
        break;
    case Phase::Pressed:
        scheduleAction(false);
        playStep(+scale, growCurve);
        break;
    case Phase::Scrolling:
        forwardToScrollView(QEvent::MouseButtonRelease, point);
        break;
    case Phase::Idle:
    case Phase::Over:
        break;
    }
    m_phase = Phase::Idle;
}

void MBButtonView::touchCancelled()
{
    if (m_phase == Phase::Scrolling) {
        forwardToScrollView(QEvent::MouseButtonRelease, m_last);
        m_phase = Phase::Over;
    }
    discardGesture();
    m_phase = Phase::Idle;
}

void MBButtonView::pressDidBegin()
{
    if (m_phase != Phase::Possible)
        return;
    m_phase = Phase::Pressed;
    playStep(-scale, shrinkCurve);
}

void MBButtonView::longPressDidBegin()
{
    if (!m_longPressPossible || (m_phase != Phase::Possible && m_phase != Phase::Pressed))
        return;
    scheduleAction(true);
    QPointer<MBButtonView> self = this;
    playStep(-scale / 2, shrinkCurve, [self](bool) {
        if (self)
            self->playStep(+3 * scale / 2, growCurve);
    });
    // The long press takes the touch from the press: its release fires nothing.
    m_pressTimer.stop();
    m_phase = Phase::Over;
}

bool MBButtonView::isInside(const QPointF& position) const
{
    const QPointF untransformed = transform().matrix(width(), height()).inverted().map(position);
    return QRectF(rect()).contains(untransformed);
}

void MBButtonView::handToScrollView(const TouchPoint& point)
{
    m_phase = Phase::Over;
    for (QWidget* ancestor = parentWidget(); ancestor && !m_scrollView; ancestor = ancestor->parentWidget())
        m_scrollView = qobject_cast<platform::ScrollView*>(ancestor);
    if (!m_scrollView)
        return;
    m_phase = Phase::Scrolling;
    forwardToScrollView(QEvent::MouseButtonPress, m_start);
    forwardToScrollView(QEvent::MouseMove, point);
}

void MBButtonView::forwardToScrollView(QEvent::Type type, const TouchPoint& point)
{
    if (!m_scrollView)
        return;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent forwarded(type, m_scrollView->mapFromGlobal(point.globalPosition), point.globalPosition, button,
                          buttons, Qt::NoModifier);
    forwarded.setTimestamp(point.timestamp);
    QCoreApplication::sendEvent(m_scrollView, &forwarded);
}

void MBButtonView::scheduleAction(bool longPress)
{
    QPointer<MBButtonView> self = this;
    runAfter(actionDelay, [self, longPress] {
        if (self)
            self->fireAction(longPress);
    });
}

void MBButtonView::fireAction(bool longPress)
{
    // A copy: the action may replace itself.
    const std::function<void()> action = longPress && onLongPress ? onLongPress : onTap;
    if (action)
        action();
}

void MBButtonView::playStep(double delta, AnimationCurve curve, platform::AnimationCompletion completion)
{
    m_scale += delta;
    applyScale(m_scale, curve, std::move(completion));
}

void MBButtonView::playReversingStep(double delta, AnimationCurve curve)
{
    QPointer<MBButtonView> self = this;
    applyScale(m_scale + delta, curve, [self, curve](bool finished) {
        // Interrupted, the next step already heads for the resting scale.
        if (self && finished)
            self->applyScale(self->m_scale, curve, {});
    });
}

void MBButtonView::applyScale(double target, AnimationCurve curve, platform::AnimationCompletion completion)
{
    platform::animate(
        animationsDuration, 0, curve, [this, target] { setTransform(LayerTransform::scale(target, target)); },
        std::move(completion));
}

bool MBButtonView::handleTouchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        if (m_touchId >= 0)
            touchCancelled();
        m_touchId = -1;
        return true;
    }
    if (event->type() == QEvent::TouchBegin) {
        const QEventPoint& first = event->points().constFirst();
        if (m_touchId >= 0 || !touchBegan({ first.position(), first.globalPosition(), event->timestamp() })) {
            event->ignore();
            return false;
        }
        m_touchId = first.id();
        event->accept();
        return true;
    }
    for (const QEventPoint& point : event->points()) {
        if (point.id() != m_touchId)
            continue;
        const TouchPoint where { point.position(), point.globalPosition(), event->timestamp() };
        if (point.state() == QEventPoint::Released) {
            touchEnded(where);
            m_touchId = -1;
        } else if (point.state() == QEventPoint::Updated) {
            touchMoved(where);
        }
    }
    event->accept();
    return true;
}

bool MBButtonView::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        return handleTouchEvent(static_cast<QTouchEvent*>(event));
    default:
        return View::event(event);
    }
}

void MBButtonView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && m_touchId < 0
        && touchBegan({ event->position(), event->globalPosition(), event->timestamp() })) {
        event->accept();
        return;
    }
    // Without gestures the press belongs to the views beneath, a list's selection say.
    event->ignore();
}

void MBButtonView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_phase == Phase::Idle || m_touchId >= 0) {
        event->ignore();
        return;
    }
    touchMoved({ event->position(), event->globalPosition(), event->timestamp() });
}

void MBButtonView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_phase == Phase::Idle || m_touchId >= 0) {
        event->ignore();
        return;
    }
    touchEnded({ event->position(), event->globalPosition(), event->timestamp() });
}
