#pragma once

#include "Platform/UI/Screens/ViewController.h"
#include "Platform/UI/Screens/Window.h"

#include <QPoint>

// A key phone window showing one laid-out screen (a plain one unless the test
// brings its own), for tests that present alerts, sheets and overlays over a screen
// as the application does. Tests that type or need focus ask for an active window.
struct PhoneStage
{
    enum class Focus { Shown, Active };

    explicit PhoneStage(platform::ViewController* root = new platform::ViewController, Focus focus = Focus::Shown);

    QPoint centre() const { return window.rect().center(); }
    // Lets everything the screens set going finish (animations, posted events, deferred
    // deletions) and lays the window out, so a test sees what a person would see next.
    void settle();

    platform::Window window;
    platform::ViewController* screen;
};
