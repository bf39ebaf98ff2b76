#include "Platform/UI/Controls/Label.h"

#include "Platform/UI/Core/OutlineShift.h"
#include "Platform/UI/Core/SystemFont.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {


Label::Label(QWidget* parent)
    : View(parent)
{
    QWidget::setFont(SystemFont::regular(17));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void Label::setText(const QString& text)
{
    setAttributedText(AttributedString(text));
}

void Label::setAttributedText(const AttributedString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    m_drawnText = text.withOverlongClustersSplit();
    updateGeometry();
    update();
}

void Label::setTextColour(const QColor& colour)
{
    m_textColour = colour;
    update();
}

void Label::setFont(const QFont& font)
{
    QWidget::setFont(font);
    updateGeometry();
    update();
}

void Label::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

Qt::Alignment Label::lineAlignment() const
{
    return QStyle::visualAlignment(layoutDirection(), m_alignment) & Qt::AlignHorizontal_Mask;
}

void Label::setNumberOfLines(int lines)
{
    m_numberOfLines = std::max(0, lines);
    updateGeometry();
    update();
}

void Label::setAdjustsFontSizeToFitWidth(bool adjusts, double minimumScaleFactor)
{
    m_adjustsFontSize = adjusts;
    m_minimumScale = std::clamp(minimumScaleFactor, 0.1, 1.0);
    update();
}

void Label::setLineSpacing(double extra)
{
    m_lineSpacing = extra;
    updateGeometry();
    update();
}

QFont Label::scaledFont(const QFont& base, double fontScale) const
{
    if (fontScale >= 1.0)
        return base;
    QFont font = base;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::floor(font.pixelSize() * fontScale))));
    else if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * fontScale);
    // A run's font that sets no size at all takes the label's, already scaled.
    return font;
}

double Label::largestFontPixels() const
{
    int largest = QFontInfo(font()).pixelSize();
    for (const AttributedString::Run& run : m_drawnText.runs())
        if (run.font)
            largest = std::max(largest, QFontInfo(*run.font).pixelSize());
    return largest;
}

QList<QTextLayout::FormatRange> Label::formats(double fontScale, qsizetype length) const
{
    QList<QTextLayout::FormatRange> ranges;
    for (QTextLayout::FormatRange range :
         m_drawnText.formatRanges([this, fontScale](const QFont& run) { return scaledFont(run, fontScale); })) {
        if (range.start >= length)
            continue;
        range.length = int(std::min<qsizetype>(range.length, length - range.start));
        ranges.append(range);
    }
    return ranges;
}

double Label::visibleHeightLimit() const
{
    const QWidget* shell = window();
    if (isWindow() || !shell->isVisible())
        return std::numeric_limits<double>::infinity();
    return shell->height();
}

qsizetype Label::firstLengthToLayOut(double width, double fontScale, double heightLimit) const
{
    const QFontMetricsF metrics(scaledFont(font(), fontScale));
    double narrowest = metrics.averageCharWidth();
    for (const QChar glyph : QStringLiteral(" .,'il|"))
        narrowest = std::min(narrowest, metrics.horizontalAdvance(glyph));
    const double perLine = width / std::max(1.0, narrowest) + 2;
    double lines = std::isfinite(heightLimit) ? heightLimit / std::max(1.0, metrics.height() + m_lineSpacing) + 2
                                              : std::numeric_limits<double>::infinity();
    if (m_numberOfLines > 0)
        lines = std::min<double>(lines, m_numberOfLines);
    // Twice over: a glyph may take more than one character (emoji, accents).
    const double length = 2 * lines * perLine;
    return length >= double(m_drawnText.text().size()) ? m_drawnText.text().size() : qsizetype(length);
}

