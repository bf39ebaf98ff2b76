#include "Platform/UI/Core/AttributedString.h"

#include <algorithm>

namespace platform {

AttributedString::AttributedString(QString text, std::optional<QColor> colour, std::optional<QFont> font)
    : m_text(std::move(text))
{
    if (colour || font)
        addAttributes(0, int(m_text.size()), colour, font);
}

void AttributedString::addAttributes(int start, int length, std::optional<QColor> colour, std::optional<QFont> font)
{
    const int begin = std::max(0, start);
    const int end = std::min(int(m_text.size()), start + std::max(0, length));
    if (end <= begin || (!colour && !font))
        return;
    m_runs.append(Run { begin, end - begin, std::move(colour), std::move(font) });
}

void AttributedString::append(const AttributedString& other)
{
    const int offset = int(m_text.size());
    m_text += other.m_text;
    for (Run run : other.m_runs) {
        run.start += offset;
        m_runs.append(run);
    }
}

QColor AttributedString::colourAt(int position, const QColor& fallback) const
{
    QColor result = fallback;
    for (const Run& run : m_runs)
        if (run.colour && position >= run.start && position < run.start + run.length)
            result = *run.colour;
    return result;
}

QFont AttributedString::fontAt(int position, const QFont& fallback) const
{
    QFont result = fallback;
    for (const Run& run : m_runs)
        if (run.font && position >= run.start && position < run.start + run.length)
            result = *run.font;
    return result;
}

QList<QTextLayout::FormatRange> AttributedString::formatRanges(const std::function<QFont(const QFont&)>& adjustFont) const
{
    QList<QTextLayout::FormatRange> ranges;
    for (const Run& run : m_runs) {
        QTextLayout::FormatRange range;
        range.start = run.start;
        range.length = run.length;
        if (run.colour)
            range.format.setForeground(*run.colour);
        if (run.font)
            range.format.setFont(adjustFont ? adjustFont(*run.font) : *run.font);
        ranges.append(range);
    }
    return ranges;
}

} // namespace platform
