#include "PhoneStage.h"

PhoneStage::PhoneStage()
{
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    platform::activateLayouts(&window);
}
