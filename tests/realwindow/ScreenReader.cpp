#include "ScreenReader.h"

#include <QDir>
#include <QHash>
#include <QProcess>
#include <QTemporaryFile>

#include <algorithm>
#include <vector>

namespace {

// Tesseract's page layouts: 3 finds blocks of text, 11 scattered words in any order,
// 6 takes the picture as one block of lines (the stacked labels of the controls).
constexpr int pageLayoutAuto = 3;
constexpr int pageLayoutSparse = 11;
constexpr int pageLayoutBlock = 6;
// Words read with less confidence than this are noise from icons and pictures.
constexpr int minimumConfidence = 30;

// Ink against its surroundings: a window this many pixels either way decides whether
// the ground is light (dark ink on it) or dark or coloured (light ink on it), and how
// far from the ground a pixel must be to count as ink.
constexpr int groundRadius = 20;
constexpr int inkContrast = 40;
// No glyph at the window scales used is taller; taller ink is an edge of a card or a
// gap between buttons, which only confuses the reader.
constexpr int tallestGlyph = 60;

// A control is a flat patch of one strong colour (saturated, or a dark grey) about
// the size of a button.
constexpr int controlColourTolerance = 12;
constexpr int controlMinimumArea = 1200;
constexpr int controlMinimumSide = 36;
constexpr int controlMaximumHeight = 200;
constexpr double controlMinimumFill = 0.55;
constexpr int controlPadding = 16;
// How far (summed over red, green and blue) a pixel of a control is from its colour to
// be part of the label on it.
constexpr int labelContrast = 150;
// How far a patch's colour must reach right and down from where it starts.
constexpr int flatSpan = 4;

// Sums of a value over any rectangle of the picture, each in constant time.
struct Integral
{
    int width, height;
    std::vector<qint64> sums;
    template <typename Value>
    Integral(int w, int h, Value value)
        : width(w), height(h), sums(std::size_t(w + 1) * (h + 1), 0)
    {
        for (int y = 0; y < h; ++y) {
            qint64 row = 0;
            for (int x = 0; x < w; ++x) {
                row += value(x, y);
                sums[std::size_t(y + 1) * (w + 1) + x + 1] = sums[std::size_t(y) * (w + 1) + x + 1] + row;
            }
        }
    }
    qint64 sum(int x0, int y0, int x1, int y1) const
    {
        const auto at = [this](int x, int y) { return sums[std::size_t(y) * (width + 1) + x]; };
        return at(x1, y1) - at(x1, y0) - at(x0, y1) + at(x0, y0);
    }
};

int saturation(QRgb c)
{
    return std::max({ qRed(c), qGreen(c), qBlue(c) }) - std::min({ qRed(c), qGreen(c), qBlue(c) });
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

bool isControlColour(QRgb c)
{
    const int brightest = std::max({ qRed(c), qGreen(c), qBlue(c) });
    return saturation(c) > 60 || (brightest > 25 && brightest < 90);
}

QString normalised(QString word)
{
    word.replace(QChar(0x2019), QLatin1Char('\'')).replace(QChar(0x2018), QLatin1Char('\''));
    qsizetype start = 0, end = word.size();
    while (start < end && !word.at(start).isLetterOrNumber())
        ++start;
    while (end > start && !word.at(end - 1).isLetterOrNumber())
        --end;
    return word.mid(start, end - start);
}

int editDistance(const QString& a, const QString& b)
{
    std::vector<int> row(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({ row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1) });
            diagonal = above;
        }
    }
    return row[b.size()];
}

// Whether `next` continues a line of words that ends with `last`.
bool followsOnLine(const QRect& last, const QRect& next)
{
    const int height = std::max(last.height(), next.height());
    return next.left() >= last.left() + last.width() / 2 && next.left() - last.right() < 2 * height
        && std::abs(next.center().y() - last.center().y()) < height * 0.6;
}

} // namespace

ScreenReader::ScreenReader(const QImage& screenshot)
    : m_image(screenshot.convertToFormat(QImage::Format_RGB32))
{
}

