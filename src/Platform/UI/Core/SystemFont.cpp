#include "Platform/UI/Core/SystemFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform {

namespace {
// Glyphs up to this many pixels tall are drawn from the toolkit's glyph cache, however
// large the text and the export scale (a 36-point title at 4x is 144 pixels).
constexpr int largestCachedGlyphPixels = 1024;

// Text whose glyphs are larger than the cache takes (64 pixels unless told otherwise)
// is drawn as outlines, which the toolkit loads with whatever sub-pixel shift the font
// file's face kept from the last glyph any size of that font drew into the cache. A
// 24-point title at 3x (72 pixels) came out a fraction of a pixel apart depending on
// what the process had drawn before, so the picture of a post was not a function of it.
// Cached glyphs are each drawn at their own shift: every text goes through the cache.
// The toolkit reads this once, when it first draws text, so it is set before main()
// runs; a value given in the environment is kept.
const bool everyGlyphCached = [] {
    if (!qEnvironmentVariableIsSet("QT_MAX_CACHED_GLYPH_SIZE"))
        qputenv("QT_MAX_CACHED_GLYPH_SIZE", QByteArray::number(largestCachedGlyphPixels));
    return true;
}();
} // namespace

QString SystemFont::family()
{
    static const QString name = [] {
        const QStringList families = QFontDatabase::families();
        for (const QString& candidate : { QStringLiteral("Inter"), QStringLiteral("Inter Variable") })
            if (families.contains(candidate))
                return candidate;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return name;
}

QFont SystemFont::withWeight(qreal size, QFont::Weight weight)
{
    QFont font(family());
    font.setFamilies({ family(), QStringLiteral("Noto Color Emoji") });
    font.setPixelSize(qMax(1, qRound(size)));
    font.setWeight(weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont SystemFont::regular(qreal size) { return withWeight(size, QFont::Normal); }
QFont SystemFont::medium(qreal size) { return withWeight(size, QFont::Medium); }
QFont SystemFont::semibold(qreal size) { return withWeight(size, QFont::DemiBold); }
QFont SystemFont::bold(qreal size) { return withWeight(size, QFont::Bold); }

} // namespace platform
