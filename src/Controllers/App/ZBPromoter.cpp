#include "Controllers/App/ZBPromoter.h"

#include "BuildConfiguration.h"
#include "Platform/Services/UserDefaults.h"

namespace {
const char* const ownIdentifier = "com.brisko.zimble5";

// The store's address followed by the edition's identifier; none without one.
QUrl storePage(const QString& address, ZBPromoter::Edition edition)
{
    const QString identifier = buildConfiguration::storeIdentifiers.value(int(edition));
    return identifier.isEmpty() ? QUrl() : QUrl(address + identifier);
}
} // namespace

QList<ZBPromoter::Edition> ZBPromoter::allEditions()
{
    return { zimble1, zimble2, zimble3, zimble4, zimble5 };
}

QString ZBPromoter::nameKey(Edition edition)
{
    return QStringLiteral("t_zimble_name_%1").arg(int(edition) + 1);
}

QString ZBPromoter::iconName(Edition edition)
{
    return edition == zimble1 ? QStringLiteral("ic_zimble") : QStringLiteral("ic_zimble_%1").arg(int(edition) + 1);
}

QString ZBPromoter::bundleIdentifier(Edition edition)
{
    return edition == zimble1 ? QStringLiteral("com.brisko.zimble")
                              : QStringLiteral("com.brisko.zimble%1").arg(int(edition) + 1);
}

QString ZBPromoter::visitedKey(Edition edition)
{
    return edition == zimble1 ? QStringLiteral("com.brisko.zimble.promo.zimble")
                              : QStringLiteral("com.brisko.zimble.promo.zimble%1").arg(int(edition) + 1);
}

QString ZBPromoter::ownBundleIdentifier()
{
    return QString::fromLatin1(ownIdentifier);
}

ZBPromoter::Edition ZBPromoter::currentEdition()
{
    for (Edition edition : allEditions())
        if (bundleIdentifier(edition) == ownBundleIdentifier())
            return edition;
    return zimble5;
}

QList<ZBPromoter::Edition> ZBPromoter::otherEditions()
{
    QList<Edition> others;
    for (Edition edition : allEditions())
        if (bundleIdentifier(edition) != ownBundleIdentifier())
            others.append(edition);
    return others;
}

bool ZBPromoter::isVisited(Edition edition)
{
    return edition == zimble4 || platform::UserDefaults::standard().boolForKey(visitedKey(edition));
}

void ZBPromoter::setVisited(Edition edition)
{
    platform::UserDefaults::standard().setBool(true, visitedKey(edition));
}

int ZBPromoter::unvisitedCount()
{
    int count = 0;
    for (Edition edition : otherEditions())
        if (edition != zimble4 && !isVisited(edition))
            ++count;
    return count;
}

QUrl ZBPromoter::storeAppPage(Edition edition)
{
    return storePage(buildConfiguration::storeAppUrl, edition);
}

QUrl ZBPromoter::storeWebPage(Edition edition)
{
    return storePage(buildConfiguration::storeWebUrl, edition);
}
