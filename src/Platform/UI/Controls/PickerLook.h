#pragma once

#include <QColor>

// The phone look of wheel pickers (PickerView, DatePicker), in one place.
namespace platform::pickerLook {

constexpr double rowHeight = 34;
constexpr int defaultHeight = 216;
constexpr double fontSize = 21;
constexpr double bandRadius = 8;
constexpr int bandInset = 8;
constexpr int columnSpacing = 4;
constexpr int columnPadding = 6;
// Rows fade out towards the top and bottom of the wheel; this is what is left at the rim.
constexpr double rimOpacity = 0.25;
inline const QColor bandColour { 118, 118, 128, 31 };
inline const QColor textColour { 0, 0, 0 };

// Scrolling
constexpr int dragThreshold = 4;
constexpr double wheelRowsPerNotch = 1.0;
constexpr double releaseTravelSeconds = 0.25; // how far a flick carries, as seconds at release speed
constexpr double settleDuration = 0.3;
constexpr double overscrollRows = 0.5;

} // namespace platform::pickerLook

// Date wheels
namespace platform::pickerLook {
constexpr int firstYear = 1900;
constexpr int lastYear = 2100;
constexpr double monthColumnWidth = 140;
constexpr double dayColumnWidth = 56;
constexpr double yearColumnWidth = 80;
constexpr double calendarDayColumnWidth = 130;
constexpr double timeColumnWidth = 48;
constexpr double countDownColumnWidth = 130;
} // namespace platform::pickerLook