Label::Laid Label::layOut(double width, double fontScale) const
{
    constexpr size_t layoutsKept = 3;
    const double heightLimit = visibleHeightLimit();
    m_heightLimitUsed = heightLimit;
    LayoutKey key { m_text,          font(),      width,           fontScale,    heightLimit,
                    m_numberOfLines, m_alignment, layoutDirection(), m_lineSpacing };
    const auto known = std::find_if(m_recentLayouts.begin(), m_recentLayouts.end(),
                                    [&key](const auto& recent) { return recent.first == key; });
    if (known != m_recentLayouts.end()) {
        std::rotate(m_recentLayouts.begin(), known, known + 1);
        return m_recentLayouts.front().second;
    }
    Laid laid = layOutAnew(width, fontScale, heightLimit);
    if (m_recentLayouts.size() == layoutsKept)
        m_recentLayouts.pop_back();
    m_recentLayouts.insert(m_recentLayouts.begin(), { std::move(key), laid });
    return laid;
}

Label::Laid Label::layOutAnew(double width, double fontScale, double heightLimit) const
{
    QString text = m_drawnText.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    qsizetype length = firstLengthToLayOut(width, fontScale, heightLimit);
    for (;;) {
        Laid laid = layOutStart(text, length, width, fontScale, heightLimit);
        if (length >= text.size() || showsAsWhole(laid, width, fontScale))
            return laid;
        length *= 2;
    }
}

