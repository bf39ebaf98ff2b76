/*
 * Sets the shadow once, at construction, from the constants in controlsLook.
 */
#include "Views/ZBShadowView.h"

#include "Views/ControlsLook.h"

using namespace controlsLook;

ZBShadowView::ZBShadowView(QWidget* parent)
    : View(parent)
{
    setShadow({ shadowViewColour, shadowViewOpacity, shadowViewRadius, shadowViewOffset });
}
