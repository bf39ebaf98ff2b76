#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

#include <optional>

// Reads what a screenshot shows: its words with their boxes (through tesseract) and
// the flat-coloured controls (buttons) with the words on them. Nothing here knows the
// application; it sees pixels only.
class ScreenReader
{
public:
    struct Word
    {
        QString text;
        QRect box;
    };

    struct Control
    {
        QColor colour;
        QRect box;
        QString label;
    };

    // How hard to look: the fast page layout first; the sparse one finds scattered
    // words (a bar of buttons, labels over pictures) at a few times the cost.
    enum class Effort { Quick, Thorough };

    explicit ScreenReader(const QImage& screenshot);

    const QImage& image() const { return m_image; }

    // The words of the page: Quick reads it as blocks of text; Thorough adds a sparse
    // reading, which finds scattered words (each read once, then kept). The labels of
    // controls are not among them: a control is found by its colour, then its label.
    QList<Word> words(Effort effort = Effort::Quick);
    QList<Control> controls();

    // The box of `phrase` (words on one line, in order, in the same case; edge
    // punctuation and one misread letter in a long word are forgiven), the first from
    // the top, or none.
    // `within` limits the search to a part of the screen.
    std::optional<QRect> find(const QString& phrase, Effort effort = Effort::Quick, const QRect& within = {});
    QList<QRect> findAll(const QString& phrase, Effort effort = Effort::Quick, const QRect& within = {});
    // The control whose label holds `phrase` (and of `colour`, when given), the first
    // from the top.
    std::optional<Control> control(const QString& phrase, const std::optional<QColor>& colour = std::nullopt);

    // All words read, one line per word with its box: what a failure message shows.
    QString transcript();

    // The share of the pixels in `area` within `tolerance` (per channel) of `colour`.
    double share(const QColor& colour, const QRect& area, int tolerance = 12) const;

    static bool sameWord(const QString& seen, const QString& wanted);

private:
    static QList<Word> recognise(const QImage& picture, int pageMode);
    static QImage inkOnPaper(const QImage& screenshot);

    QImage m_image;
    std::optional<QList<Word>> m_quick;
    std::optional<QList<Word>> m_sparse;
    std::optional<QList<Control>> m_controls;
};
