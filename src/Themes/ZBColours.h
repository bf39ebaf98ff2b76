#pragma once

#include <QColor>

// The application's accent: navigation bars, the selected tab, count values,
// selection backgrounds (at alpha 0.6) and hint tiles (at alpha 0.15).
namespace ZBColours {

inline QColor accent()
{
    return QColor::fromRgbF(1.0f, float(71.0 / 255.0), float(87.0 / 255.0), 1.0f);
}

inline QColor accent(double alpha)
{
    QColor colour = accent();
    colour.setAlphaF(float(alpha));
    return colour;
}

// The accent at `alpha` laid over white, as one opaque colour: a tile in it hides
// whatever lies under it.
inline QColor accentTint(double alpha)
{
    const QColor a = accent();
    const auto over = [alpha](float channel) { return float(1.0 - alpha + alpha * channel); };
    return QColor::fromRgbF(over(a.redF()), over(a.greenF()), over(a.blueF()), 1.0f);
}

} // namespace ZBColours
