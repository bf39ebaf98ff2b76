#include "PhoneStage.h"

#include <QApplication>
#include <QtTest>

PhoneStage::PhoneStage(platform::ViewController* root, Focus focus)
    : screen(root)
{
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    if (focus == Focus::Active) {
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("The phone window did not become active.");
    }
    platform::activateLayouts(&window);
}
