#include "Controllers/Fakes/PMViewController.h"

#include "Platform/UI/Screens/Window.h"

PMViewController::PMViewController(QObject* parent)
    : platform::ViewController(parent)
{
}

void PMViewController::viewDidLoad()
{
    platform::ViewController::viewDidLoad();
    prevViewBounds = view()->rect();
    platform::activateLayouts(view());
}

void PMViewController::viewWillLayoutSubviews()
{
    platform::ViewController::viewWillLayoutSubviews();
    prevViewBounds = view()->rect();
}

void PMViewController::viewDidLayoutSubviews()
{
    platform::ViewController::viewDidLayoutSubviews();
    prevViewBounds = view()->rect();
}

void PMViewController::viewWillDisappear(bool animated)
{
    platform::ViewController::viewWillDisappear(animated);
    didDissappearBefore = true;
}

void PMViewController::viewDidAppear(bool animated)
{
    platform::ViewController::viewDidAppear(animated);
    didDissappearBefore = false;
}
