#pragma once

#include "Platform/UI/Controls/Label.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QString>

// One kind of text of a look: size, weight, tracking and colour of the system font.
// Layout files name a label's style in its "textStyle" property; the look's style
// (LookStyle) applies its table once, so no screen spells out a font.
class TextStyle
{
public:
    TextStyle() = default;
    // The phone's tracking for that size, as a look uses the system font by default.
    TextStyle(double size, QFont::Weight weight, const QColor& colour);
    TextStyle(double size, QFont::Weight weight, const QColor& colour, double tracking);

    QFont font() const;
    QColor colour() const { return m_colour; }
    double size() const { return m_size; }
    void apply(platform::Label* label) const;

    // The phone system font's letter spacing at a size, in points, tightened a little
    // more for Inter, which runs wider than the phone's own font.
    static double systemTracking(double size);

private:
    double m_size = 15;
    QFont::Weight m_weight = QFont::Normal;
    QColor m_colour = Qt::black;
    double m_tracking = 0;
};

using TextStyles = QHash<QString, TextStyle>;
