#pragma once

#include <QColor>

// The look and timing of the post, comment and author editors and of the author
// badge, in one place.
namespace editorLook {

// The editors sit over the screen that opened them, which shows dimmed through.
inline const QColor backdrop { 0, 0, 0, 150 };

constexpr double cardCornerRadius = 10;
constexpr double rowHeight = 44;
constexpr double dimmedAlpha = 0.3;
constexpr double selectionAlpha = 0.6;
constexpr double hintAlpha = 0.15;
// How far the top card waits above the screen before it slides in.
constexpr double cardHiddenOffset = -1000;

constexpr double entranceDuration = 0.275;
constexpr double tableEntranceDelay = 0.275;
constexpr double buttonsEntranceDelay = 0.45;
constexpr double exitDuration = 0.2;

constexpr double photoBoxHeight = 120;
constexpr double linkBoxHeight = 36;

// The author badge.
constexpr double badgeAlpha = 0.9;
constexpr double badgeCornerRadius = 10;
constexpr double badgeNameSize = 19;
constexpr double badgeSubtitleSize = 15;

// A count block of an editor.
constexpr double blockValueSize = 22;
constexpr double blockTitleSize = 11;

constexpr double summaryTitleSize = 17;
constexpr double summaryDetailSize = 13;
constexpr double summaryTextSize = 15;
inline const QColor summaryDetailColour { 142, 142, 147 };
constexpr double buttonTitleSize = 17;
inline const QColor deleteButtonColour { 60, 60, 67 };

// A reply tile of the comment editor's strip, and the add tile after them.
constexpr double replyTextSize = 12;
constexpr int replyAvatarSide = 32;
constexpr double replyItemWidth = 120;
constexpr double stripItemHeight = 44;
constexpr double replyBannerTitleSize = 13;
constexpr double replyBannerTextSize = 15;

// The author list: an item is as wide as the screen less this margin.
constexpr double listSideMargin = 20;
constexpr double authorItemHeight = 72;
constexpr double hintItemHeight = 100;

} // namespace editorLook
