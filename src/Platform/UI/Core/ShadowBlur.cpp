#include "Platform/UI/Core/ShadowBlur.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
// The mean of a window of 2 * radius + 1 alphas by their sum: a look-up, where a
// division for every pixel of every pass was most of a shadow's cost.
std::vector<uchar> meansOfSums(int radius)
{
    const int window = 2 * radius + 1;
    std::vector<uchar> means(size_t(255 * window + 1));
    for (size_t sum = 0; sum < means.size(); ++sum)
        means[sum] = uchar(int(sum) / window);
    return means;
}

// A picture's alphas, one byte a pixel: the blur's passes read and write a quarter of
// the memory they would on the pixels themselves.
struct AlphaPlane
{
    int width = 0;
    int height = 0;
    std::vector<uchar> alphas;

    AlphaPlane(int w, int h)
        : width(w)
        , height(h)
        , alphas(size_t(w) * size_t(h))
    {
    }

    uchar* row(int y) { return &alphas[size_t(y) * size_t(width)]; }
    const uchar* row(int y) const { return &alphas[size_t(y) * size_t(width)]; }
};

AlphaPlane alphasOf(const QImage& image)
{
    AlphaPlane plane(image.width(), image.height());
    for (int y = 0; y < plane.height; ++y) {
        const QRgb* const pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* const alphas = plane.row(y);
        for (int x = 0; x < plane.width; ++x)
            alphas[x] = uchar(qAlpha(pixels[x]));
    }
    return plane;
}

// Black, of the plane's alphas, premultiplied.
void writeBlackOf(const AlphaPlane& plane, QImage& image)
{
    for (int y = 0; y < plane.height; ++y) {
        QRgb* const pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        const uchar* const alphas = plane.row(y);
        for (int x = 0; x < plane.width; ++x)
            pixels[x] = qRgba(0, 0, 0, alphas[x]);
    }
}

// One box pass along each row: every pixel takes the mean alpha of the 2 * radius + 1
// pixels around it, the row's ends repeated past its edges.
void blurRows(AlphaPlane& plane, int radius, const std::vector<uchar>& means)
{
    const int w = plane.width;
    std::vector<int> line(static_cast<size_t>(w));
    for (int y = 0; y < plane.height; ++y) {
        uchar* const row = plane.row(y);
        std::copy(row, row + w, line.begin());
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += line[size_t(std::clamp(x, 0, w - 1))];
        for (int x = 0; x < w; ++x) {
            row[x] = means[size_t(sum)];
            sum += line[size_t(std::min(x + radius + 1, w - 1))] - line[size_t(std::max(x - radius, 0))];
        }
    }
}

