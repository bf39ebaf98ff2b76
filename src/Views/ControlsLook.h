#pragma once

#include <QColor>
#include <QPointF>

// The values the shared controls and cells set on themselves.
namespace controlsLook {

// ZBShadowView: a soft grey glow around cards.
inline const QColor shadowViewColour = QColor::fromRgbF(2.0f / 3, 2.0f / 3, 2.0f / 3);
constexpr double shadowViewRadius = 3;
constexpr double shadowViewOpacity = 0.3;
constexpr QPointF shadowViewOffset { 0, 0 };

// ZBShadowViewAlt: a rounded panel with a deep black shadow.
constexpr double shadowViewAltCornerRadius = 12;
inline const QColor shadowViewAltColour = Qt::black;
constexpr double shadowViewAltRadius = 12;
constexpr double shadowViewAltOpacity = 0.6;
constexpr QPointF shadowViewAltOffset { 0, 0 };

// ZBButtonAdd: the primary button glows in its own colour, slightly below it.
constexpr double buttonAddCornerRadius = 12;
constexpr double buttonAddShadowRadius = 3;
constexpr double buttonAddShadowOpacity = 0.5;
constexpr QPointF buttonAddShadowOffset { 0, 2 };
// Room between the title and the rounded ends; a row of such buttons too narrow for
// their titles shrinks the titles rather than run them into the edges.
constexpr int buttonAddTitleInset = 10;

// ZBCellBasic: the settings icon is a rounded tile. Layout files size fonts in
// typographic points, the looks in screen points, so the fonts are set here.
constexpr double cellBasicIconCornerRadius = 8;
constexpr double cellBasicTitleFontSize = 17;
constexpr double cellBasicSubtitleFontSize = 13;
inline const QColor cellBasicSubtitleColour { 142, 142, 147 };

// ZBCellText: a centred grey message in an empty list.
constexpr double cellTextFontSize = 15;
inline const QColor cellTextColour { 142, 142, 147 };

} // namespace controlsLook
