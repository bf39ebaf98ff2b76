#pragma once

#include <QColor>

// The phone look of tables, collections and scroll views, in one place.
namespace platform::listLook {

constexpr double defaultRowHeight = 44;
constexpr double standardRowMinimumHeight = 44;
constexpr int cellHorizontalMargin = 16;
constexpr int cellVerticalMargin = 11;
constexpr int standardImageSpacing = 15;
constexpr int accessoryWidth = 34;
constexpr double selectionFadeDuration = 0.3;
constexpr double rowAnimationDuration = 0.3;
constexpr double groupedHeaderHeight = 38;
constexpr double groupedEmptyHeaderHeight = 24;
constexpr double groupedFooterHeight = 8;
constexpr double plainHeaderHeight = 28;
constexpr int headerTextBottomMargin = 7;
constexpr double headerFontSize = 13;
constexpr double plainHeaderFontSize = 15;
constexpr double detailFontSize = 17;
constexpr double subtitleFontSize = 12;

inline const QColor separatorColour { 198, 198, 200 };
inline const QColor groupedBackground { 242, 242, 247 };
inline const QColor plainHeaderBackground { 247, 247, 247 };
inline const QColor headerText { 109, 109, 114 };
inline const QColor selectionGrey { 209, 209, 214 };
inline const QColor secondaryText { 142, 142, 147 };
inline const QColor chevronColour { 196, 196, 199 };
inline const QColor tintBlue { 0, 122, 255 };

// Scrolling
constexpr int dragThreshold = 6;
constexpr double wheelPointsPerUnit = 0.5; // one wheel notch (120 units) moves 60 points
constexpr double decelerationDistancePerVelocity = 0.35; // seconds of travel at release speed
constexpr double maximumReleaseVelocity = 6000;
constexpr double rubberBandFactor = 0.5;
constexpr double bounceBackDuration = 0.35;
constexpr double scrollAnimationDuration = 0.3;
constexpr int indicatorWidth = 3;
constexpr int indicatorMargin = 3;
constexpr int indicatorMinimumLength = 36;
constexpr double indicatorFadeDelay = 0.5;
constexpr double indicatorFadeDuration = 0.25;
inline const QColor indicatorColour { 0, 0, 0, 90 };

} // namespace platform::listLook
