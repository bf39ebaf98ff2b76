#include "Themes/ZBBadge.h"

#include "Model/Author.h"

#include <array>

namespace {

// In raw-value order.
constexpr std::array<const char*, 4> libraryKeys { "none", "blue", "gold", "grey" };

} // namespace

std::optional<ZBBadge> badgeFromRawValue(int rawValue)
{
    if (rawValue < int(ZBBadge::none) || rawValue > int(ZBBadge::grey))
        return std::nullopt;
    return ZBBadge(rawValue);
}

QString libraryKeyOf(ZBBadge badge)
{
    const auto raw = std::size_t(badge);
    return raw < libraryKeys.size() ? QString::fromLatin1(libraryKeys[raw]) : QString();
}

std::optional<ZBBadge> badgeFromLibraryKey(const QString& key)
{
    for (std::size_t raw = 0; raw < libraryKeys.size(); ++raw)
        if (key == QLatin1String(libraryKeys[raw]))
            return ZBBadge(raw);
    return std::nullopt;
}

ZBBadge badgeOf(const Author& author)
{
    if (const std::optional<ZBBadge> stored = badgeFromRawValue(author.badge()))
        return *stored;
    return author.verified() ? ZBBadge::blue : ZBBadge::none;
}
