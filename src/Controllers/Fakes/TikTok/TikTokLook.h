#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"
#include "Platform/UI/Core/LayerEffect.h"

#include <QColor>

// The TikTok post and comments screens: colours, type and the fixed values of their
// layout code.
namespace tikTokLook {

inline const QColor white { 255, 255, 255 };
inline const QColor whiteSecondary { 255, 255, 255, 191 };
inline const QColor whiteDim { 255, 255, 255, 153 };
inline const QColor commentGrey { 255, 255, 255, 140 };
inline const QColor red { 0xFE, 0x2C, 0x55 };
inline const QColor tertiaryText { 255, 255, 255, 128 };
inline const QColor sheetTitle { 255, 255, 255, 230 };
// The tab bar's icons of the tabs not shown.
inline const QColor tabInactive { 255, 255, 255, 160 };
inline const QColor tabBar { 0, 0, 0 };
// The comments sheet and its composer.
inline const QColor sheet { 0x12, 0x12, 0x12 };
inline const QColor fill { 0x2F, 0x2F, 0x2F };
inline const QColor divider { 255, 255, 255, 20 };
// The creator's mark beside a comment's name.
inline const QColor creatorFill { 0xFE, 0x2C, 0x55, 38 };
// The sound disc and the video's progress line.
inline const QColor disc { 0x2A, 0x2A, 0x2A };
inline const QColor progress { 255, 255, 255, 70 };

// Text and icons over the picture keep a soft shadow, so they read on any picture.
inline const platform::LayerShadow overlayShadow { QColor(0, 0, 0), 0.45, 2.0, QPointF(0, 1), true };

// The second avatar turns on the sound disc.
constexpr double discRotation = 12;
inline const QString soundPrefix = QStringLiteral("original sound - ");
inline const QString datePrefix = QStringLiteral("\u2022 ");
constexpr int captionLines = 2;

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), white },
        { QStringLiteral("secondaryText"), whiteSecondary },
        { QStringLiteral("tertiaryText"), tertiaryText },
        { QStringLiteral("tabInactive"), tabInactive },
        { QStringLiteral("tabBar"), tabBar },
        { QStringLiteral("sheet"), sheet },
        { QStringLiteral("fill"), fill },
        { QStringLiteral("divider"), divider },
        { QStringLiteral("creatorFill"), creatorFill },
        { QStringLiteral("disc"), disc },
        { QStringLiteral("progress"), progress },
    };
}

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
        { QStringLiteral("sheetTitle"), TextStyle(14, QFont::DemiBold, sheetTitle) },
        { QStringLiteral("commentName"), TextStyle(13, QFont::DemiBold, commentGrey) },
        { QStringLiteral("commentText"), TextStyle(15, QFont::Normal, white) },
        { QStringLiteral("commentMeta"), TextStyle(13, QFont::Normal, tertiaryText) },
        { QStringLiteral("commentAction"), TextStyle(13, QFont::DemiBold, tertiaryText) },
        { QStringLiteral("creator"), TextStyle(11, QFont::DemiBold, red) },
        { QStringLiteral("composer"), TextStyle(15, QFont::Normal, tertiaryText) },
        { QStringLiteral("emoji"), TextStyle(24, QFont::Normal, white) },
    };
}

inline ComposerStyle composer()
{
    ComposerStyle style;
    style.margins = { 16, 6, 16, 8 };
    style.avatarName = QStringLiteral("im_tiktok_avatar");
    style.avatarGap = 10;
    style.pillHeight = 40;
    style.pillPadding = { 16, 0, 14, 0 };
    style.pillFillRole = QStringLiteral("fill");
    style.placeholderStyle = QStringLiteral("composer");
    style.placeholderKey = QStringLiteral("t_add_comment_tt");
    style.icons = { { QStringLiteral("bi_at"), 20, QStringLiteral("primaryText") },
                    { QStringLiteral("bi_emoji-smile"), 19, QStringLiteral("primaryText") } };
    style.iconGap = 14;
    return style;
}

// The column beside the video: each icon over its count.
inline ActionItemStyle sideItem()
{
    ActionItemStyle style;
    style.placement = ActionItemStyle::Placement::below;
    style.iconSize = 34;
    style.gap = 3;
    style.iconRole = QStringLiteral("primaryText");
    style.titleStyle = QStringLiteral("count");
    return style;
}

inline LookStyle style()
{
    LookStyle style(textStyles(), palette());
    style.composer = composer();
    style.actionItems.insert(QStringLiteral("side"), sideItem());
    return style;
}

} // namespace tikTokLook
