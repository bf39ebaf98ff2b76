#pragma once

#include <QColor>

// The list of posts and the grid of looks: sizes, type and colours of their cells.
namespace postsLook {

constexpr double postCornerRadius = 10;
constexpr double postTitleSize = 17;
constexpr double postDetailSize = 15;
inline const QColor postDetailColour { 99, 99, 102 };
constexpr double selectionDuration = 0.15;

constexpr double themeCornerRadius = 12;
constexpr double themeTitleSize = 15;
constexpr double themeSubtitleSize = 12;
// The platform's standard grey.
inline const QColor systemGray { 142, 142, 147 };
inline const QColor themeShadowColour { 85, 85, 85 };
// Tiles: half the screen less 18 points wide, and tall enough for a 3:4 picture.
constexpr double themeWidthShare = 0.5;
constexpr double themeWidthInset = 18;
constexpr double themePictureInset = 20;
constexpr double themeTextHeight = 24;
constexpr double themeSpacing = 12;

constexpr double newButtonTitleSize = 17;

} // namespace postsLook
