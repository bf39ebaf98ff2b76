/*
 * Draws a button with an optional image beside a one-line title and turns mouse and keyboard input
 * into taps. Setters store their value and ask for a repaint, and for a new size hint where the
 * hint depends on it. paintEvent takes the state from currentState and works out font, ellipsis
 * and placement afresh each time; visibleTitle uses the same helpers, so it gives the text as
 * drawn. A mouse release and an activating key both end in tap.
 */
#include "Platform/UI/Controls/Button.h"

#include "Platform/Services/ImageCatalogue.h"
#include "Platform/UI/Core/OutlineShift.h"
#include "Platform/UI/Core/SystemFont.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

namespace {
constexpr double iconTitleSpacing = 6;
constexpr qreal iconRenderScale = 3.0;
constexpr double fontScaleStep = 0.05;
constexpr double focusRingWidth = 2;
const QColor focusRingColour(0, 122, 255);
}

Button::Button(QWidget* parent)
    : View(parent)
{
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab only: a click leaves the focus where it was, as a tap does.
    setFocusPolicy(Qt::TabFocus);
    // The Normal entries have to exist: titleColour and titleFont fall back on them for states
    // without their own.
    m_colours.insert(int(State::Normal), QColor(0, 122, 255));
    m_fonts.insert(int(State::Normal), SystemFont::regular(17));
}

void Button::setTitle(const QString& title)
{
    m_title = title;
    updateGeometry();
    update();
}

void Button::setTitleColour(const QColor& colour, State state)
{
    m_colours.insert(int(state), colour);
    update();
}

QColor Button::titleColour(State state) const
{
    // A colour set for the state is used as it stands, with no fading on top.
    if (m_colours.contains(int(state)))
        return m_colours.value(int(state));
    QColor colour = m_colours.value(int(State::Normal));
    // Without a colour of their own, pressed and disabled buttons fade their normal colour.
    if (state == State::Highlighted)
        colour.setAlphaF(colour.alphaF() * 0.7f);
    else if (state == State::Disabled)
        colour.setAlphaF(colour.alphaF() * 0.3f);
    return colour;
}

void Button::setTitleFont(const QFont& font, State state)
{
    m_fonts.insert(int(state), font);
    updateGeometry();
    update();
}

QFont Button::titleFont(State state) const
{
    return m_fonts.value(int(state), m_fonts.value(int(State::Normal)));
}

void Button::setImageNamed(const QString& name, const QSize& size)
{
    const QSize target = size.isEmpty() ? ImageCatalogue::naturalSize(name) : size;
    setImage(ImageCatalogue::image(name, target, iconRenderScale));
}

void Button::setImage(const QImage& image)
{
    m_image = image;
    updateGeometry();
    update();
}

void Button::setImageTint(const QColor& colour)
{
    m_imageTint = colour;
    update();
}

void Button::setAdjustsFontSizeToFitWidth(bool adjusts, double minimumScaleFactor)
{
    m_adjustsFontSize = adjusts;
    // The lower bound keeps the scale above zero, so the title cannot shrink to nothing.
    m_minimumScale = std::clamp(minimumScaleFactor, 0.1, 1.0);
    update();
}

// Shrinks the title in steps of 5% of its natural size until it fits or the minimum is reached;
// elidedTitle deals with what is still too wide. A 20 pixel font with a minimum of 0.9 is tried at
// 20, then 19, then 18.
QFont Button::fittedTitleFont(State state, double width) const
{
    QFont font = titleFont(state);
    if (!m_adjustsFontSize || width <= 0)
        return font;
    // Fonts of the looks are sized in pixels (screen points), others in points.
    const bool inPixels = font.pixelSize() > 0;
    const double natural = inPixels ? font.pixelSize() : font.pointSizeF();
    if (natural <= 0)
        return font;
    double scale = 1.0;
    while (scale > m_minimumScale && QFontMetricsF(font).horizontalAdvance(m_title) > width) {
        // Each step scales the natural size, not the last result, so rounding to whole pixels does
        // not add up. The max makes the last step land on the minimum.
        scale = std::max(m_minimumScale, scale - fontScaleStep);
        if (inPixels)
            font.setPixelSize(std::max(1, int(natural * scale)));
        else
            font.setPointSizeF(natural * scale);
    }
    return font;
}

