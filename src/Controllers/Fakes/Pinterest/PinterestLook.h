#pragma once

#include "Controllers/Fakes/Parts/TextStyle.h"

#include <QColor>

// The Pinterest pin page (dark) and its comments.
namespace pinterestLook {

inline const QColor white { 255, 255, 255 };
inline const QColor subtle { 0xA5, 0xA5, 0xA5 };

constexpr double cardCornerRadius = 24;

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("count"), TextStyle(14, QFont::DemiBold, white) },
        { QStringLiteral("button"), TextStyle(16, QFont::DemiBold, white) },
        { QStringLiteral("name"), TextStyle(16, QFont::DemiBold, white) },
        { QStringLiteral("subtle"), TextStyle(13, QFont::Normal, subtle) },
        { QStringLiteral("title"), TextStyle(24, QFont::DemiBold, white) },
        { QStringLiteral("body"), TextStyle(15, QFont::Normal, white) },
        { QStringLiteral("section"), TextStyle(18, QFont::DemiBold, white) },
        { QStringLiteral("composer"), TextStyle(15, QFont::Normal, subtle) },
        { QStringLiteral("commentText"), TextStyle(14, QFont::Normal, white) },
        { QStringLiteral("commentMeta"), TextStyle(12, QFont::Normal, subtle) },
        { QStringLiteral("commentAction"), TextStyle(12, QFont::DemiBold, subtle) },
    };
}

} // namespace pinterestLook
