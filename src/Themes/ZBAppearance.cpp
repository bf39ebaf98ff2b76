#include "Themes/ZBAppearance.h"

#include <array>

namespace {

// In raw-value order.
constexpr std::array<const char*, 4> libraryKeys { "light", "dark", "dim", "lights-out" };

} // namespace

std::optional<ZBAppearance> appearanceFromRawValue(int rawValue)
{
    if (rawValue < int(ZBAppearance::light) || rawValue > int(ZBAppearance::lightsOut))
        return std::nullopt;
    return ZBAppearance(rawValue);
}

QString libraryKeyOf(ZBAppearance appearance)
{
    const auto raw = std::size_t(appearance);
    return raw < libraryKeys.size() ? QString::fromLatin1(libraryKeys[raw]) : QString();
}

std::optional<ZBAppearance> appearanceFromLibraryKey(const QString& key)
{
    for (std::size_t raw = 0; raw < libraryKeys.size(); ++raw)
        if (key == QLatin1String(libraryKeys[raw]))
            return ZBAppearance(raw);
    return std::nullopt;
}

bool isDark(ZBAppearance appearance)
{
    return appearance != ZBAppearance::light;
}
