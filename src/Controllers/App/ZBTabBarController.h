#pragma once

#include "Platform/UI/Screens/BarAppearance.h"
#include "Platform/UI/Screens/TabBarController.h"

// The application's root: posts, authors and settings, each under its own
// navigation bar.
class ZBTabBarController : public platform::TabBarController
{
    Q_OBJECT

public:
    enum Tab { postsTab = 0, authorsTab = 1, settingsTab = 2 };

    explicit ZBTabBarController(QObject* parent = nullptr);

    // Shows on the settings tab how many sibling editions the user has not opened yet.
    void updateSettingsBadge();

    static platform::TabBarAppearance tabBarAppearance();

protected:
    void viewDidLoad() override;

private:
    void addTabKeys();
};
