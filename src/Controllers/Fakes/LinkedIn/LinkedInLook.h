#pragma once

#include "Controllers/Fakes/Parts/TextStyle.h"

#include <QColor>

// The LinkedIn post screen and its comments: colours, type and the fixed values of
// its layout code.
namespace linkedInLook {

inline const QColor primaryText { 0, 0, 0, 230 };
inline const QColor secondaryText { 0, 0, 0, 153 };
inline const QColor blue { 0x0A, 0x66, 0xC2 };

// The likes row takes this height when the post has likes or shares.
constexpr double likesRowHeight = 40;
// Between the comments count and the shares count.
inline const QString countsSeparator = QStringLiteral(" \u2022  ");

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("search"), TextStyle(14, QFont::Normal, secondaryText) },
        { QStringLiteral("name"), TextStyle(16, QFont::DemiBold, primaryText) },
        { QStringLiteral("secondary"), TextStyle(12, QFont::Normal, secondaryText) },
        { QStringLiteral("follow"), TextStyle(16, QFont::DemiBold, blue) },
        { QStringLiteral("body"), TextStyle(14, QFont::Normal, primaryText) },
        { QStringLiteral("count"), TextStyle(12, QFont::Normal, secondaryText) },
        { QStringLiteral("action"), TextStyle(12, QFont::DemiBold, secondaryText) },
        { QStringLiteral("sectionTitle"), TextStyle(14, QFont::DemiBold, primaryText) },
        { QStringLiteral("composer"), TextStyle(14, QFont::Normal, secondaryText) },
        { QStringLiteral("commentName"), TextStyle(14, QFont::DemiBold, primaryText) },
        { QStringLiteral("commentMeta"), TextStyle(12, QFont::Normal, secondaryText) },
        { QStringLiteral("commentText"), TextStyle(14, QFont::Normal, primaryText) },
        { QStringLiteral("commentAction"), TextStyle(12, QFont::DemiBold, secondaryText) },
    };
}

} // namespace linkedInLook
