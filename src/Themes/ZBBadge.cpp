#include "Themes/ZBBadge.h"

#include "Model/Author.h"
#include "Platform/Services/Localization.h"

#include <array>

namespace {

// In raw-value order.
constexpr std::array<const char*, 4> libraryKeys { "none", "blue", "gold", "grey" };
constexpr std::array<const char*, 4> titleKeys { "t_badge_none", "t_badge_blue", "t_badge_gold", "t_badge_grey" };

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

const std::array<ZBBadge, 4>& allBadges()
{
    static const std::array<ZBBadge, 4> badges { ZBBadge::none, ZBBadge::blue, ZBBadge::gold, ZBBadge::grey };
    return badges;
}

QString titleOf(ZBBadge badge)
{
    const auto raw = std::size_t(badge);
    return raw < titleKeys.size() ? platform::localized(titleKeys[raw]) : QString();
}

ZBBadge badgeOf(const Author& author)
{
    if (const std::optional<ZBBadge> stored = badgeFromRawValue(author.badge()))
        return *stored;
    return author.verified() ? ZBBadge::blue : ZBBadge::none;
}
