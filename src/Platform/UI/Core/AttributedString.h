#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QString>
#include <QTextLayout>

#include <functional>
#include <optional>

namespace platform {

// Text with runs of colour and font, as labels draw it. A run covers [start, start+length)
// in UTF-16 units; later runs win where runs overlap. Attributes a run leaves unset fall
// back to the label's own colour and font. The text is never interpreted as markup.
class AttributedString
{
public:
    struct Run
    {
        int start = 0;
        int length = 0;
        std::optional<QColor> colour;
        std::optional<QFont> font;
        bool operator==(const Run&) const = default;
    };

    AttributedString() = default;
    explicit AttributedString(QString text, std::optional<QColor> colour = std::nullopt,
                              std::optional<QFont> font = std::nullopt);

    const QString& text() const { return m_text; }
    const QList<Run>& runs() const { return m_runs; }
    bool isEmpty() const { return m_text.isEmpty(); }

    // Adds a run, clipped to the text; an empty or out-of-range run is ignored.
    void addAttributes(int start, int length, std::optional<QColor> colour, std::optional<QFont> font = std::nullopt);
    void append(const AttributedString& other);

    // The colour and font in force at a position, given the label's defaults.
    QColor colourAt(int position, const QColor& fallback) const;
    QFont fontAt(int position, const QFont& fallback) const;

    // The runs as text layout formats; `adjustFont`, when given, changes each run's
    // font first (a label shrinking its text to fit, say).
    QList<QTextLayout::FormatRange> formatRanges(const std::function<QFont(const QFont&)>& adjustFont = {}) const;

    // The text as it is drawn: a grapheme cluster of more than `longestDrawnCluster` code
    // points is cut into pieces of at most that many by a zero-width space, the runs
    // following their characters. Shaping a cluster costs far more than in step with its
    // length (an emoji chained by joiners, a mark stacked on marks), and a text may hold
    // one of a hundred thousand characters; no real one comes near the bound (the longest
    // emoji sequences hold about ten code points, a letter a handful of marks), so every
    // real text is returned as it is. Only for drawing: what is stored keeps its text.
    AttributedString withOverlongClustersSplit() const;
    static constexpr int longestDrawnCluster = 32;

    bool operator==(const AttributedString&) const = default;

private:
    QString m_text;
    QList<Run> m_runs;
};

} // namespace platform
