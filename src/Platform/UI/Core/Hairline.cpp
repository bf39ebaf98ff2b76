#include "Platform/UI/Core/Hairline.h"

#include <QPainter>

namespace platform {

Hairline::Hairline(QWidget* parent)
    : Hairline(Qt::Horizontal, QColor(0, 0, 0, 30), parent)
{
}

Hairline::Hairline(Qt::Orientation orientation, const QColor& colour, QWidget* parent)
    : View(parent)
    , m_colour(colour)
{
    setUserInteractionEnabled(false);
    setVertical(orientation == Qt::Vertical);
}

void Hairline::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void Hairline::setVertical(bool vertical)
{
    m_orientation = vertical ? Qt::Vertical : Qt::Horizontal;
    if (vertical)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    update();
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
