#pragma once

class QFont;
class QPainter;
class QRawFont;
class QTextLine;

namespace platform {

// Text larger than the toolkit's glyph cache takes (64 device pixels: a 24-point title at
// 3x, body text at 4x) is drawn from outlines, which FreeType loads with the sub-pixel
// shift that the last glyph rasterised from the same font file left on its face. Which
// glyph that was depends on what the process drew before, so such text would come out a
// fraction of a pixel apart from one picture of a post to the next. Rasterising one glyph
// at shift zero, in an engine of its own on the same face, just before the outlines are
// drawn, leaves the face at zero whatever came before.
class OutlineShift
{
public:
    // Whether text of `fontPixels` pixels would be drawn from outlines with `painter`: the
    // cheap question to ask before looking at a text's glyphs.
    static bool drawsOutlines(double fontPixels, const QPainter& painter);
    // Before `line` is drawn with `painter`.
    static void settleFor(const QTextLine& line, const QPainter& painter);
    // Before `font` draws text with `painter`.
    static void settleFor(const QFont& font, const QPainter& painter);

private:
    static void settle(const QRawFont& font, const QPainter& painter);
};

} // namespace platform
