/*
 * Paints a ring of spokes whose brightest one moves on with each timer tick. The tick only
 * advances m_step and asks for a repaint; paintEvent works out every spoke's opacity from its
 * distance behind that step. Whether the spinner animates is read from the timer itself, so there
 * is no separate flag to keep in line.
 */
#include "Platform/UI/Controls/ActivityIndicator.h"

#include <QPainter>

#include <cmath>

namespace platform {

namespace {
constexpr int spokeCount = 8;
// 1000 / 8 is exactly 125 ms; a count that does not divide 1000 would be rounded down and turn
// slightly faster.
constexpr int stepMilliseconds = 1000 / spokeCount; // one turn a second
constexpr int mediumSize = 20;
constexpr int largeSize = 37;
constexpr double innerRadius = 0.24; // of the size
constexpr double outerRadius = 0.48;
constexpr double spokeWidth = 0.11;
constexpr double faintestSpoke = 0.25;
const QColor defaultColour { 142, 142, 147 };
}

ActivityIndicator::ActivityIndicator(QWidget* parent)
    : ActivityIndicator(Style::Medium, parent)
{
}

ActivityIndicator::ActivityIndicator(Style style, QWidget* parent)
    : View(parent)
    , m_style(style)
    , m_colour(defaultColour)
{
    setUserInteractionEnabled(false);
    m_timer.setInterval(stepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        m_step = (m_step + 1) % spokeCount;
        update();
    });
    // Matches the initial m_hidesWhenStopped: a new spinner is stopped, so it is hidden.
    hide();
}

void ActivityIndicator::setStyle(Style style)
{
    m_style = style;
    updateGeometry();
    update();
}

void ActivityIndicator::setColour(const QColor& colour)
{
    m_colour = colour;
    update();
}

void ActivityIndicator::startAnimating()
{
    m_timer.start();
    show();
}

void ActivityIndicator::stopAnimating()
{
    m_timer.stop();
    if (m_hidesWhenStopped)
        hide();
}

void ActivityIndicator::setHidesWhenStopped(bool hides)
{
    m_hidesWhenStopped = hides;
    // A stopped spinner follows the new setting at once; a running one stays visible until
    // stopAnimating applies it.
    if (!isAnimating())
        setVisible(!hides);
}

QSize ActivityIndicator::sizeHint() const
{
    const int side = m_style == Style::Large ? largeSize : mediumSize;
    return QSize(side, side);
}

void ActivityIndicator::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the scale, so the ring stays round in a view that is not square.
    const double side = std::min(width(), height());
    painter.translate(width() / 2.0, height() / 2.0);
    QPen pen(m_colour, side * spokeWidth, Qt::SolidLine, Qt::RoundCap);
    for (int spoke = 0; spoke < spokeCount; ++spoke) {
        // The spoke at the current step is brightest; those behind it fade out.
        const int age = (m_step - spoke + spokeCount) % spokeCount;
        // At step 2, spoke 2 has age 0 and full opacity, spoke 1 has age 1, and spoke 3 has age 7
        // and a quarter of the opacity. A translucent colour is scaled, not replaced.
        QColor colour = m_colour;
        colour.setAlphaF(float(m_colour.alphaF() * (1.0 - (1.0 - faintestSpoke) * age / (spokeCount - 1))));
        pen.setColor(colour);
        painter.setPen(pen);
        // The quarter turn taken off puts spoke 0 at the top; as y grows downwards, higher spokes
        // follow clockwise.
        const double angle = 2 * M_PI * spoke / spokeCount - M_PI / 2;
        const QPointF direction(std::cos(angle), std::sin(angle));
        painter.drawLine(direction * side * innerRadius, direction * side * outerRadius);
    }
}

} // namespace platform
