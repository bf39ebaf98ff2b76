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

} // namespace ZBColours
