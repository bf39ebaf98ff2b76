#include "Platform/UI/Lists/ScrollView.h"

#include "Platform/UI/Core/Animator.h"
#include "Platform/UI/Lists/ListLook.h"

#include <QEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>

namespace platform {

using namespace listLook;

ScrollView::ScrollView(QWidget* parent)
    : View(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_verticalIndicator = new View(this);
    m_horizontalIndicator = new View(this);
    for (View* indicator : { m_verticalIndicator, m_horizontalIndicator }) {
        indicator->setBackgroundColour(indicatorColour);
        indicator->setCornerRadius(indicatorWidth / 2.0);
        indicator->setUserInteractionEnabled(false);
        indicator->hide();
    }
}

void ScrollView::setContentView(QWidget* view)
{
    if (m_contentView == view)
        return;
    if (m_contentView) {
        m_contentView->removeEventFilter(this);
        m_contentView->deleteLater();
    }
    m_contentView = view;
    if (view) {
        view->setParent(this);
        view->installEventFilter(this);
        view->show();
        m_verticalIndicator->raise();
        m_horizontalIndicator->raise();
    }
    contentSizeDidChange();
}

QSizeF ScrollView::contentSize() const
{
    if (m_fixedContentSize.isValid())
        return m_fixedContentSize;
    if (!m_contentView)
        return {};
    const int w = std::max(0, width() - m_inset.left() - m_inset.right());
    const QLayout* layout = m_contentView->layout();
    int h = 0;
    if (layout)
        h = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : layout->totalSizeHint().height();
    else
        h = m_contentView->hasHeightForWidth() ? m_contentView->heightForWidth(w) : m_contentView->sizeHint().height();
    return QSizeF(w, std::max(h, m_contentView->minimumHeight()));
}

void ScrollView::setContentSize(const QSizeF& size)
{
    m_fixedContentSize = size;
    contentSizeDidChange();
}

void ScrollView::setContentInset(const QMargins& inset)
{
    if (inset == m_inset)
        return;
    const QMargins old = m_inset;
    m_inset = inset;
    // A view resting at its top keeps resting at its top under the new inset.
    QPointF offset = m_offset;
    if (qFuzzyCompare(offset.y() + 1, -old.top() + 1.0))
        offset.setY(-inset.top());
    if (qFuzzyCompare(offset.x() + 1, -old.left() + 1.0))
        offset.setX(-inset.left());
    contentSizeDidChange();
    applyContentOffset(m_dragging ? offset : clamped(offset));
}

QPointF ScrollView::minimumContentOffset() const
{
    return QPointF(-m_inset.left(), -m_inset.top());
}

QPointF ScrollView::maximumContentOffset() const
{
    const QSizeF content = contentSize();
    const QPointF minimum = minimumContentOffset();
    return QPointF(std::max(minimum.x(), content.width() + m_inset.right() - width()),
                   std::max(minimum.y(), content.height() + m_inset.bottom() - height()));
}

QPointF ScrollView::clamped(const QPointF& offset) const
{
    const QPointF minimum = minimumContentOffset();
    const QPointF maximum = maximumContentOffset();
    return QPointF(std::clamp(offset.x(), minimum.x(), maximum.x()), std::clamp(offset.y(), minimum.y(), maximum.y()));
}

QPointF ScrollView::rubberBanded(const QPointF& offset) const
{
    const QPointF limited = clamped(offset);
    if (!m_bounces)
        return limited;
    return limited + (offset - limited) * rubberBandFactor;
}

void ScrollView::setContentOffset(const QPointF& offset, bool animated)
{
    Animator::stop(this, "contentOffset");
    if (!animated) {
        applyContentOffset(offset);
        return;
    }
    const QPointF from = m_offset;
    animate(scrollAnimationDuration, 0, AnimationCurve::EaseInOut, [&] {
        Animator::animateProperty(this, "contentOffset",
                                  [this, from, offset](double t) { applyContentOffset(from + (offset - from) * t); });
    });
}

void ScrollView::scrollRectToVisible(const QRectF& rect, bool animated)
{
    QPointF offset = m_offset;
    if (rect.bottom() > offset.y() + height())
        offset.setY(rect.bottom() - height());
    if (rect.top() < offset.y())
        offset.setY(rect.top());
    if (rect.right() > offset.x() + width())
        offset.setX(rect.right() - width());
    if (rect.left() < offset.x())
        offset.setX(rect.left());
    setContentOffset(clamped(offset), animated);
}

void ScrollView::applyContentOffset(const QPointF& offset)
{
    const bool changed = offset != m_offset;
    m_offset = offset;
    layoutContent();
    placeIndicators();
    if (changed)
        Q_EMIT contentOffsetChanged(m_offset);
}

void ScrollView::setScrollEnabled(bool enabled)
{
    if (enabled == m_scrollEnabled)
        return;
    m_scrollEnabled = enabled;
    QSizePolicy policy = sizePolicy();
    policy.setVerticalPolicy(enabled ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    setSizePolicy(policy);
    if (!enabled)
        applyContentOffset(minimumContentOffset());
    updateGeometry();
    layoutContent();
}

QSize ScrollView::sizeHint() const
{
    if (m_scrollEnabled)
        return View::sizeHint();
    const QSizeF content = contentSize();
    return QSize(int(std::ceil(content.width())) + m_inset.left() + m_inset.right(),
                 int(std::ceil(content.height())) + m_inset.top() + m_inset.bottom());
}

void ScrollView::layoutContent()
{
    if (!m_contentView)
        return;
    const QSizeF size = contentSize();
    m_contentView->setGeometry(int(std::lround(-m_offset.x())), int(std::lround(-m_offset.y())),
                               int(std::ceil(size.width())), int(std::ceil(size.height())));
}

void ScrollView::contentSizeDidChange()
{
    const QSizeF size = contentSize();
    if (size == m_lastContentSize)
        return;
    m_lastContentSize = size;
    if (!m_scrollEnabled)
        updateGeometry();
    if (!m_dragging && !Animator::isInsideTransaction() && m_offset != clamped(m_offset))
        applyContentOffset(clamped(m_offset));
    else
        layoutContent();
    Q_EMIT contentSizeChanged(size);
}

void ScrollView::resizeEvent(QResizeEvent* event)
{
    View::resizeEvent(event);
    contentSizeDidChange();
    if (!m_dragging && m_offset != clamped(m_offset))
        applyContentOffset(clamped(m_offset));
    else
        layoutContent();
    placeIndicators();
}

bool ScrollView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_contentView && event->type() == QEvent::LayoutRequest)
        contentSizeDidChange();
    return View::eventFilter(watched, event);
}

