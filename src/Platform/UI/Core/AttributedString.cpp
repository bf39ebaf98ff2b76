#include "Platform/UI/Core/AttributedString.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace platform {

namespace {

// Ends a grapheme cluster on either side (segmentation takes it for a control), draws
// nothing and lets a line break there, so that a long chain also wraps.
constexpr QChar clusterCut(0x200B);

// Where a long cluster starting at `start` needs a cut: before every code point that
// would make its piece longer than the bound.
void addCutsInCluster(const QString& text, qsizetype start, qsizetype end, QList<qsizetype>& cuts)
{
    int pieceLength = 0;
    for (qsizetype i = start; i < end; ++i) {
        if (text.at(i).isLowSurrogate() && i > start && text.at(i - 1).isHighSurrogate())
            continue;
        if (pieceLength == AttributedString::longestDrawnCluster) {
            cuts.append(i);
            pieceLength = 0;
        }
        ++pieceLength;
    }
}

// The positions, in order, before which a cut goes; none in a text of real clusters.
QList<qsizetype> overlongClusterCuts(const QString& text)
{
    QList<qsizetype> cuts;
    // A cluster over the bound takes at least as many UTF-16 units as code points.
    if (text.size() <= AttributedString::longestDrawnCluster)
        return cuts;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end != -1; start = end, end = clusters.toNextBoundary())
        if (end - start > AttributedString::longestDrawnCluster)
            addCutsInCluster(text, start, end, cuts);
    return cuts;
}

QString withCuts(const QString& text, const QList<qsizetype>& cuts)
{
    QString cut;
    cut.reserve(text.size() + cuts.size());
    qsizetype from = 0;
    for (const qsizetype at : cuts) {
        cut += QStringView(text).sliced(from, at - from);
        cut += clusterCut;
        from = at;
    }
    cut += QStringView(text).sliced(from);
    return cut;
}

} // namespace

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

AttributedString AttributedString::withOverlongClustersSplit() const
{
    const QList<qsizetype> cuts = overlongClusterCuts(m_text);
    if (cuts.isEmpty())
        return *this;
    AttributedString split;
    split.m_text = withCuts(m_text, cuts);
    // A cut at a run's start goes before the run, one at its end after it: a run takes
    // only the cuts between its own characters.
    const auto cutsBefore = [&cuts](qsizetype position) {
        return qsizetype(std::lower_bound(cuts.begin(), cuts.end(), position) - cuts.begin());
    };
    const auto cutsUpTo = [&cuts](qsizetype position) {
        return qsizetype(std::upper_bound(cuts.begin(), cuts.end(), position) - cuts.begin());
    };
    for (Run run : m_runs) {
        const qsizetype end = run.start + run.length;
        run.start += int(cutsUpTo(run.start));
        run.length = int(end + cutsBefore(end)) - run.start;
        split.m_runs.append(run);
    }
    return split;
}

} // namespace platform
