#pragma once

#include <QColor>

// The look and timing of the value popups, in one place.
namespace popupLook {

constexpr double containerCornerRadius = 10;
constexpr double titleFontSize = 24;
constexpr double doneFontSize = 16;
constexpr double doneCornerRadius = 10;
constexpr double countFontSize = 28;
constexpr double overlayAlpha = 0.7;
// The platform's darkGray: a grey level of one third.
inline const QColor overlayColour = QColor::fromRgbF(1.0f / 3, 1.0f / 3, 1.0f / 3);
inline const QColor doneTitleColour { Qt::white };
inline constexpr char closeIconName[] = "ic_close";
constexpr int closeIconSize = 18;

constexpr double hiddenScale = 1.3;
constexpr double entranceDuration = 0.15;
constexpr double exitDuration = 0.1;
// The card moves up out of the keyboard's way while the count is typed.
constexpr double keyboardLift = -100;
constexpr double keyboardLiftDuration = 0.275;

} // namespace popupLook
