#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"

#include <QColor>

// The LinkedIn post screen and its comments: colours, type and the fixed values of
// its layout code.
namespace linkedInLook {

inline const QColor primaryText { 0, 0, 0, 230 };
inline const QColor secondaryText { 0, 0, 0, 153 };
inline const QColor blue { 0x0A, 0x66, 0xC2 };
inline const QColor divider { 0, 0, 0, 31 };
// Comment bubbles.
inline const QColor fill { 0xF2, 0xF2, 0xF2 };
inline const QColor searchFill { 0xED, 0xF3, 0xF8 };
inline const QColor surface { 255, 255, 255 };
// The composer's pill.
inline const QColor outline { 0, 0, 0, 80 };

// The likes row takes this height when the post has likes or shares.
constexpr double likesRowHeight = 40;
// Between the comments count and the shares count.
inline const QString countsSeparator = QStringLiteral(" \u2022  ");

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), primaryText },
        { QStringLiteral("secondaryText"), secondaryText },
        { QStringLiteral("accent"), blue },
        { QStringLiteral("divider"), divider },
        { QStringLiteral("fill"), fill },
        { QStringLiteral("searchFill"), searchFill },
        { QStringLiteral("surface"), surface },
        { QStringLiteral("outline"), outline },
    };
}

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

inline ComposerStyle composer()
{
    ComposerStyle style;
    style.margins = { 16, 8, 16, 8 };
    style.avatarName = QStringLiteral("im_avatar_linkedin");
    style.avatarGap = 8;
    style.pillHeight = 36;
    style.pillPadding = { 14, 0, 14, 0 };
    style.pillBorderRole = QStringLiteral("outline");
    style.pillBorderWidth = 1;
    style.placeholderStyle = QStringLiteral("composer");
    style.placeholderKey = QStringLiteral("t_add_comment");
    return style;
}

// Like, Comment, Repost and Send: the icon over its title.
inline ActionItemStyle actionItem()
{
    ActionItemStyle style;
    style.placement = ActionItemStyle::Placement::below;
    style.iconSize = 20;
    style.gap = 4;
    style.iconRole = QStringLiteral("secondaryText");
    style.titleStyle = QStringLiteral("action");
    return style;
}

inline LookStyle style()
{
    LookStyle style(textStyles(), palette());
    style.composer = composer();
    style.actionItems.insert(QStringLiteral("action"), actionItem());
    return style;
}

} // namespace linkedInLook
