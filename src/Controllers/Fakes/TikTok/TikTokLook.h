#pragma once

#include "Platform/UI/Core/LayerEffect.h"
#include "Controllers/Fakes/Parts/TextStyle.h"

#include <QColor>

// The TikTok post and comments screens: colours, type and the fixed values of their
// layout code.
namespace tikTokLook {

inline const QColor white { 255, 255, 255 };
inline const QColor whiteSecondary { 255, 255, 255, 191 };
inline const QColor whiteDim { 255, 255, 255, 153 };
inline const QColor commentGrey { 255, 255, 255, 140 };
inline const QColor red { 0xFE, 0x2C, 0x55 };

// Text and icons over the picture keep a soft shadow, so they read on any picture.
inline const platform::LayerShadow overlayShadow { QColor(0, 0, 0), 0.45, 2.0, QPointF(0, 1), true };

// The second avatar turns on the sound disc.
constexpr double discRotation = 12;
inline const QString soundPrefix = QStringLiteral("original sound - ");
inline const QString datePrefix = QStringLiteral("\u2022 ");
constexpr int captionLines = 2;

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("topTab"), TextStyle(17, QFont::Bold, white) },
        { QStringLiteral("topTabDim"), TextStyle(17, QFont::DemiBold, whiteDim) },
        { QStringLiteral("name"), TextStyle(17, QFont::Bold, white) },
        { QStringLiteral("date"), TextStyle(14, QFont::Normal, whiteSecondary) },
        { QStringLiteral("caption"), TextStyle(15, QFont::Normal, white) },
        { QStringLiteral("sound"), TextStyle(14, QFont::Normal, white) },
        { QStringLiteral("count"), TextStyle(13, QFont::DemiBold, white) },
        { QStringLiteral("tab"), TextStyle(10, QFont::DemiBold, white) },
        { QStringLiteral("tabDim"), TextStyle(10, QFont::DemiBold, whiteDim) },
        { QStringLiteral("sheetTitle"), TextStyle(14, QFont::DemiBold, QColor(255, 255, 255, 230)) },
        { QStringLiteral("commentName"), TextStyle(13, QFont::DemiBold, commentGrey) },
        { QStringLiteral("commentText"), TextStyle(15, QFont::Normal, white) },
        { QStringLiteral("commentMeta"), TextStyle(13, QFont::Normal, QColor(255, 255, 255, 128)) },
        { QStringLiteral("commentAction"), TextStyle(13, QFont::DemiBold, QColor(255, 255, 255, 128)) },
        { QStringLiteral("creator"), TextStyle(11, QFont::DemiBold, red) },
        { QStringLiteral("composer"), TextStyle(15, QFont::Normal, QColor(255, 255, 255, 128)) },
        { QStringLiteral("emoji"), TextStyle(24, QFont::Normal, white) },
    };
}

} // namespace tikTokLook
