#pragma once

#include "CommandLine/Command.h"

#include <optional>

// The program without a command: the phone window, or its screenshot once start-up
// has settled.
class ApplicationCommand
{
public:
    static Command command();
    // The tab --tab names (ZBTabBarController::Tab); none for a name that is no tab.
    static std::optional<int> tabNamed(const QString& name);
};
