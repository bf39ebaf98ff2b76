#pragma once

#include "Platform/UI/Core/AttributedString.h"
#include "Platform/UI/Core/View.h"

#include <QTextLayout>

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Plain or attributed text with a line limit (0 = unlimited), tail truncation and
// optional shrink-to-fit for one-line labels. A label in a shown window lays out no
// more lines than the window's height holds: a hundred thousand characters cost what
// a screenful does, and the lines that can be seen are the same.
class Label : public View
{
    Q_OBJECT
    // Lets layout files give a label a fixed text that needs no translation (a separator).
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment)

public:
    explicit Label(QWidget* parent = nullptr);

    QString text() const { return m_text.text(); }
    void setText(const QString& text);
    const AttributedString& attributedText() const { return m_text; }
    void setAttributedText(const AttributedString& text);

    QColor textColour() const { return m_textColour; }
    void setTextColour(const QColor& colour);
    void setFont(const QFont& font);

    // Left and right are the start and the end of a line in the label's layout direction,
    // as in Qt's own labels (unless Qt::AlignAbsolute), so that a right-to-left screen
    // needs no alignments of its own.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);

    void setAdjustsFontSizeToFitWidth(bool adjusts, double minimumScaleFactor = 0.5);
    double lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(double extra);

    // Whether the last drawn line lost text to the line limit.
    bool isTruncated(double width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSizeF sizeThatFits(double width) const;
    // How many characters of the text a layout at `width` hands to the text engine:
    // all of a text that fits, about a window's worth of a longer one.
    int laidOutLength(double width) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    struct Laid
    {
        std::shared_ptr<const QTextLayout> layout;
        int lineCount = 0;
        bool truncated = false;
        // The lines ended at the line limit or the window's height before the text handed in did.
        bool stoppedShort = false;
        double height = 0;
        double width = 0;
    };
    Laid layOut(double width, double fontScale) const;
    Laid layOutAnew(double width, double fontScale, double heightLimit) const;
    // Lays out the first `length` characters of `text` (all of it when longer).
    Laid layOutStart(const QString& text, qsizetype length, double width, double fontScale, double heightLimit) const;
    // Whether a layout of the start of the text drew what the whole text would.
    bool showsAsWhole(const Laid& laid, double width, double fontScale) const;
    // The height past which no line can be seen: the shown window's, else unlimited.
    double visibleHeightLimit() const;
    // Enough characters to fill the lines that can be seen, at the narrowest glyphs.
    qsizetype firstLengthToLayOut(double width, double fontScale, double heightLimit) const;
    double fittingScale(double width) const;
    // The horizontal alignment on screen, after the layout direction.
    Qt::Alignment lineAlignment() const;
    // The pixel size of the largest font the text is drawn in.
    double largestFontPixels() const;
    QFont scaledFont(const QFont& base, double fontScale) const;
    QList<QTextLayout::FormatRange> formats(double fontScale, qsizetype length) const;

    AttributedString m_text;
    // What is laid out, measured and drawn: the text with any grapheme cluster too long
    // to shape in reasonable time cut into pieces (see withOverlongClustersSplit).
    AttributedString m_drawnText;
    QColor m_textColour = Qt::black;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
    int m_numberOfLines = 1;
    bool m_adjustsFontSize = false;
    double m_minimumScale = 0.5;
    double m_lineSpacing = 0;
    // The window height the last layout stopped at (infinite for none), so that a label
    // shown in another window, or first shown at all, has its size asked for again.
    mutable double m_heightLimitUsed = std::numeric_limits<double>::infinity();

    // Everything a layout depends on.
    struct LayoutKey
    {
        AttributedString text;
        QFont font;
        double width = 0;
        double fontScale = 1;
        double heightLimit = 0;
        int numberOfLines = 0;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        double lineSpacing = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    // The last few layouts made: a label is measured and drawn many times with the same
    // text (its cell sized, each frame of a scroll, a picture at another scale), and
    // shaping the text again each time was most of what a list's frame cost. A few,
    // because shrinking to fit measures at other scales between two drawings.
    mutable std::vector<std::pair<LayoutKey, Laid>> m_recentLayouts;
};

} // namespace platform
