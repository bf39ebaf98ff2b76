#pragma once

#include <QFont>

namespace platform {

// The looks' system font (Inter, with colour emoji as fallback), sized in points
// of the phone screen: one point is one logical pixel of the window.
class SystemFont
{
public:
    static QFont regular(qreal size);
    static QFont medium(qreal size);
    static QFont semibold(qreal size);
    static QFont bold(qreal size);
    static QFont withWeight(qreal size, QFont::Weight weight);
    static QString family();
};

} // namespace platform
