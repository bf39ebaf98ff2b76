/*
 * Shows a screen in a key window and drains animations and events on request.
 */
#include "PhoneStage.h"

#include "Platform/UI/Core/Animator.h"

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

void PhoneStage::settle()
{
    platform::Animator::waitUntilIdle();
    QCoreApplication::processEvents();
    // processEvents() leaves deleteLater() requests pending at this level, so they are sent
    // explicitly; that may start animations, hence the second wait.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::Animator::waitUntilIdle();
    platform::activateLayouts(&window);
}