bool ScrollView::scrollsVertically() const
{
    return m_alwaysBounceVertical || maximumContentOffset().y() > minimumContentOffset().y();
}

bool ScrollView::scrollsHorizontally() const
{
    return m_alwaysBounceHorizontal || maximumContentOffset().x() > minimumContentOffset().x();
}

ScrollView* ScrollView::scrollTarget()
{
    for (QWidget* w = this; w; w = w->parentWidget())
        if (auto* scroll = qobject_cast<ScrollView*>(w); scroll && scroll->m_scrollEnabled)
            return scroll;
    return nullptr;
}

void ScrollView::wheelEvent(QWheelEvent* event)
{
    if (!m_scrollEnabled) {
        event->ignore();
        return;
    }
    QPointF delta = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) * wheelPointsPerUnit
                                                 : QPointF(event->pixelDelta());
    // A vertical wheel moves a strip that only scrolls sideways.
    if (!scrollsVertically() && scrollsHorizontally() && qFuzzyIsNull(delta.x()))
        delta = QPointF(delta.y(), 0);
    QPointF offset = m_offset;
    if (scrollsVertically())
        offset.ry() -= delta.y();
    if (scrollsHorizontally())
        offset.rx() -= delta.x();
    offset = clamped(offset);
    if (offset == m_offset) {
        // At an edge: let a scroll view around this one take the wheel.
        event->ignore();
        return;
    }
    Animator::stop(this, "contentOffset");
    applyContentOffset(offset);
    flashIndicators();
    event->accept();
}

void ScrollView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        View::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_pressBecameDrag = false;
    m_pressGlobal = event->globalPosition();
    m_target = scrollTarget();
    // Touching a moving list stops it where it is.
    if (m_target)
        Animator::stop(m_target, "contentOffset");
    event->accept();
}

void ScrollView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    const QPointF translation = event->globalPosition() - m_pressGlobal;
    if (!m_pressBecameDrag) {
        if (translation.manhattanLength() < dragThreshold || !m_target)
            return;
        m_pressBecameDrag = true;
        dragDidBegin();
        m_target->beginDrag();
    }
    if (m_target)
        m_target->dragBy(translation, event->timestamp());
}

void ScrollView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton) {
        View::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    if (m_pressBecameDrag) {
        m_pressBecameDrag = false;
        if (m_target)
            m_target->endDrag();
        return;
    }
    tapped(event->position());
}

