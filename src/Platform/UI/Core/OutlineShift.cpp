#include "Platform/UI/Core/OutlineShift.h"

#include <QGlyphRun>
#include <QPaintDevice>
#include <QPainter>
#include <QRawFont>
#include <QTextLine>

#include <cmath>

namespace platform {

namespace {
// The toolkit draws glyphs up to this size from its cache; larger ones from outlines.
constexpr double largestCachedGlyphPixels = 64;
// The size the settling glyph is rasterised at: small, so that it costs next to nothing.
constexpr double settlingGlyphPixels = 8;

// How many device pixels one pixel of the font takes with this painter.
double deviceScale(const QPainter& painter)
{
    const QTransform& transform = painter.deviceTransform();
    const double ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    return std::sqrt(std::abs(transform.determinant())) * ratio;
}
} // namespace

bool OutlineShift::drawsOutlines(double fontPixels, const QPainter& painter)
{
    return fontPixels * deviceScale(painter) > largestCachedGlyphPixels;
}

void OutlineShift::settleFor(const QTextLine& line, const QPainter& painter)
{
    for (const QGlyphRun& run : line.glyphRuns())
        settle(run.rawFont(), painter);
}

void OutlineShift::settleFor(const QFont& font, const QPainter& painter)
{
    settle(QRawFont::fromFont(font), painter);
}

void OutlineShift::settle(const QRawFont& font, const QPainter& painter)
{
    if (!font.isValid() || !drawsOutlines(font.pixelSize(), painter))
        return;
    QRawFont settling = font;
    // A font of another size is an engine of its own with nothing cached yet, on the same
    // face: its first glyph is rasterised, at shift zero, and is gone with it.
    settling.setPixelSize(settlingGlyphPixels);
    const QList<quint32> glyphs = settling.glyphIndexesForString(QStringLiteral("x"));
    if (!glyphs.isEmpty())
        settling.alphaMapForGlyph(glyphs.first(), QRawFont::PixelAntialiasing);
}

} // namespace platform
