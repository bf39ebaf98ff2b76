#include "Themes/ZBAppearance.h"

#include "Platform/Services/Localization.h"

#include <array>

namespace {

// In raw-value order.
constexpr std::array<const char*, 4> libraryKeys { "light", "dark", "dim", "lights-out" };
constexpr std::array<const char*, 4> titleKeys { "t_appearance_light", "t_appearance_dark", "t_appearance_dim",
                                                 "t_appearance_lights_out" };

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

QString titleOf(ZBAppearance appearance)
{
    const auto raw = std::size_t(appearance);
    return raw < titleKeys.size() ? platform::localized(titleKeys[raw]) : QString();
}

bool isDark(ZBAppearance appearance)
{
    return appearance != ZBAppearance::light;
}
