#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"
#include "Platform/UI/Core/LayerEffect.h"

#include <QColor>

// The Facebook post screen and its comments: colours, type and the fixed values of
// its layout code.
namespace facebookLook {

inline const QColor primaryText { 0x05, 0x05, 0x05 };
inline const QColor secondaryText { 0x65, 0x67, 0x6B };
inline const QColor accent { 0x08, 0x66, 0xFF };
inline const QColor divider { 0xCE, 0xD0, 0xD4 };
// Comment bubbles, the composer's pill and the link box.
inline const QColor fill { 0xF0, 0xF2, 0xF5 };
inline const QColor surface { 255, 255, 255 };
// The reaction count pill on a comment's bubble.
inline const platform::LayerShadow likesPillShadow { QColor(0, 0, 0), 0.18, 2.0, QPointF(0, 1) };

// The reactions row takes this height when the post has likes.
constexpr double likesRowHeight = 40;
// The comments sit lower when the shares line is printed.
constexpr double tableTopWithShares = 32;
constexpr double tableTopWithoutShares = 8;

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), primaryText },
        { QStringLiteral("secondaryText"), secondaryText },
        { QStringLiteral("accent"), accent },
        { QStringLiteral("divider"), divider },
        { QStringLiteral("fill"), fill },
        { QStringLiteral("surface"), surface },
    };
}

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("name"), TextStyle(15, QFont::DemiBold, primaryText) },
        { QStringLiteral("meta"), TextStyle(13, QFont::Normal, secondaryText) },
        { QStringLiteral("body"), TextStyle(15, QFont::Normal, primaryText) },
        { QStringLiteral("linkDomain"), TextStyle(12, QFont::Normal, secondaryText) },
        { QStringLiteral("linkTitle"), TextStyle(16, QFont::DemiBold, primaryText) },
        { QStringLiteral("count"), TextStyle(15, QFont::Normal, secondaryText) },
        { QStringLiteral("action"), TextStyle(15, QFont::DemiBold, secondaryText) },
        { QStringLiteral("sectionTitle"), TextStyle(15, QFont::DemiBold, primaryText) },
        { QStringLiteral("composer"), TextStyle(15, QFont::Normal, secondaryText) },
        { QStringLiteral("commentName"), TextStyle(13, QFont::DemiBold, primaryText) },
        { QStringLiteral("commentText"), TextStyle(15, QFont::Normal, primaryText) },
        { QStringLiteral("commentMeta"), TextStyle(12, QFont::DemiBold, secondaryText) },
        { QStringLiteral("pill"), TextStyle(13, QFont::Normal, secondaryText) },
    };
}

inline ComposerStyle composer()
{
    ComposerStyle style;
    style.margins = { 12, 8, 12, 8 };
    style.avatarName = QStringLiteral("im_facebook_avatar");
    style.avatarGap = 8;
    style.pillHeight = 36;
    style.pillPadding = { 12, 0, 12, 0 };
    style.pillFillRole = QStringLiteral("fill");
    style.placeholderStyle = QStringLiteral("composer");
    style.placeholderKey = QStringLiteral("t_write_comment");
    style.icons = { { QStringLiteral("bi_emoji-smile"), 18, QStringLiteral("secondaryText") } };
    return style;
}

// The reaction count on a comment bubble's corner.
inline CountPillStyle likesPill()
{
    CountPillStyle style;
    style.height = 20;
    style.padding = { 2, 2, 6, 2 };
    style.iconSize = 16;
    style.gap = 3;
    style.backgroundRole = QStringLiteral("surface");
    style.countStyle = QStringLiteral("pill");
    style.shadow = likesPillShadow;
    return style;
}

// Like, Comment, Send and Share: the icon beside its title.
inline ActionItemStyle actionItem()
{
    ActionItemStyle style;
    style.iconSize = 20;
    style.gap = 6;
    style.iconRole = QStringLiteral("secondaryText");
    style.titleStyle = QStringLiteral("action");
    return style;
}

inline LookStyle style()
{
    LookStyle style(textStyles(), palette());
    style.composer = composer();
    style.countPills.insert(QStringLiteral("likes"), likesPill());
    style.actionItems.insert(QStringLiteral("action"), actionItem());
    return style;
}

} // namespace facebookLook