bool ScreenReader::sameWord(const QString& seen, const QString& wanted)
{
    const QString a = normalised(seen), b = normalised(wanted);
    if (a == b)
        return !a.isEmpty();
    // One misread letter in a long word ("Renlying") is still that word; short words
    // must match exactly, or "Save" would be "Safe".
    return b.size() >= 6 && editDistance(a, b) <= 1;
}

QImage ScreenReader::inkOnPaper(const QImage& shot)
{
    const int w = shot.width(), h = shot.height();
    std::vector<uchar> grey(std::size_t(w) * h), light(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const int g = qGray(line[x]);
            grey[std::size_t(y) * w + x] = uchar(g);
            light[std::size_t(y) * w + x] = g > 190 && saturation(line[x]) < 50;
        }
    }
    const auto at = [w](std::vector<uchar>& v, int x, int y) -> int { return v[std::size_t(y) * w + x]; };
    const Integral all(w, h, [&](int x, int y) { return at(grey, x, y); });
    const Integral lightCount(w, h, [&](int x, int y) { return at(light, x, y); });
    const Integral lightSum(w, h, [&](int x, int y) { return at(light, x, y) ? at(grey, x, y) : 0; });

    QImage paper(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y) {
        uchar* out = paper.scanLine(y);
        const int y0 = std::max(0, y - groundRadius), y1 = std::min(h, y + groundRadius + 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::max(0, x - groundRadius), x1 = std::min(w, x + groundRadius + 1);
            const qint64 area = qint64(y1 - y0) * (x1 - x0);
            const qint64 lights = lightCount.sum(x0, y0, x1, y1);
            const int value = at(grey, x, y);
            bool ink;
            if (lights * 2 > area) {
                ink = value < lightSum.sum(x0, y0, x1, y1) / lights - inkContrast;
            } else {
                const qint64 darks = std::max<qint64>(1, area - lights);
                ink = value > (all.sum(x0, y0, x1, y1) - lightSum.sum(x0, y0, x1, y1)) / darks + inkContrast;
            }
            out[x] = ink ? 0 : 255;
        }
    }

    std::vector<uchar> seen(std::size_t(w) * h, 0);
    std::vector<int> pending, piece;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || paper.constScanLine(start / w)[start % w])
            continue;
        piece.clear();
        pending.push_back(start);
        seen[start] = 1;
        int top = h, bottom = 0;
        while (!pending.empty()) {
            const int p = pending.back();
            pending.pop_back();
            piece.push_back(p);
            const int px = p % w, py = p / w;
            top = std::min(top, py);
            bottom = std::max(bottom, py);
            for (const auto& [dx, dy] : { std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1) }) {
                const int nx = px + dx, ny = py + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const int n = ny * w + nx;
                if (!seen[n] && !paper.constScanLine(ny)[nx]) {
                    seen[n] = 1;
                    pending.push_back(n);
                }
            }
        }
        if (bottom - top + 1 > tallestGlyph)
            for (const int p : piece)
                paper.scanLine(p / w)[p % w] = 255;
    }
    return paper;
}

QList<ScreenReader::Word> ScreenReader::recognise(const QImage& picture, int pageMode)
{
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/realwindow-XXXXXX.png"));
    if (!file.open() || !picture.save(&file, "PNG"))
        return {};
    file.close();
    QProcess tesseract;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // One thread reads a screen faster than two fighting over this machine's cores.
    environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
    tesseract.setProcessEnvironment(environment);
    tesseract.start(QStringLiteral("tesseract"),
                    { file.fileName(), QStringLiteral("stdout"), QStringLiteral("--psm"), QString::number(pageMode),
                      QStringLiteral("tsv") });
    if (!tesseract.waitForFinished(60000))
        return {};

    QList<Word> words;
    const QStringList lines = QString::fromUtf8(tesseract.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        // level page block paragraph line word left top width height confidence text
        if (cells.size() < 12 || cells[0] != QLatin1String("5") || cells[10].toDouble() < minimumConfidence)
            continue;
        const QString text = cells[11].trimmed();
        if (text.isEmpty())
            continue;
        words.append({ text, QRect(cells[6].toInt(), cells[7].toInt(), cells[8].toInt(), cells[9].toInt()) });
    }
    return words;
}

