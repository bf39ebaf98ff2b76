#pragma once

// The rating prompt's own measures; the rest of its look is the alert's.
namespace platform::reviewPromptLook {

constexpr int iconSide = 60;
constexpr double iconCornerRadius = 13.5;
constexpr int iconTitleSpacing = 12;
constexpr int starRowHeight = 48;
constexpr int starSide = 28;
constexpr int starSpacing = 10;
constexpr int starCount = 5;

} // namespace platform::reviewPromptLook
