#include "Controllers/Fakes/Parts/TextStyle.h"

#include "Platform/UI/Core/SystemFont.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {
// The phone's text-style table: size in points → tracking in points.
constexpr std::array<std::pair<double, double>, 8> phoneTracking { {
    { 11, 0.06 }, { 12, 0 }, { 13, -0.08 }, { 14, -0.15 }, { 15, -0.23 }, { 16, -0.31 }, { 17, -0.43 }, { 20, -0.45 },
} };
// Inter is a little wider than the phone's font; this much more, per point of size.
constexpr double interTightening = -0.01;
} // namespace

TextStyle::TextStyle(double size, QFont::Weight weight, const QColor& colour)
    : TextStyle(size, weight, colour, systemTracking(size))
{
}

TextStyle::TextStyle(double size, QFont::Weight weight, const QColor& colour, double tracking)
    : m_size(size)
    , m_weight(weight)
    , m_colour(colour)
    , m_tracking(tracking)
{
}

double TextStyle::systemTracking(double size)
{
    // The nearest size of the table at or below, and no less than the smallest.
    double tracking = phoneTracking.front().second;
    for (const auto& [tableSize, value] : phoneTracking)
        if (size >= tableSize)
            tracking = value;
    return tracking + interTightening * size;
}

QFont TextStyle::font() const
{
    QFont font = platform::SystemFont::withWeight(m_size, m_weight);
    font.setLetterSpacing(QFont::AbsoluteSpacing, m_tracking);
    return font;
}

void TextStyle::apply(platform::Label* label) const
{
    if (!label)
        return;
    label->setFont(font());
    label->setTextColour(m_colour);
}
