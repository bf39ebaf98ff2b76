#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"

#include <QColor>

// The Twitter post screen and its replies: colours, type and the fixed values of its
// layout code. Its own font is narrower than Inter, so its type is tracked tighter.
namespace twitterLook {

inline const QColor primaryText { 0x0F, 0x14, 0x19 };
inline const QColor secondaryText { 0x53, 0x64, 0x71 };
inline const QColor border { 0xEF, 0xF3, 0xF4 };
inline const QColor blue { 0x1D, 0x9B, 0xF0 };
inline const QColor surface { 255, 255, 255 };

constexpr double pictureCornerRadius = 20;
// The date line moves down to make room for the line under a picture.
constexpr double dateTopWithPicture = 46;
constexpr double dateTopWithoutPicture = 0;
// Four spaces between the parts of the summary line.
inline const QString summaryGap = QStringLiteral("    ");

inline TextStyle chirp(double size, QFont::Weight weight, const QColor& colour)
{
    constexpr double tightening = -0.015;
    return TextStyle(size, weight, colour, tightening * size);
}

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), primaryText },
        { QStringLiteral("secondaryText"), secondaryText },
        { QStringLiteral("divider"), border },
        { QStringLiteral("accent"), blue },
        { QStringLiteral("surface"), surface },
    };
}

// The counts of the summary line, set in the line's own words.
inline TextStyle summaryCount()
{
    return TextStyle(15, QFont::DemiBold, QColor(16, 20, 24), 0);
}

inline TextStyles textStyles()
{
    return {
        { QStringLiteral("title"), chirp(17, QFont::Bold, primaryText) },
        { QStringLiteral("name"), chirp(15, QFont::Bold, primaryText) },
        { QStringLiteral("secondary"), chirp(15, QFont::Normal, secondaryText) },
        { QStringLiteral("link"), chirp(15, QFont::Normal, blue) },
        { QStringLiteral("body"), chirp(17, QFont::Normal, primaryText) },
        { QStringLiteral("replyText"), chirp(15, QFont::Normal, primaryText) },
        { QStringLiteral("cellCount"), chirp(13, QFont::Normal, secondaryText) },
        { QStringLiteral("composer"), chirp(15, QFont::Normal, secondaryText) },
    };
}

inline ComposerStyle composer()
{
    ComposerStyle style;
    style.margins = { 16, 10, 16, 10 };
    style.avatarName = QStringLiteral("im_avatar_twitter");
    style.avatarGap = 10;
    style.placeholderStyle = QStringLiteral("composer");
    style.placeholderKey = QStringLiteral("t_tweet_reply");
    style.icons = { { QStringLiteral("bi_image"), 20, QStringLiteral("accent") } };
    return style;
}

// The post's actions: icons alone, each centred in its share of the row.
inline ActionItemStyle actionItem()
{
    ActionItemStyle style;
    style.iconSize = 22;
    style.gap = 0;
    style.iconRole = QStringLiteral("secondaryText");
    return style;
}

// A reply's counts: each icon with its count beside it, from the start of its share.
inline ActionItemStyle replyItem()
{
    ActionItemStyle style;
    style.iconSize = 17;
    style.gap = 4;
    style.iconRole = QStringLiteral("secondaryText");
    style.titleStyle = QStringLiteral("cellCount");
    style.alignment = Qt::AlignLeft;
    return style;
}

inline LookStyle style()
{
    LookStyle style(textStyles(), palette());
    style.composer = composer();
    style.actionItems.insert(QStringLiteral("action"), actionItem());
    style.actionItems.insert(QStringLiteral("cellAction"), replyItem());
    return style;
}

} // namespace twitterLook
