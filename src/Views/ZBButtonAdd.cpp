#include "Views/ZBButtonAdd.h"

#include "Views/ControlsLook.h"

#include <QEvent>

using namespace controlsLook;

ZBButtonAdd::ZBButtonAdd(QWidget* parent)
    : Button(parent)
{
    setCornerRadius(buttonAddCornerRadius);
    setContentsMargins(buttonAddTitleInset, 0, buttonAddTitleInset, 0);
    setAdjustsFontSizeToFitWidth(true);
    setShadow({ Qt::transparent, buttonAddShadowOpacity, buttonAddShadowRadius, buttonAddShadowOffset });
}

bool ZBButtonAdd::event(QEvent* event)
{
    // A layout sets the background colour after construction; by the first polish it
    // is in. Without a background there is no shadow colour, and so no glow.
    if (event->type() == QEvent::Polish) {
        platform::LayerShadow glow = shadow();
        glow.colour = backgroundColour();
        setShadow(glow);
    }
    return Button::event(event);
}
