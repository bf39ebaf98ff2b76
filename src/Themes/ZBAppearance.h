#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// The light or dark colours a post's look is drawn in, as the phone that took the
// screenshot was set. Stored on a post as its raw value; which of these a look has
// is the look's (ZBTheme::appearances).
enum class ZBAppearance : std::int16_t {
    light = 0,
    dark = 1,
    dim = 2,
    lightsOut = 3,
};

// No appearance for any value outside 0 to 3.
std::optional<ZBAppearance> appearanceFromRawValue(int rawValue);
// Fixed in every language and every release (empty for a value outside the cases): library files name the appearance by it.
QString libraryKeyOf(ZBAppearance appearance);
// None for any other word, in any other case.
std::optional<ZBAppearance> appearanceFromLibraryKey(const QString& key);
// The name the post editor shows, from the translation tables.
QString titleOf(ZBAppearance appearance);
// Dim and lights out are dark too: white status bar glyphs, light text.
bool isDark(ZBAppearance appearance);
