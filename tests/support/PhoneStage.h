#pragma once

#include "Platform/UI/ViewController.h"
#include "Platform/UI/Window.h"

#include <QPoint>

// A key phone window showing one plain, laid-out screen, for tests that present
// alerts, sheets and overlays over a screen as the application does.
struct PhoneStage
{
    PhoneStage();

    QPoint centre() const { return window.rect().center(); }

    platform::Window window;
    platform::ViewController* screen = new platform::ViewController;
};