QList<ScreenReader::Control> ScreenReader::controls()
{
    if (m_controls)
        return *m_controls;
    m_controls.emplace();
    const int w = m_image.width(), h = m_image.height();
    std::vector<uchar> seen(std::size_t(w) * h, 0);
    std::vector<int> pending;
    const auto pixel = [this](int x, int y) { return reinterpret_cast<const QRgb*>(m_image.constScanLine(y))[x]; };
    // Each control's extent on each of its rows: its label lies between, its rounded
    // corners' outside does not.
    QList<std::vector<std::pair<int, int>>> spans;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start])
            continue;
        const int sx = start % w, sy = start / w;
        const QRgb colour = pixel(sx, sy);
        // A patch starts only where the colour is flat, never on a shadow's or an
        // edge's blend, which would take part of the patch and split the rest.
        if (!isControlColour(colour) || sx + flatSpan >= w || sy + flatSpan >= h
            || !near(pixel(sx + flatSpan, sy), colour, 1) || !near(pixel(sx, sy + flatSpan), colour, 1)
            || !near(pixel(sx + flatSpan, sy + flatSpan), colour, 1))
            continue;
        seen[start] = 1;
        std::vector<int> piece;
        int left = start % w, right = left, top = start / w, bottom = top;
        qint64 area = 0;
        // The patch's colour is its commonest (of a sample), not the seed's, which may
        // be an edge.
        QHash<QRgb, int> colours;
        pending.push_back(start);
        while (!pending.empty()) {
            const int p = pending.back();
            pending.pop_back();
            ++area;
            piece.push_back(p);
            const int px = p % w, py = p / w;
            if (area % 16 == 1)
                ++colours[pixel(px, py)];
            left = std::min(left, px);
            right = std::max(right, px);
            top = std::min(top, py);
            bottom = std::max(bottom, py);
            for (const auto& [dx, dy] : { std::pair(1, 0), std::pair(-1, 0), std::pair(0, 1), std::pair(0, -1) }) {
                const int nx = px + dx, ny = py + dy;
                if (nx < 0 || ny < 0 || nx >= w || ny >= h)
                    continue;
                const int n = ny * w + nx;
                if (!seen[n] && near(pixel(nx, ny), colour, controlColourTolerance)) {
                    seen[n] = 1;
                    pending.push_back(n);
                }
            }
        }
        const QRect box(QPoint(left, top), QPoint(right, bottom));
        if (area >= controlMinimumArea && box.width() >= controlMinimumSide && box.height() >= controlMinimumSide
            && box.height() <= controlMaximumHeight && area >= controlMinimumFill * box.width() * box.height()) {
            const auto commonest = std::max_element(colours.cbegin(), colours.cend());
            m_controls->append({ QColor(commonest.key()), box, {} });
            std::vector<std::pair<int, int>> rows(std::size_t(box.height()), { w, -1 });
            for (const int p : piece) {
                auto& [first, last] = rows[std::size_t(p / w - top)];
                first = std::min(first, p % w);
                last = std::max(last, p % w);
            }
            spans.append(std::move(rows));
        }
    }
    if (m_controls->isEmpty())
        return *m_controls;

    // The labels of all controls are read in one go: each control's patch, its own
    // colour made paper and anything far from it ink, stacked one under another.
    int sheetHeight = 0, sheetWidth = 0;
    for (const Control& c : std::as_const(*m_controls)) {
        sheetHeight += c.box.height() + 2 * controlPadding;
        sheetWidth = std::max(sheetWidth, c.box.width() + 2 * controlPadding);
    }
    QImage sheet(sheetWidth, sheetHeight, QImage::Format_Grayscale8);
    sheet.fill(255);
    QList<int> tops;
    int top = 0;
    for (qsizetype i = 0; i < m_controls->size(); ++i) {
        const Control& c = m_controls->at(i);
        tops.append(top);
        const QRgb ground = c.colour.rgb();
        for (int y = 0; y < c.box.height(); ++y) {
            uchar* out = sheet.scanLine(top + controlPadding + y) + controlPadding;
            const auto [first, last] = spans[i][std::size_t(y)];
            for (int x = first - c.box.left() + 1; x < last - c.box.left(); ++x) {
                const QRgb p = pixel(c.box.left() + x, c.box.top() + y);
                const int distance = std::abs(qRed(p) - qRed(ground)) + std::abs(qGreen(p) - qGreen(ground))
                    + std::abs(qBlue(p) - qBlue(ground));
                out[x] = distance > labelContrast ? 0 : 255;
            }
        }
        top += c.box.height() + 2 * controlPadding;
    }
    for (const Word& word : recognise(sheet, pageLayoutBlock)) {
        const qsizetype index = std::upper_bound(tops.cbegin(), tops.cend(), word.box.center().y()) - tops.cbegin() - 1;
        if (index < 0)
            continue;
        Control& c = (*m_controls)[index];
        c.label += (c.label.isEmpty() ? QString() : QStringLiteral(" ")) + word.text;
    }
    return *m_controls;
}

