#include "Platform/UI/Screens/HomeIndicator.h"

#include <QPainter>

namespace platform {

HomeIndicator::HomeIndicator(QWidget* parent)
    : View(parent)
{
    setUserInteractionEnabled(false);
    setFixedSize(pillSize);
}

void HomeIndicator::setStyle(StatusBarStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    update();
}

void HomeIndicator::placeIn(const QSize& window)
{
    move((window.width() - pillSize.width()) / 2, window.height() - bottomGap - pillSize.height());
}

void HomeIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(m_style == StatusBarStyle::LightContent ? Qt::white : Qt::black);
    const double radius = pillSize.height() / 2.0;
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
}

} // namespace platform
