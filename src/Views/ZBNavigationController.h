#pragma once

#include "Platform/UI/Screens/BarAppearance.h"
#include "Platform/UI/Screens/NavigationController.h"

// Every navigation bar of the application: accent background, white title and
// buttons, light status bar.
class ZBNavigationController : public platform::NavigationController
{
    Q_OBJECT

public:
    explicit ZBNavigationController(platform::ViewController* root = nullptr, QObject* parent = nullptr);

    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }
    platform::ViewController* childForStatusBarStyle() const override { return nullptr; }

    // The appearance installed on every navigation bar when the first of these loads.
    static platform::NavigationBarAppearance barAppearance();

protected:
    void viewDidLoad() override;
};
