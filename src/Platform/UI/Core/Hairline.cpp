#include "Platform/UI/Core/Hairline.h"

#include <QPainter>

namespace platform {

Hairline::Hairline(Qt::Orientation orientation, const QColor& colour, QWidget* parent)
    : View(parent)
    , m_orientation(orientation)
    , m_colour(colour)
{
    setUserInteractionEnabled(false);
    if (orientation == Qt::Horizontal)
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

QSize Hairline::sizeHint() const
{
    return QSize(1, 1);
}

void Hairline::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_colour, 0)); // cosmetic: one device pixel
    if (m_orientation == Qt::Horizontal)
        painter.drawLine(QPointF(0, 0), QPointF(width(), 0));
    else
        painter.drawLine(QPointF(0, 0), QPointF(0, height()));
}

} // namespace platform