void Button::setSelected(bool selected)
{
    m_selected = selected;
    update();
}

// The order decides when several hold: disabled hides a press, and a press hides the selection.
Button::State Button::currentState() const
{
    if (!isEnabled())
        return State::Disabled;
    if (isHighlighted())
        return State::Highlighted;
    if (m_selected)
        return State::Selected;
    return State::Normal;
}

QSizeF Button::imageSize() const
{
    // Layout units rather than pixels: an image 60 pixels wide with a device pixel ratio of 3
    // counts as 20.
    return m_image.isNull() ? QSizeF() : QSizeF(m_image.size()) / m_image.devicePixelRatio();
}

double Button::imageWidthBesideTitle() const
{
    if (m_image.isNull())
        return 0;
    // The gap counts only when a title follows; otherwise an image alone would sit off centre.
    return imageSize().width() + (m_title.isEmpty() ? 0 : iconTitleSpacing);
}

double Button::titleRoom() const
{
    return std::max(0.0, contentsRect().width() - imageWidthBesideTitle());
}

QString Button::elidedTitle(const QFont& font, double room) const
{
    return QFontMetricsF(font).elidedText(m_title, Qt::ElideRight, room);
}

QString Button::visibleTitle() const
{
    const double room = titleRoom();
    return elidedTitle(fittedTitleFont(currentState(), room), room);
}

// Measures the full title in the normal font, neither shrunk nor elided, so the hint does not
// change as the button is pressed or squeezed.
QSize Button::sizeHint() const
{
    const QSizeF image = imageSize();
    const QFontMetricsF metrics(titleFont(State::Normal));
    const double titleWidth = m_title.isEmpty() ? 0 : metrics.horizontalAdvance(m_title);
    double width = imageWidthBesideTitle() + titleWidth;
    double height = std::max(image.height(), m_title.isEmpty() ? 0.0 : metrics.height());
    const QMargins margins = contentsMargins();
    // Rounded up, because a width cut from 50.2 to 50 would leave the title too little room and
    // shrink or elide it.
    return QSize(int(std::ceil(width)) + margins.left() + margins.right(),
                 int(std::ceil(height)) + margins.top() + margins.bottom());
}

void Button::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    const State state = currentState();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);

    // The content stays inside the margins: a title too wide for them, once shrunk as
    // far as it may be, ends in an ellipsis rather than running past both sides.
    const QRectF area(contentsRect());
    const double room = titleRoom();
    const QFont font = fittedTitleFont(state, room);
    const QString title = m_title.isEmpty() ? QString() : elidedTitle(font, room);
    const double contentWidth
        = imageWidthBesideTitle() + (title.isEmpty() ? 0 : QFontMetricsF(font).horizontalAdvance(title));
    double x = area.left() + (area.width() - contentWidth) / 2.0;
    if (m_alignment & Qt::AlignLeft)
        x = area.left();
    else if (m_alignment & Qt::AlignRight)
        x = area.left() + area.width() - contentWidth;

    // A right-to-left button reads from its right: the image, then the title to its left.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    const auto placed = [&](const QRectF& rect) {
        // Reflects the rectangle about the middle of the area. In an area from 0 to 100, one at 20
        // with width 10 moves by 50 to 70, which leaves 20 free on the right instead of the left.
        return mirrored ? rect.translated(2 * area.left() + area.width() - 2 * rect.left() - rect.width(), 0) : rect;
    };

    // The same factors as the fallback fades in titleColour, so image and title dim together.
    const double stateAlpha = state == State::Highlighted ? 0.7 : state == State::Disabled ? 0.3 : 1.0;
    if (!m_image.isNull()) {
        const QSizeF image = imageSize();
        const QRectF target = placed(QRectF(QPointF(x, area.top() + (area.height() - image.height()) / 2), image));
        QImage drawn = m_image;
        if (m_imageTint.isValid()) {
            // The tint is painted on a copy, so m_image keeps its own colours. SourceIn replaces
            // the colour but keeps the image's transparency, which is why a format with alpha is
            // needed.
            drawn = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            QPainter tint(&drawn);
            tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
            tint.fillRect(drawn.rect(), m_imageTint);
        }
        painter.setOpacity(stateAlpha);
        painter.drawImage(target, drawn);
        // titleColour already holds the title's fade; leaving the opacity lowered would fade it
        // twice.
        painter.setOpacity(1.0);
        x += imageWidthBesideTitle();
    }
    if (!title.isEmpty()) {
        // When mirrored, the rectangle has to be exactly as wide as the text: the text starts at
        // its left edge, so spare width would open a gap between title and image.
        const double titleWidth = mirrored ? QFontMetricsF(font).horizontalAdvance(title) : area.left() + area.width() - x;
        const QRectF titleRect = placed(QRectF(x, area.top(), titleWidth, area.height()));
        painter.setFont(font);
        painter.setPen(titleColour(state));
        OutlineShift::settleFor(font, painter);
        // AlignAbsolute stops Qt from swapping left and right in a right-to-left layout, since
        // `placed` has already mirrored the rectangle.
        painter.drawText(titleRect, Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter, title);
    }
    if (m_keyboardFocus && !isDrawingPicture())
        paintFocusRing(painter);
}

