#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"

#include <QColor>

// The Instagram post screen and its comments: colours, type and the fixed values of
// its layout code.
namespace instagramLook {

inline const QColor primaryText { 0, 0, 0 };
inline const QColor secondaryText { 0x73, 0x73, 0x73 };
inline const QColor divider { 0xDB, 0xDB, 0xDB };
inline const QColor surface { 255, 255, 255 };

// The caption sits under the likes line when there is one.
constexpr double captionTopWithLikes = 38;
constexpr double captionTopWithoutLikes = 10;

// The author's handle in front of a caption or a comment.
inline TextStyle handle()
{
    return TextStyle(15, QFont::DemiBold, primaryText, 0);
}

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), primaryText },
        { QStringLiteral("secondaryText"), secondaryText },
        { QStringLiteral("divider"), divider },
        { QStringLiteral("surface"), surface },
    };
}

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("title"), TextStyle(16, QFont::DemiBold, primaryText) },
        { QStringLiteral("name"), TextStyle(14, QFont::DemiBold, primaryText) },
        { QStringLiteral("subtitle"), TextStyle(12, QFont::Normal, primaryText) },
        { QStringLiteral("likes"), TextStyle(14, QFont::DemiBold, primaryText) },
        { QStringLiteral("caption"), TextStyle(14, QFont::Normal, primaryText) },
        { QStringLiteral("date"), TextStyle(12, QFont::Normal, secondaryText) },
        { QStringLiteral("commentText"), TextStyle(14, QFont::Normal, primaryText) },
        { QStringLiteral("commentMeta"), TextStyle(12, QFont::Normal, secondaryText) },
        { QStringLiteral("commentAction"), TextStyle(12, QFont::DemiBold, secondaryText) },
    };
}

inline LookStyle style()
{
    return { textStyles(), palette() };
}

} // namespace instagramLook