QList<ScreenReader::Word> ScreenReader::words(Effort effort)
{
    if (!m_quick)
        m_quick = recognise(inkOnPaper(m_image), pageLayoutAuto);
    if (effort == Effort::Quick)
        return *m_quick;
    if (!m_sparse)
        m_sparse = recognise(inkOnPaper(m_image), pageLayoutSparse);
    return *m_quick + *m_sparse;
}

QList<QRect> ScreenReader::findAll(const QString& phrase, Effort effort, const QRect& within)
{
    const QStringList wanted = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<Word> all = words(effort);
    if (!within.isNull())
        all.removeIf([&within](const Word& word) { return !within.contains(word.box.center()); });
    QList<QRect> found;
    for (const Word& first : std::as_const(all)) {
        if (wanted.isEmpty() || !sameWord(first.text, wanted.first()))
            continue;
        QRect box = first.box, last = first.box;
        qsizetype matched = 1;
        while (matched < wanted.size()) {
            const auto next = std::find_if(all.cbegin(), all.cend(), [&](const Word& word) {
                return followsOnLine(last, word.box) && sameWord(word.text, wanted[matched]);
            });
            if (next == all.cend())
                break;
            last = next->box;
            box = box.united(last);
            ++matched;
        }
        // The same words read twice (the quick and the sparse reading) are one finding.
        if (matched == wanted.size()
            && std::none_of(found.cbegin(), found.cend(), [&box](const QRect& r) { return r.intersects(box); }))
            found.append(box);
    }
    std::sort(found.begin(), found.end(), [](const QRect& a, const QRect& b) {
        return a.top() != b.top() ? a.top() < b.top() : a.left() < b.left();
    });
    return found;
}

std::optional<QRect> ScreenReader::find(const QString& phrase, Effort effort, const QRect& within)
{
    const QList<QRect> all = findAll(phrase, effort, within);
    return all.isEmpty() ? std::nullopt : std::optional(all.first());
}

std::optional<ScreenReader::Control> ScreenReader::control(const QString& phrase, const std::optional<QColor>& colour)
{
    for (const Control& c : controls()) {
        if (colour && c.colour != *colour)
            continue;
        const QStringList label = c.label.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QStringList wanted = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (qsizetype i = 0; i + wanted.size() <= label.size(); ++i) {
            bool all = true;
            for (qsizetype j = 0; j < wanted.size() && all; ++j)
                all = sameWord(label[i + j], wanted[j]);
            if (all)
                return c;
        }
    }
    return std::nullopt;
}

QString ScreenReader::transcript()
{
    QStringList lines;
    for (const Word& word : words(Effort::Thorough))
        lines.append(QStringLiteral("  %1 at %2,%3").arg(word.text).arg(word.box.center().x()).arg(word.box.center().y()));
    for (const Control& c : controls())
        lines.append(QStringLiteral("  control %1 \"%2\" at %3,%4")
                         .arg(c.colour.name(), c.label).arg(c.box.center().x()).arg(c.box.center().y()));
    return lines.join(QLatin1Char('\n'));
}

double ScreenReader::share(const QColor& colour, const QRect& area, int tolerance) const
{
    const QRect inside = area.intersected(m_image.rect());
    if (inside.isEmpty())
        return 0;
    qint64 count = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(m_image.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x)
            count += near(line[x], colour.rgb(), tolerance);
    }
    return double(count) / (qint64(inside.width()) * inside.height());
}
