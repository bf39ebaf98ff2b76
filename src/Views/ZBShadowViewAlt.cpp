/*
 * Sets the corner radius and shadow once, at construction, from the constants in controlsLook.
 */
#include "Views/ZBShadowViewAlt.h"

#include "Views/ControlsLook.h"

using namespace controlsLook;

ZBShadowViewAlt::ZBShadowViewAlt(QWidget* parent)
    : View(parent)
{
    setCornerRadius(shadowViewAltCornerRadius);
    setShadow({ shadowViewAltColour, shadowViewAltOpacity, shadowViewAltRadius, shadowViewAltOffset });
}
