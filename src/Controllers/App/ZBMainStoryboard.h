#pragma once

namespace platform {
class Storyboard;
class ViewController;
}

// The application's interface file "Main": every screen by its identifier, the
// first screen, and the segues between screens.
class ZBMainStoryboard
{
public:
    static platform::Storyboard* main();

private:
    static void registerScreens(platform::Storyboard* storyboard);
    static platform::ViewController* makeTabBarController(platform::Storyboard* storyboard);
};