void ScrollView::beginDrag()
{
    Animator::stop(this, "contentOffset");
    m_dragging = true;
    m_dragStartOffset = m_offset;
    m_lastDragTranslation = {};
    m_lastDragTime = 0;
    m_velocity = {};
    Q_EMIT willBeginDragging();
}

void ScrollView::dragBy(const QPointF& translation, qint64 timestamp)
{
    QPointF moved = translation;
    if (!scrollsVertically())
        moved.setY(0);
    if (!scrollsHorizontally())
        moved.setX(0);
    if (m_lastDragTime > 0 && timestamp > m_lastDragTime) {
        const double seconds = (timestamp - m_lastDragTime) / 1000.0;
        m_velocity = (moved - m_lastDragTranslation) / seconds;
    }
    m_lastDragTranslation = moved;
    m_lastDragTime = timestamp;
    applyContentOffset(rubberBanded(m_dragStartOffset - moved));
    flashIndicators();
}

void ScrollView::endDrag()
{
    m_dragging = false;
    const auto limit = [](double v) { return std::clamp(v, -maximumReleaseVelocity, maximumReleaseVelocity); };
    const QPointF velocity(limit(m_velocity.x()), limit(m_velocity.y()));
    const QPointF target = clamped(m_offset - velocity * decelerationDistancePerVelocity);
    const double speed = std::hypot(velocity.x(), velocity.y());
    const double distance = std::hypot(target.x() - m_offset.x(), target.y() - m_offset.y());
    const bool decelerates = distance >= 1;
    Q_EMIT didEndDragging(decelerates);
    if (!decelerates)
        return;
    // An ease-out cubic starts at three times its average speed: match the release speed.
    const bool outOfBounds = m_offset != clamped(m_offset);
    const double duration = outOfBounds || speed < 1 ? bounceBackDuration
                                                     : std::clamp(3 * distance / speed, 0.15, 3 * decelerationDistancePerVelocity);
    const QPointF from = m_offset;
    animate(duration, 0, AnimationCurve::EaseOut, [&] {
        Animator::animateProperty(this, "contentOffset", [this, from, target](double t) {
            applyContentOffset(from + (target - from) * t);
            if (t > 0)
                flashIndicators();
        });
    });
}

void ScrollView::flashIndicators()
{
    const bool vertical = m_showsVerticalIndicator && maximumContentOffset().y() > minimumContentOffset().y();
    const bool horizontal = m_showsHorizontalIndicator && maximumContentOffset().x() > minimumContentOffset().x();
    m_verticalIndicator->setVisible(vertical);
    m_horizontalIndicator->setVisible(horizontal);
    placeIndicators();
    for (View* indicator : { m_verticalIndicator, m_horizontalIndicator }) {
        if (!indicator->isVisible())
            continue;
        indicator->raise();
        indicator->setAlpha(1);
        animate(indicatorFadeDuration, indicatorFadeDelay, AnimationCurve::EaseIn, [indicator] { indicator->setAlpha(0); });
    }
}

void ScrollView::placeIndicators()
{
    const QSizeF content = contentSize();
    if (m_verticalIndicator->isVisible() && content.height() > 0) {
        const double track = height() - 2 * indicatorMargin;
        const double visible = height() / (content.height() + m_inset.top() + m_inset.bottom());
        const double length = std::max<double>(indicatorMinimumLength, track * std::min(1.0, visible));
        const QPointF minimum = minimumContentOffset();
        const double range = maximumContentOffset().y() - minimum.y();
        const double progress = range > 0 ? std::clamp((m_offset.y() - minimum.y()) / range, 0.0, 1.0) : 0;
        m_verticalIndicator->setGeometry(width() - indicatorMargin - indicatorWidth,
                                         int(indicatorMargin + (track - length) * progress), indicatorWidth, int(length));
    }
    if (m_horizontalIndicator->isVisible() && content.width() > 0) {
        const double track = width() - 2 * indicatorMargin;
        const double visible = width() / (content.width() + m_inset.left() + m_inset.right());
        const double length = std::max<double>(indicatorMinimumLength, track * std::min(1.0, visible));
        const QPointF minimum = minimumContentOffset();
        const double range = maximumContentOffset().x() - minimum.x();
        const double progress = range > 0 ? std::clamp((m_offset.x() - minimum.x()) / range, 0.0, 1.0) : 0;
        m_horizontalIndicator->setGeometry(int(indicatorMargin + (track - length) * progress),
                                           height() - indicatorMargin - indicatorWidth, int(length), indicatorWidth);
    }
}

} // namespace platform