// The bounds are inset by half the pen width because a stroke is centred on its path; otherwise
// the outer half would be cut off at the widget's edge. The radius is capped at half the shorter
// side.
void Button::paintFocusRing(QPainter& painter) const
{
    // A white line inside the blue one keeps the ring seen on blue buttons too.
    const QRectF bounds = QRectF(rect()).adjusted(focusRingWidth / 2, focusRingWidth / 2, -focusRingWidth / 2,
                                                  -focusRingWidth / 2);
    const double radius = std::min({ cornerRadius(), bounds.width() / 2, bounds.height() / 2 });
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(focusRingColour, focusRingWidth));
    painter.drawRoundedRect(bounds, radius, radius);
    painter.setPen(QPen(Qt::white, 1));
    // Half the blue pen plus half the white one, 1 + 0.5, so the two lines touch without
    // overlapping.
    const QRectF inner = bounds.adjusted(1.5, 1.5, -1.5, -1.5);
    painter.drawRoundedRect(inner, std::max(0.0, radius - 1.5), std::max(0.0, radius - 1.5));
}

void Button::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    m_pressed = true;
    m_inside = true;
    update();
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed)
        return;
    // A press still counts up to about 20 units outside the button. Moving farther drops the
    // highlight, and coming back before the release restores it.
    const bool inside = rect().adjusted(-20, -20, 20, 20).contains(event->position().toPoint());
    if (inside != m_inside) {
        m_inside = inside;
        update();
    }
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    // Read before the flags are cleared below. The button may have been disabled while it was
    // held, so that is tested again here.
    const bool fire = m_inside && isEnabled();
    m_pressed = false;
    m_inside = false;
    update();
    // Comes last, so handlers find the button already released.
    if (fire)
        tap();
}

// Receivers connected directly to the signal run before the onTap callback.
void Button::tap()
{
    Q_EMIT tapped();
    if (onTap)
        onTap();
}

void Button::focusInEvent(QFocusEvent* event)
{
    View::focusInEvent(event);
    // Focus gained in another way, such as by code or by the window becoming active, shows no ring
    // and leaves keyPressEvent passing the keys on.
    m_keyboardFocus = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    update();
}

void Button::focusOutEvent(QFocusEvent* event)
{
    View::focusOutEvent(event);
    m_keyboardFocus = false;
    update();
}

void Button::keyPressEvent(QKeyEvent* event)
{
    const bool pressKey = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries KeypadModifier, so that one is masked out; with any other
    // modifier, as in Ctrl+Return, the key is left to the base class.
    if (!m_keyboardFocus || !pressKey || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return View::keyPressEvent(event);
    event->accept();
    if (isEnabled())
        tap();
}

void Button::changeEvent(QEvent* event)
{
    View::changeEvent(event);
    // Both change what paintEvent draws: the faded colours of a disabled button, or the mirrored
    // order of image and title.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::LayoutDirectionChange)
        update();
}

} // namespace platform
