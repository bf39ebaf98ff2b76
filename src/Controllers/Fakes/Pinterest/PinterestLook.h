#pragma once

#include "Controllers/Fakes/Parts/LookStyle.h"

#include <QColor>

// The Pinterest pin page (dark) and its comments.
namespace pinterestLook {

inline const QColor white { 255, 255, 255 };
inline const QColor subtle { 0xA5, 0xA5, 0xA5 };
// The pin's card and the feedback row.
inline const QColor surface { 0x1F, 0x1F, 0x1F };
// Buttons on the card: follow, visit.
inline const QColor control { 0x33, 0x33, 0x33 };
// The composer's pill.
inline const QColor fill { 0x2B, 0x2B, 0x2B };
// The Save button.
inline const QColor accent { 0xE6, 0x00, 0x23 };
// The round back button over the picture.
inline const QColor scrim { 0, 0, 0, 110 };

constexpr double cardCornerRadius = 24;

// The author's name in front of a comment.
inline TextStyle commentName()
{
    return TextStyle(15, QFont::DemiBold, white, 0);
}

inline LookPalette palette()
{
    return {
        { QStringLiteral("primaryText"), white },
        { QStringLiteral("secondaryText"), subtle },
        { QStringLiteral("surface"), surface },
        { QStringLiteral("control"), control },
        { QStringLiteral("fill"), fill },
        { QStringLiteral("accent"), accent },
        { QStringLiteral("scrim"), scrim },
    };
}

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

inline ComposerStyle composer()
{
    ComposerStyle style;
    style.margins = { 16, 10, 16, 18 };
    style.avatarName = QStringLiteral("im_avatar_placeholder");
    style.avatarGap = 10;
    style.pillHeight = 44;
    style.pillPadding = { 16, 0, 14, 0 };
    style.pillFillRole = QStringLiteral("fill");
    style.placeholderStyle = QStringLiteral("composer");
    style.placeholderKey = QStringLiteral("t_add_comment");
    style.icons = { { QStringLiteral("bi_emoji-smile"), 18, QStringLiteral("secondaryText") } };
    return style;
}

inline LookStyle style()
{
    LookStyle style(textStyles(), palette());
    style.composer = composer();
    return style;
}

} // namespace pinterestLook
