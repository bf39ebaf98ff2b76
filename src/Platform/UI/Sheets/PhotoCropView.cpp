#include "Platform/UI/Sheets/PhotoCropView.h"

#include "Platform/UI/Sheets/PhotoPickerLook.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace platform {

using namespace photoPickerLook;

PhotoCropView::PhotoCropView(QWidget* parent)
    : View(parent)
{
    setBackgroundColour(background);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhotoCropView::setImage(const QImage& image)
{
    m_image = image;
    update();
}

void PhotoCropView::setCrop(const QRectF& crop)
{
    m_crop = crop.intersected(QRectF(0, 0, 1, 1));
    update();
}

void PhotoCropView::setShape(double shape)
{
    m_shape = std::max(0.0, shape);
}

QRectF PhotoCropView::imageRect() const
{
    if (m_image.isNull())
        return {};
    const QRectF area = QRectF(rect()).adjusted(canvasMargin, canvasMargin, -canvasMargin, -canvasMargin);
    QSizeF fitted = QSizeF(m_image.size()).scaled(area.size(), Qt::KeepAspectRatio);
    QRectF placed(QPointF(), fitted);
    placed.moveCenter(area.center());
    return placed;
}

QRectF PhotoCropView::frameRect() const
{
    const QRectF picture = imageRect();
    return { picture.left() + m_crop.left() * picture.width(), picture.top() + m_crop.top() * picture.height(),
             m_crop.width() * picture.width(), m_crop.height() * picture.height() };
}

void PhotoCropView::setFrame(const QRectF& frame)
{
    const QRectF picture = imageRect();
    if (picture.isEmpty())
        return;
    setCrop({ (frame.left() - picture.left()) / picture.width(), (frame.top() - picture.top()) / picture.height(),
              frame.width() / picture.width(), frame.height() / picture.height() });
    Q_EMIT cropChanged(m_crop);
}

void PhotoCropView::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF picture = imageRect();
    const QRectF frame = frameRect();
    painter.drawImage(picture, m_image);

    QPainterPath outside;
    outside.addRect(picture);
    QPainterPath inside;
    inside.addRect(frame);
    painter.fillPath(outside.subtracted(inside), dimming);

    // Thirds help place the subject, as in a phone's editor.
    painter.setPen(QPen(gridColour, frameWidth));
    for (int i = 1; i < 3; ++i) {
        const double x = frame.left() + frame.width() * i / 3;
        const double y = frame.top() + frame.height() * i / 3;
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
    }
    painter.setPen(QPen(frameColour, frameWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    painter.setPen(QPen(frameColour, handleWidth, Qt::SolidLine, Qt::SquareCap));
    const double inset = handleWidth / 2;
    const QRectF corners = frame.adjusted(-inset, -inset, inset, inset);
    const double l = std::min({ handleLength, frame.width() / 2, frame.height() / 2 });
    for (const QPointF& corner : { corners.topLeft(), corners.topRight(), corners.bottomLeft(), corners.bottomRight() }) {
        const double dx = corner.x() == corners.left() ? l : -l;
        const double dy = corner.y() == corners.top() ? l : -l;
        painter.drawLine(corner, corner + QPointF(dx, 0));
        painter.drawLine(corner, corner + QPointF(0, dy));
    }
}

int PhotoCropView::grabAt(const QPointF& point) const
{
    const QRectF frame = frameRect();
    if (!frame.adjusted(-handleReach, -handleReach, handleReach, handleReach).contains(point))
        return NoEdge;
    int grab = NoEdge;
    if (std::abs(point.x() - frame.left()) < handleReach)
        grab |= Left;
    else if (std::abs(point.x() - frame.right()) < handleReach)
        grab |= Right;
    if (std::abs(point.y() - frame.top()) < handleReach)
        grab |= Top;
    else if (std::abs(point.y() - frame.bottom()) < handleReach)
        grab |= Bottom;
    const bool corner = (grab & (Left | Right)) && (grab & (Top | Bottom));
    // A shaped frame resizes only by its corners; an edge moves it instead.
    if (grab == NoEdge || (m_shape > 0 && !corner))
        return frame.contains(point) ? Move : NoEdge;
    return grab;
}

QRectF PhotoCropView::dragged(const QPointF& point) const
{
    const QRectF bounds = imageRect();
    const QPointF delta = point - m_pressPoint;
    QRectF frame = m_pressFrame;
    if (m_grab == Move) {
        frame.translate(delta);
        frame.moveLeft(std::clamp(frame.left(), bounds.left(), bounds.right() - frame.width()));
        frame.moveTop(std::clamp(frame.top(), bounds.top(), bounds.bottom() - frame.height()));
        return frame;
    }
    const double side = std::min({ minimumCropSide, bounds.width(), bounds.height() });
    if (m_grab & Left)
        frame.setLeft(std::clamp(frame.left() + delta.x(), bounds.left(), frame.right() - side));
    if (m_grab & Right)
        frame.setRight(std::clamp(frame.right() + delta.x(), frame.left() + side, bounds.right()));
    if (m_grab & Top)
        frame.setTop(std::clamp(frame.top() + delta.y(), bounds.top(), frame.bottom() - side));
    if (m_grab & Bottom)
        frame.setBottom(std::clamp(frame.bottom() + delta.y(), frame.top() + side, bounds.bottom()));
    if (m_shape <= 0)
        return frame;

    // Keep the shape: the corner opposite the grabbed one stays, the frame takes the
    // larger of the dragged width and height, then shrinks to what fits.
    const QPointF anchor((m_grab & Left) ? frame.right() : frame.left(), (m_grab & Top) ? frame.bottom() : frame.top());
    const double roomX = (m_grab & Left) ? anchor.x() - bounds.left() : bounds.right() - anchor.x();
    const double roomY = (m_grab & Top) ? anchor.y() - bounds.top() : bounds.bottom() - anchor.y();
    double w = std::max(frame.width(), frame.height() * m_shape);
    w = std::min({ w, roomX, roomY * m_shape });
    w = std::max(w, std::min(side, side * m_shape));
    const double h = w / m_shape;
    return QRectF((m_grab & Left) ? anchor.x() - w : anchor.x(), (m_grab & Top) ? anchor.y() - h : anchor.y(), w, h);
}

void PhotoCropView::mousePressEvent(QMouseEvent* event)
{
    m_grab = event->button() == Qt::LeftButton ? grabAt(event->position()) : int(NoEdge);
    m_pressPoint = event->position();
    m_pressFrame = frameRect();
    if (m_grab == NoEdge)
        View::mousePressEvent(event);
}

void PhotoCropView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grab == NoEdge)
        return View::mouseMoveEvent(event);
    setFrame(dragged(event->position()));
}

void PhotoCropView::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_grab == NoEdge)
        return View::mouseReleaseEvent(event);
    setFrame(dragged(event->position()));
    m_grab = NoEdge;
}

} // namespace platform
