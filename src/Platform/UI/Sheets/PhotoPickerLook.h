#pragma once

#include <QColor>

// The dark look of the photo picker and its editor, in one place.
namespace platform::photoPickerLook {

inline const QColor background { 0, 0, 0 };
inline const QColor barText { 255, 255, 255 };
inline const QColor secondaryText { 152, 152, 157 };
inline const QColor selectedText { 255, 204, 0 };
inline const QColor dimming { 0, 0, 0, 150 };
inline const QColor frameColour { 255, 255, 255 };
inline const QColor gridColour { 255, 255, 255, 90 };
inline const QColor messageText { 235, 235, 245 };

constexpr int barHeight = 44;
constexpr double barFontSize = 17;
constexpr double subtitleFontSize = 12;
constexpr double toolFontSize = 15;
constexpr double tileFontSize = 11;
constexpr double messageFontSize = 17;
constexpr int sideMargin = 16;
constexpr int canvasMargin = 20;
constexpr int toolRowHeight = 44;
constexpr int tileSize = 60;
constexpr int tileSpacing = 10;
constexpr double tileCornerRadius = 6;
constexpr double tileSelectedBorder = 2;

// Crop frame
constexpr double frameWidth = 1;
constexpr double handleLength = 20;
constexpr double handleWidth = 3;
constexpr double handleReach = 24; // how near a press must be to grab an edge or corner
constexpr double minimumCropSide = 48;

// The editor works on a copy no larger than this, so that filters follow at once.
constexpr int previewSide = 1600;
constexpr int thumbnailSide = 120;

} // namespace platform::photoPickerLook
