#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"

#include <QColor>

// The Dribbble shot page, as a phone's browser shows it, and its comments.
namespace dribbbleLook {

inline const QColor primaryText { 0x0D, 0x0C, 0x22 };
inline const QColor secondaryText { 0x6E, 0x6D, 0x7A };
inline const QColor placeholderText { 0x9E, 0x9E, 0xA7 };
inline const QColor pillBorder { 231, 231, 232 };
inline const QColor divider { 0xE7, 0xE7, 0xE9 };
// The dark "Get in touch" button.
inline const QColor buttonFill = primaryText;
// The browser the shot is seen in: its bars, address field, lines and icons.
inline const QColor browserBar { 0xF6, 0xF6, 0xF6 };
inline const QColor browserField { 255, 255, 255 };
inline const QColor browserLine { 0, 0, 0, 40 };
inline const QColor browserTint { 0x00, 0x7A, 0xFF };
inline const QColor browserIcon { 0x3C, 0x3C, 0x43 };
inline const QColor browserIconDisabled { 0x3C, 0x3C, 0x43, 70 };
constexpr double pillBorderWidth = 1;

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), primaryText },
        { QStringLiteral("secondaryText"), secondaryText },
        { QStringLiteral("placeholderText"), placeholderText },
        { QStringLiteral("divider"), divider },
        { QStringLiteral("pillBorder"), pillBorder },
        { QStringLiteral("buttonFill"), buttonFill },
        { QStringLiteral("browserBar"), browserBar },
        { QStringLiteral("browserField"), browserField },
        { QStringLiteral("browserLine"), browserLine },
        { QStringLiteral("browserTint"), browserTint },
        { QStringLiteral("browserIcon"), browserIcon },
        { QStringLiteral("browserIconDisabled"), browserIconDisabled },
    };
}

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("wordmark"), TextStyle(24, QFont::Black, primaryText, -0.6) },
        { QStringLiteral("title"), TextStyle(22, QFont::DemiBold, primaryText) },
        { QStringLiteral("name"), TextStyle(15, QFont::DemiBold, primaryText) },
        { QStringLiteral("secondary"), TextStyle(13, QFont::Normal, secondaryText) },
        { QStringLiteral("button"), TextStyle(14, QFont::DemiBold, Qt::white) },
        { QStringLiteral("body"), TextStyle(16, QFont::Normal, primaryText) },
        { QStringLiteral("pill"), TextStyle(14, QFont::DemiBold, primaryText) },
        { QStringLiteral("section"), TextStyle(17, QFont::DemiBold, primaryText) },
        { QStringLiteral("commentName"), TextStyle(14, QFont::DemiBold, primaryText) },
        { QStringLiteral("commentText"), TextStyle(14, QFont::Normal, primaryText) },
        { QStringLiteral("placeholder"), TextStyle(13, QFont::Normal, placeholderText) },
        { QStringLiteral("browser"), TextStyle(15, QFont::Normal, Qt::black) },
    };
}

// The likes and comments counts under the shot.
inline CountPillStyle countPill()
{
    CountPillStyle style;
    style.height = 32;
    style.padding = { 14, 0, 14, 0 };
    style.iconSize = 15;
    style.gap = 6;
    style.borderRole = QStringLiteral("pillBorder");
    style.borderWidth = pillBorderWidth;
    style.iconRole = QStringLiteral("primaryText");
    style.countStyle = QStringLiteral("pill");
    return style;
}

inline LookStyle style()
{
    LookStyle style(textStyles(), palette());
    style.countPills.insert(QStringLiteral("count"), countPill());
    return style;
}

} // namespace dribbbleLook
