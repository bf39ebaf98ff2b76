#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The five editions of the application; this one is zimble5. The others are shown
// in settings, and the ones the user has not looked at yet badge the settings tab.
class ZBPromoter
{
public:
    enum Edition { zimble1 = 0, zimble2, zimble3, zimble4, zimble5 };

    static QList<Edition> allEditions();
    static QString nameKey(Edition edition);
    static QString iconName(Edition edition);
    static QString bundleIdentifier(Edition edition);
    static QString visitedKey(Edition edition);

    static QString ownBundleIdentifier();
    static Edition currentEdition();
    static QList<Edition> otherEditions();
    // zimble4 is retired and always counts as visited.
    static bool isVisited(Edition edition);
    static void setVisited(Edition edition);
    static int unvisitedCount();

    // The edition's page in the store application, and on the store's web site; empty
    // for an edition without a store identifier (the retired one).
    static QUrl storeAppPage(Edition edition);
    static QUrl storeWebPage(Edition edition);
};
