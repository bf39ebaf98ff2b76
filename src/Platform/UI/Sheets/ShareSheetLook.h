#pragma once

#include <QColor>
#include <QMargins>

// The share sheet's own measures; its colours and type come from the alert and list looks.
namespace platform::shareSheetLook {

constexpr double thumbnailSide = 56;
constexpr double thumbnailRenderScale = 3;
constexpr double thumbnailCornerRadius = 6;
constexpr double thumbnailBorder = 0.5;
constexpr QMargins headerMargins { 16, 16, 16, 14 };
constexpr int headerSpacing = 12;
constexpr double headerTitleSize = 15;
constexpr double headerSubtitleSize = 13;
constexpr int dataSizePrecision = 1;
constexpr int closeButtonSide = 30;

constexpr int groupMargin = 16;
constexpr double groupCornerRadius = 10;
constexpr int actionRowHeight = 52;
constexpr double actionTitleSize = 17;
constexpr int actionIconSide = 22;
constexpr int bottomMargin = 16;

inline const QColor actionIconColour { 0, 0, 0 };

} // namespace platform::shareSheetLook
