#pragma once

#include <QString>

namespace platform {

// What a screen shows for itself in the tab bar.
struct TabBarItem
{
    QString title;
    QString imageName;
    QString selectedImageName;
    QString badgeValue; // empty: no badge
};

} // namespace platform
