#pragma once

#include <QColor>

// The success and error HUD: its square, its mark and how long it stays.
namespace platform::progressHUDLook {

constexpr int panelSide = 110;
constexpr int panelMaximumWidth = 220;
constexpr int panelPadding = 18;
constexpr double panelCornerRadius = 14;
constexpr int markSide = 48;
constexpr double markStroke = 4.5;
constexpr double markImageScale = 3;
constexpr int markTextSpacing = 10;
constexpr double textSize = 15;
// Nearly opaque: without a blur behind it, what lies under the square must not show through.
inline const QColor panelFill { 28, 28, 30, 240 };

constexpr double fadeInDuration = 0.15;
constexpr double fadeOutDuration = 0.15;
// A bare check mark stays fully shown as long as a phone keeps it: long enough to read.
constexpr double displayDuration = 1.5;
// A line of text adds its reading time, up to a limit, so a long message is not cut short.
constexpr double readingTimeBase = 0.5;
constexpr double readingTimePerCharacter = 0.06;
constexpr double longestDisplayDuration = 5.0;

} // namespace platform::progressHUDLook
