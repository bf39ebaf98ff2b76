#pragma once

#include <QColor>
#include <QMargins>

// The phone look of alerts, action sheets and the cards drawn like them, in one place.
namespace platform::alertLook {

// The alert
constexpr int alertWidth = 270;
constexpr double alertCornerRadius = 14;
constexpr int alertButtonHeight = 44;
constexpr QMargins alertHeaderMargins { 16, 19, 16, 19 };
constexpr double alertTitleSize = 17;
constexpr double alertMessageSize = 13;
constexpr double alertButtonTitleSize = 17;
constexpr int alertButtonTitleInset = 8;
constexpr double alertEntranceScale = 1.15;
inline const QColor alertDimming { 0, 0, 0, 51 };

// The action sheet
constexpr int sheetMargin = 8;
constexpr double sheetCornerRadius = 13;
constexpr int sheetButtonHeight = 57;
constexpr QMargins sheetHeaderMargins { 16, 14, 16, 14 };
constexpr double sheetHeaderSize = 13;
constexpr double sheetButtonTitleSize = 20;
// A title longer than the row ends in "…" this far from the card's edges.
constexpr int sheetButtonTitleInset = 16;
inline const QColor sheetDimming { 0, 0, 0, 102 };
inline const QColor sheetHeaderText { 143, 143, 143 };

constexpr int headerSpacing = 3;
constexpr double entranceDuration = 0.3;
inline const QColor defaultTitle { 0, 122, 255 };
inline const QColor destructiveTitle { 255, 59, 48 };
inline const QColor hairlineColour { 60, 60, 67, 74 };
inline const QColor cardFill { 255, 255, 255, 242 };

} // namespace platform::alertLook