Label::Laid Label::layOutStart(const QString& text, qsizetype length, double width, double fontScale,
                               double heightLimit) const
{
    length = std::max<qsizetype>(1, length);
    if (length < text.size() && text.at(length - 1).isHighSurrogate())
        ++length;
    const QString start = length < text.size() ? text.left(length) : text;
    Laid laid;
    const auto layout = std::make_shared<QTextLayout>(start, scaledFont(font(), fontScale));
    laid.layout = layout;
    QTextOption option;
    option.setWrapMode(m_numberOfLines == 1 ? QTextOption::NoWrap : QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(lineAlignment());
    layout->setTextOption(option);
    layout->setFormats(formats(fontScale, start.size()));
    layout->beginLayout();
    double y = 0;
    bool atLineLimit = false;
    bool belowWindow = false;
    for (;;) {
        atLineLimit = m_numberOfLines > 0 && laid.lineCount == m_numberOfLines;
        belowWindow = !atLineLimit && laid.lineCount > 0 && y >= heightLimit;
        if (atLineLimit || belowWindow)
            break;
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + m_lineSpacing;
        laid.width = std::max(laid.width, line.naturalTextWidth());
        ++laid.lineCount;
    }
    layout->endLayout();
    laid.height = laid.lineCount > 0 ? y - m_lineSpacing : 0;
    if (laid.lineCount > 0) {
        const QTextLine last = laid.layout->lineAt(laid.lineCount - 1);
        const bool moreText = last.textStart() + last.textLength() < start.size();
        const bool overflows = last.naturalTextWidth() > width + 0.5;
        // A last line too wide for the label is cut with an ellipsis wherever its text ends.
        laid.stoppedShort = (atLineLimit && (moreText || overflows)) || (belowWindow && moreText);
        // Lines go on past the window's bottom, where nobody sees them: no ellipsis there.
        laid.truncated = belowWindow ? !moreText && overflows : moreText || overflows;
    }
    return laid;
}

bool Label::showsAsWhole(const Laid& laid, double width, double fontScale) const
{
    if (!laid.stoppedShort)
        return false;
    if (!laid.truncated)
        return true;
    // The last line is drawn from the rest of the text with an ellipsis: the rest laid out
    // must already be too wide for the line, or the whole rest might end differently.
    const QTextLine last = laid.layout->lineAt(laid.lineCount - 1);
    const QString rest = laid.layout->text().mid(last.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
    const QFont lineFont = scaledFont(m_drawnText.fontAt(last.textStart(), font()), fontScale);
    return QFontMetricsF(lineFont).horizontalAdvance(rest) > width;
}

int Label::laidOutLength(double width) const
{
    if (m_text.isEmpty())
        return 0;
    return int(layOut(width, fittingScale(width)).layout->text().size());
}

double Label::fittingScale(double width) const
{
    if (!m_adjustsFontSize || m_numberOfLines != 1 || width <= 0)
        return 1.0;
    double scale = 1.0;
    while (scale > m_minimumScale && layOut(1e6, scale).width > width)
        scale = std::max(m_minimumScale, scale - 0.05);
    return scale;
}

bool Label::isTruncated(double width) const
{
    return layOut(width, fittingScale(width)).truncated;
}

QSizeF Label::sizeThatFits(double width) const
{
    if (m_text.isEmpty())
        return { 0, 0 };
    const Laid laid = layOut(width > 0 ? width : 1e6, 1.0);
    return { std::ceil(laid.width), std::ceil(laid.height) };
}

QSize Label::sizeHint() const
{
    const QSizeF natural = sizeThatFits(m_numberOfLines == 1 ? 0 : 300);
    return QSize(int(natural.width()), std::max(int(natural.height()), int(std::ceil(QFontMetricsF(font()).height()))));
}

QSize Label::minimumSizeHint() const
{
    return QSize(0, m_text.isEmpty() ? 0 : int(std::ceil(QFontMetricsF(font()).height())));
}

int Label::heightForWidth(int width) const
{
    if (m_text.isEmpty())
        return 0;
    return int(std::ceil(layOut(width, 1.0).height));
}

void Label::changeEvent(QEvent* event)
{
    View::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
    else if (event->type() == QEvent::LayoutDirectionChange)
        update();
}

void Label::showEvent(QShowEvent* event)
{
    View::showEvent(event);
    // Only a text long enough for a window to cut can change its height here.
    const double limit = visibleHeightLimit();
    if (limit != m_heightLimitUsed && firstLengthToLayOut(width(), 1.0, limit) < m_drawnText.text().size())
        updateGeometry();
}

void Label::paintEvent(QPaintEvent* event)
{
    View::paintEvent(event);
    if (m_text.isEmpty())
        return;
    const double width = this->width();
    const double scale = fittingScale(width);
    Laid laid = layOut(width, scale);

    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(m_textColour);

    double top = 0;
    if (m_alignment & Qt::AlignVCenter)
        top = (height() - laid.height) / 2;
    else if (m_alignment & Qt::AlignBottom)
        top = height() - laid.height;

    const bool drawsOutlines = OutlineShift::drawsOutlines(largestFontPixels(), painter);
    const int lines = laid.lineCount;
    // Draw every line but the last as laid out; the last one may need an ellipsis.
    for (int i = 0; i < lines; ++i) {
        QTextLine line = laid.layout->lineAt(i);
        const bool last = i == lines - 1;
        if (!last || !laid.truncated) {
            if (drawsOutlines)
                OutlineShift::settleFor(line, painter);
            line.draw(&painter, QPointF(0, top));
            continue;
        }
        const int start = line.textStart();
        const QFont lineFont = scaledFont(m_drawnText.fontAt(start, font()), scale);
        const QColor lineColour = m_drawnText.colourAt(start, m_textColour);
        QString rest = laid.layout->text().mid(start).replace(QChar::LineSeparator, QLatin1Char(' '));
        const QFontMetricsF metrics(lineFont);
        const QString elided = metrics.elidedText(rest, Qt::ElideRight, width);
        // Keep run colours on the visible part by re-laying the elided line.
        QTextLayout tail(elided, lineFont);
        QList<QTextLayout::FormatRange> ranges;
        for (QTextLayout::FormatRange range : formats(scale, laid.layout->text().size())) {
            range.start -= start;
            if (range.start + range.length <= 0)
                continue;
            if (range.start < 0) {
                range.length += range.start;
                range.start = 0;
            }
            ranges.append(range);
        }
        tail.setFormats(ranges);
        QTextOption option;
        option.setWrapMode(QTextOption::NoWrap);
        option.setAlignment(lineAlignment());
        tail.setTextOption(option);
        tail.beginLayout();
        QTextLine tailLine = tail.createLine();
        tailLine.setLineWidth(width);
        tailLine.setPosition(QPointF(0, line.y()));
        tail.endLayout();
        painter.setPen(lineColour);
        if (drawsOutlines)
            OutlineShift::settleFor(tailLine, painter);
        tail.draw(&painter, QPointF(0, top));
        painter.setPen(m_textColour);
    }
}

} // namespace platform
