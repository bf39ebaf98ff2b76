#pragma once

#include <QString>
#include <QUrl>

#include <functional>

namespace platform {

// The address that opens this application's page of the settings.
inline const QString openSettingsUrlString = QStringLiteral("app-settings:");

// Opens addresses for the application, through one handler that tests (or a
// different desktop) can replace. Main thread.
class UrlOpener
{
public:
    // True when something took the address.
    using Handler = std::function<bool(const QUrl& url)>;

    static bool open(const QUrl& url);
    // Installs `handler`, or the standard one when it is empty; returns the one it replaces.
    static Handler setHandler(Handler handler);
    // Sends the addresses of `scheme` to `route` (an empty one removes it). Pages the
    // application draws itself, such as its settings page, register here.
    static void setRoute(const QString& scheme, Handler route);
    // The standard handler: an address with a route goes there, any other goes to
    // the desktop's own handler of its scheme.
    static bool openWithSystem(const QUrl& url);
};

bool openUrl(const QUrl& url);

} // namespace platform
