/*
 * Sends each address through one replaceable handler; the standard one tries a route for the
 * scheme before the desktop. Handler and routes are static and shared without a lock.
 */
#include "Platform/Services/UrlOpener.h"

#include <QDesktopServices>
#include <QHash>

#include <utility>

namespace platform {

namespace {
UrlOpener::Handler& installed()
{
    static UrlOpener::Handler handler = &UrlOpener::openWithSystem;
    return handler;
}

QHash<QString, UrlOpener::Handler>& routes()
{
    static QHash<QString, UrlOpener::Handler> byScheme;
    return byScheme;
}
} // namespace

bool UrlOpener::open(const QUrl& url)
{
    return installed()(url);
}

UrlOpener::Handler UrlOpener::setHandler(Handler handler)
{
    // An empty handler becomes the standard one, so that open() has a function to call.
    return std::exchange(installed(), handler ? std::move(handler) : Handler(&UrlOpener::openWithSystem));
}

void UrlOpener::setRoute(const QString& scheme, Handler route)
{
    if (route)
        routes().insert(scheme, std::move(route));
    else
        routes().remove(scheme);
}

bool UrlOpener::openWithSystem(const QUrl& url)
{
    // A copy, so that a route may remove itself while it runs.
    const UrlOpener::Handler route = routes().value(url.scheme());
    if (route)
        return route(url);
    return QDesktopServices::openUrl(url);
}

bool openUrl(const QUrl& url)
{
    return UrlOpener::open(url);
}

} // namespace platform
