#pragma once

#include "Platform/UI/Core/View.h"

#include <QMargins>
#include <QPointF>
#include <QPointer>
#include <QSizeF>

namespace platform {

// A phone-style scroll view: the content moves under the bounds by wheel or by
// dragging (with momentum and a rubber band at the edges); no desktop scroll bars,
// only a thin indicator while the user scrolls. The content offset is the content
// point shown at the top-left corner, -contentInset().top() when scrolled to the top.
// A scroll view whose scrolling is disabled is as tall as its content, and drags
// that start on it scroll the nearest scroll view around it.
class ScrollView : public View
{
    Q_OBJECT

public:
    explicit ScrollView(QWidget* parent = nullptr);

    // The content: its width follows the scroll view's, its height comes from its layout
    // (or its size hint) unless setContentSize() fixes the size.
    QWidget* contentView() const { return m_contentView; }
    void setContentView(QWidget* view);
    virtual QSizeF contentSize() const;
    void setContentSize(const QSizeF& size);

    QMargins contentInset() const { return m_inset; }
    void setContentInset(const QMargins& inset);

    QPointF contentOffset() const { return m_offset; }
    void setContentOffset(const QPointF& offset, bool animated = false);
    QPointF minimumContentOffset() const;
    QPointF maximumContentOffset() const;
    // Scrolls as little as possible so that `rect` (content coordinates) shows.
    void scrollRectToVisible(const QRectF& rect, bool animated);

    bool isScrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled);
    bool bounces() const { return m_bounces; }
    void setBounces(bool bounces) { m_bounces = bounces; }
    bool alwaysBounceVertical() const { return m_alwaysBounceVertical; }
    void setAlwaysBounceVertical(bool bounce) { m_alwaysBounceVertical = bounce; }
    bool alwaysBounceHorizontal() const { return m_alwaysBounceHorizontal; }
    void setAlwaysBounceHorizontal(bool bounce) { m_alwaysBounceHorizontal = bounce; }
    bool showsVerticalScrollIndicator() const { return m_showsVerticalIndicator; }
    void setShowsVerticalScrollIndicator(bool shows) { m_showsVerticalIndicator = shows; }
    bool showsHorizontalScrollIndicator() const { return m_showsHorizontalIndicator; }
    void setShowsHorizontalScrollIndicator(bool shows) { m_showsHorizontalIndicator = shows; }

    bool isDragging() const { return m_dragging; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void contentOffsetChanged(const QPointF& offset);
    void contentSizeChanged(const QSizeF& size);
    void willBeginDragging();
    void didEndDragging(bool willDecelerate);

protected:
    // Places the content for the current offset and size; subclasses place their own.
    virtual void layoutContent();
    // Subclasses call this when what contentSize() returns may have changed.
    void contentSizeDidChange();
    // The press that started on this view became a drag: drop any touch feedback.
    virtual void dragDidBegin() {}
    // The press ended without a drag, at `position` in this view's coordinates.
    virtual void tapped(const QPointF& position) { Q_UNUSED(position); }
    // Sets the offset and lays out without clamping or animation.
    void applyContentOffset(const QPointF& offset);

    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScrollView* scrollTarget();
    bool scrollsVertically() const;
    bool scrollsHorizontally() const;
    QPointF clamped(const QPointF& offset) const;
    QPointF rubberBanded(const QPointF& offset) const;
    void beginDrag();
    void dragBy(const QPointF& translation, qint64 timestamp);
    void endDrag();
    void flashIndicators();
    void placeIndicators();

    QPointer<QWidget> m_contentView;
    QSizeF m_fixedContentSize;
    QSizeF m_lastContentSize;
    QMargins m_inset;
    QPointF m_offset;
    bool m_scrollEnabled = true;
    bool m_bounces = true;
    bool m_alwaysBounceVertical = false;
    bool m_alwaysBounceHorizontal = false;
    bool m_showsVerticalIndicator = true;
    bool m_showsHorizontalIndicator = true;

    // The press on this view.
    bool m_pressed = false;
    bool m_pressBecameDrag = false;
    QPointF m_pressGlobal;
    QPointer<ScrollView> m_target;

    // A drag that moves this view's content.
    bool m_dragging = false;
    QPointF m_dragStartOffset;
    QPointF m_lastDragTranslation;
    qint64 m_lastDragTime = 0;
    QPointF m_velocity;

    View* m_verticalIndicator = nullptr;
    View* m_horizontalIndicator = nullptr;
};

} // namespace platform