// The same pass down each column, all columns at once, row by row: walking one column
// at a time jumps a whole row in memory for every pixel.
void blurColumns(AlphaPlane& plane, int radius, const std::vector<uchar>& means)
{
    const int w = plane.width;
    const int h = plane.height;
    const AlphaPlane before = plane;
    std::vector<int> sums(static_cast<size_t>(w), 0);
    for (int y = -radius; y <= radius; ++y) {
        const uchar* const row = before.row(std::clamp(y, 0, h - 1));
        for (int x = 0; x < w; ++x)
            sums[size_t(x)] += row[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar* const row = plane.row(y);
        const uchar* const entering = before.row(std::min(y + radius + 1, h - 1));
        const uchar* const leaving = before.row(std::max(y - radius, 0));
        for (int x = 0; x < w; ++x) {
            row[x] = means[size_t(sums[size_t(x)])];
            sums[size_t(x)] += entering[x] - leaving[x];
        }
    }
}

// Rows the picture can do without while it is blurred: `count` rows after row `after`,
// all equal to it and to the rows around them for farther than the blur reaches.
struct Gap
{
    int after = 0;
    int count = 0;
};

// A silhouette's straight middle (a card's sides) makes a long run of equal rows or
// columns. Every row of a run lies as far from the run's ends as the blur reaches
// comes out of the blur the same, so the blur needs such a run only long enough to
// have one row like that; the rest are copies of it, put back afterwards.
Gap gapInLongestRun(const std::vector<bool>& equalToPrevious, int reach)
{
    int bestFirst = 0;
    int bestLength = 0;
    for (int first = 0; first < int(equalToPrevious.size());) {
        int last = first;
        while (last + 1 < int(equalToPrevious.size()) && equalToPrevious[size_t(last + 1)])
            ++last;
        if (last - first + 1 > bestLength) {
            bestFirst = first;
            bestLength = last - first + 1;
        }
        first = last + 1;
    }
    const int kept = 2 * reach + 2;
    if (bestLength <= kept)
        return {};
    return { bestFirst + reach, bestLength - kept };
}

std::vector<bool> rowsEqualToPrevious(const AlphaPlane& plane)
{
    std::vector<bool> equal(size_t(plane.height), false);
    for (int y = 1; y < plane.height; ++y)
        equal[size_t(y)] = std::equal(plane.row(y), plane.row(y) + plane.width, plane.row(y - 1));
    return equal;
}

std::vector<bool> columnsEqualToPrevious(const AlphaPlane& plane)
{
    std::vector<bool> equal(size_t(plane.width), true);
    equal[0] = false;
    for (int y = 0; y < plane.height; ++y) {
        const uchar* const row = plane.row(y);
        for (int x = 1; x < plane.width; ++x)
            if (row[x] != row[x - 1])
                equal[size_t(x)] = false;
    }
    return equal;
}

AlphaPlane withoutRows(const AlphaPlane& plane, Gap gap)
{
    AlphaPlane shorter(plane.width, plane.height - gap.count);
    const size_t before = size_t(gap.after + 1) * size_t(plane.width);
    std::copy_n(plane.alphas.begin(), before, shorter.alphas.begin());
    std::copy(plane.alphas.begin() + qsizetype(before + size_t(gap.count) * size_t(plane.width)), plane.alphas.end(),
              shorter.alphas.begin() + qsizetype(before));
    return shorter;
}

AlphaPlane withRowsBack(const AlphaPlane& plane, Gap gap)
{
    AlphaPlane taller(plane.width, plane.height + gap.count);
    int source = 0;
    for (int y = 0; y < taller.height; ++y) {
        std::copy_n(plane.row(source), plane.width, taller.row(y));
        if (y < gap.after || y >= gap.after + gap.count)
            ++source;
    }
    return taller;
}

AlphaPlane withoutColumns(const AlphaPlane& plane, Gap gap)
{
    AlphaPlane narrower(plane.width - gap.count, plane.height);
    for (int y = 0; y < plane.height; ++y) {
        const uchar* const row = plane.row(y);
        uchar* const out = narrower.row(y);
        std::copy_n(row, gap.after + 1, out);
        std::copy(row + gap.after + 1 + gap.count, row + plane.width, out + gap.after + 1);
    }
    return narrower;
}

AlphaPlane withColumnsBack(const AlphaPlane& plane, Gap gap)
{
    AlphaPlane wider(plane.width + gap.count, plane.height);
    for (int y = 0; y < plane.height; ++y) {
        const uchar* const row = plane.row(y);
        uchar* const out = wider.row(y);
        std::copy_n(row, gap.after + 1, out);
        std::fill_n(out + gap.after + 1, gap.count, row[gap.after]);
        std::copy(row + gap.after + 1, row + plane.width, out + gap.after + 1 + gap.count);
    }
    return wider;
}
} // namespace

void ShadowBlur::blur(QImage& image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    const int reach = 3 * radius; // one radius a pass
    AlphaPlane plane = alphasOf(image);
    const Gap columns = gapInLongestRun(columnsEqualToPrevious(plane), reach);
    if (columns.count > 0)
        plane = withoutColumns(plane, columns);
    const Gap rows = gapInLongestRun(rowsEqualToPrevious(plane), reach);
    if (rows.count > 0)
        plane = withoutRows(plane, rows);

    const std::vector<uchar> means = meansOfSums(radius);
    for (int i = 0; i < 3; ++i) {
        blurRows(plane, radius, means);
        blurColumns(plane, radius, means);
    }

    if (rows.count > 0)
        plane = withRowsBack(plane, rows);
    if (columns.count > 0)
        plane = withColumnsBack(plane, columns);
    writeBlackOf(plane, image);
}

} // namespace platform
