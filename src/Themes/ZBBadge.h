#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class Author;

// The kind of verified mark beside an author's name. Stored on an author as its raw
// value; a look with one kind of mark shows it for any kind but none.
enum class ZBBadge : std::int16_t {
    none = 0,
    blue = 1,
    gold = 2,
    grey = 3,
};

// No badge kind for any value outside 0 to 3.
std::optional<ZBBadge> badgeFromRawValue(int rawValue);
// Fixed in every language and every release (empty for a value outside the cases): library files name the kind by it.
QString libraryKeyOf(ZBBadge badge);
// None for any other word, in any other case.
std::optional<ZBBadge> badgeFromLibraryKey(const QString& key);
// In raw-value order, the order the author editor offers them in.
const std::array<ZBBadge, 4>& allBadges();
// The name the author editor shows, from the translation tables.
QString titleOf(ZBBadge badge);
// The author's kind of mark; an author whose stored kind is damaged keeps a blue
// mark when marked at all.
ZBBadge badgeOf(const Author& author);
